/*
 * Turns the stored controls of a layout into Qt widgets. buildControl() converts the box, has
 * makeWidget() create the widget for the kind, and then applies name, geometry, font, colour and
 * stacking. A stored value that cannot be honoured exactly throws RuntimeError rather than being
 * rounded. The widget classes paint for themselves where Qt's own drawing would not suit the
 * stored box, and ImageWidget relies on the size check made while building. The container owns
 * each widget as its Qt parent.
 */
#include "controls.h"

#include "errors.h"
#include "fonts.h"
#include "layout.h"
#include "pictures.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace forms {
namespace {

QString controlName(const Control &control)
{
    return QString::fromLatin1(control.name);
}

// Refuses a fraction of a pixel, since plain division would shift the control without notice. At
// 15 twips a pixel, 480 gives 32 and 487 raises an error that names the control and the property.
int pixels(const Control &control, int twips, const char *what)
{
    if (twips % twipsPerPixel != 0)
        throw RuntimeError(ErrorNumber::InvalidPropertyValue,
                           QStringLiteral("%1.%2 = %3: не кратно %4 твипам")
                               .arg(controlName(control), QLatin1StringView(what))
                               .arg(twips)
                               .arg(twipsPerPixel));
    return twips / twipsPerPixel;
}

QImage loadPicture(const Control &control)
{
    const QString path = QString::fromLatin1(control.picture ? control.picture : "");
    QString error;
    QImage picture = decodePicture(path, &error);
    if (picture.isNull())
        throw RuntimeError(ErrorNumber::InvalidPicture,
                           QStringLiteral("%1: %2 (%3)").arg(controlName(control), path, error));
    // ImageWidget paints the picture unscaled from its top left corner, so a box of another size
    // would crop it or leave a bare strip.
    if (picture.width() * twipsPerPixel != control.width ||
        picture.height() * twipsPerPixel != control.height)
        throw RuntimeError(ErrorNumber::InvalidPropertyValue,
                           QStringLiteral("%1: размер %2 x %3 твипов, а рисунок %4 %5 x %6 пикселей")
                               .arg(controlName(control))
                               .arg(control.width)
                               .arg(control.height)
                               .arg(path)
                               .arg(picture.width())
                               .arg(picture.height()));
    return picture;
}

QWidget *makeWidget(const Control &control, QWidget *container)
{
    const QString caption = decode(control.caption);
    switch (control.kind) {
    case Kind::CommandButton:
        return new CommandButtonWidget(caption, container);
    case Kind::OptionButton:
        return new OptionButtonWidget(caption, container);
    case Kind::Image:
        return new ImageWidget(loadPicture(control), container);
    case Kind::Label: {
        auto *label = new QLabel(caption, container);
        // Without this QLabel guesses the format, and a caption that looks like markup would be
        // drawn as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        const Qt::Alignment horizontal = control.alignment == Alignment::Center  ? Qt::AlignHCenter
                                         : control.alignment == Alignment::Right ? Qt::AlignRight
                                                                                 : Qt::AlignLeft;
        label->setAlignment(horizontal | Qt::AlignTop);
        return label;
    }
    case Kind::Frame: {
        return new FrameWidget(caption, container);
    }
    }
    // Reached only by a kind that no case handles. With no default case, the compiler can warn
    // when a new Kind is left out of the switch.
    throw RuntimeError(ErrorNumber::InvalidPropertyValue, controlName(control));
}

} // namespace

QColor resolveColor(std::uint32_t stored)
{
    // The one system colour accepted has to be matched before the check below, which turns away
    // every value with a bit set in its top byte.
    if (stored == systemHighlightText)
        return QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
    if ((stored & 0xFF000000) != 0)
        throw RuntimeError(ErrorNumber::InvalidPropertyValue,
                           QStringLiteral("цвет &H%1").arg(stored, 8, 16, QLatin1Char('0')).toUpper());
    // Red is in the lowest byte, the reverse of Qt's usual order: 0x000080FF gives red 255, green
    // 128, blue 0.
    return QColor(int(stored & 0xFF), int((stored >> 8) & 0xFF), int((stored >> 16) & 0xFF));
}

void setBackColor(QWidget *widget, std::uint32_t stored)
{
    if (stored == noColor)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, resolveColor(stored));
    widget->setPalette(palette);
    // A child widget does not fill its own background by default, so the palette change alone
    // might not show.
    widget->setAutoFillBackground(true);
}

QWidget *buildControl(const Control &control, QWidget *container)
{
    // Convert the box first: a layout fault must not leave a half-built control behind.
    const QRect box(pixels(control, control.left, "Left"), pixels(control, control.top, "Top"),
                    pixels(control, control.width, "Width"), pixels(control, control.height, "Height"));
    // From here the container owns the widget, so if a later step throws, Form::load() destroys it
    // along with the unfinished window.
    QWidget *widget = makeWidget(control, container);
    widget->setObjectName(controlName(control));
    widget->setGeometry(box);
    if (control.kind != Kind::Image)
        widget->setFont(resolveFont(control.font));
    setBackColor(widget, control.backColor);
    // Images and labels are drawn on their container, beneath every windowed control.
    if (control.kind == Kind::Image || control.kind == Kind::Label)
        widget->lower();
    return widget;
}

CommandButtonWidget::CommandButtonWidget(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
}

// The caption stacks only when it is too wide and the stack fits, with 6 pixels kept spare each
// way. Five letters with a 13 pixel line height need 65, so the button must be at least 71 high.
// If neither way fits, the caption stays on one line.
bool CommandButtonWidget::stacksCaption() const
{
    const QFontMetrics metrics(font());
    const QString caption = text();
    const int room = width() - 6;
    return metrics.horizontalAdvance(caption) > room && caption.size() * metrics.height() <= height() - 6;
}

void CommandButtonWidget::keyPressEvent(QKeyEvent *event)
{
    // No button is a default button, so Return and Enter press the focused one.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Key repeats do not get here, so holding Enter cannot click through form after form as
        // each new one focuses its first control. The keypad's Enter carries KeypadModifier, which
        // the test ignores.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButtonWidget::paintEvent(QPaintEvent *event)
{
    if (!stacksCaption()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text cleared, the style draws only the button itself, and the letters go on top.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QFontMetrics metrics(font());
    const QString caption = text();
    // Centres the stack: five letters of 13 pixels in a height of 75 start at 5, then 18, 31, 44
    // and 57. stacksCaption() has made sure that this start is not negative.
    int y = (height() - int(caption.size()) * metrics.height()) / 2;
    for (const QChar letter : caption) {
        painter.drawItemText(QRect(0, y, width(), metrics.height()), Qt::AlignCenter, option.palette,
                             isEnabled(), QString(letter), QPalette::ButtonText);
        y += metrics.height();
    }
}

OptionButtonWidget::OptionButtonWidget(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    // A stored BackColor fills the whole box, as the form's does.
    setBackgroundRole(QPalette::Window);
}

void OptionButtonWidget::focusInEvent(QFocusEvent *event)
{
    // QAbstractButton would take every other option of the group out of the Tab chain here; each
    // option keeps its own place in the focus order instead.
    QWidget::focusInEvent(event);
}

QString OptionButtonWidget::shownCaption() const
{
    QString shown = text();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Trailing line breaks would count as lines and push the vertically centred caption upwards.
    while (!shown.isEmpty() && shown.back().isSpace())
        shown.chop(1);
    return shown;
}

bool OptionButtonWidget::hitButton(const QPoint &pos) const
{
    // The whole box answers a click, caption and blank space included.
    return rect().contains(pos);
}

// Draws the indicator and the caption separately, because the stock radio button does not wrap its
// text. An indicator 14 high in a box of 40 starts at 13, level with the centred caption.
void OptionButtonWidget::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicatorWidth = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int indicatorHeight = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
    QStyleOptionButton indicator = option;
    indicator.rect = QRect(0, (height() - indicatorHeight) / 2, indicatorWidth, indicatorHeight);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    QRect focusArea = indicator.rect.adjusted(-1, -1, 1, 1);
    const QString caption = shownCaption();
    if (!caption.isEmpty()) {
        const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
        const QRect textArea = rect().adjusted(indicatorWidth + spacing, 0, 0, 0);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        painter.drawItemText(textArea, flags, option.palette, isEnabled(), caption, QPalette::WindowText);
        focusArea = painter.fontMetrics().boundingRect(textArea, flags, caption).adjusted(-2, -1, 2, 1);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The margin added round the text can reach past the widget, so the focus frame is cut to
        // the box to keep its edges visible.
        focus.rect = focusArea & rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

FrameWidget::FrameWidget(const QString &caption, QWidget *parent) : QGroupBox(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void FrameWidget::paintEvent(QPaintEvent *)
{
    // An etched line round the box, broken by the caption at the top left.
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The top edge runs through the middle of the caption line. drawRect() covers one pixel more
    // than the rectangle's width and the light copy moves one further, so both need the 2 pixels
    // taken off: in a width of 100 the copy ends at pixel 99.
    const QRect line = rect().adjusted(0, metrics.height() / 2, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(line);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(line.translated(1, 1));
    if (title().isEmpty())
        return;
    const QRect caption(7, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    // Must follow both outlines, since it wipes out the stretch of line behind the caption; the 4
    // extra pixels leave a gap of 2 on each side.
    painter.fillRect(caption, palette().color(backgroundRole()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

ImageWidget::ImageWidget(QImage picture, QWidget *parent) : QWidget(parent), picture_(std::move(picture))
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

} // namespace forms
