#pragma once

// The widgets that stand for the stored controls. They keep their stored boxes; the two buttons
// draw their captions the way the layouts expect of them.

#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <cstdint>

namespace forms {

struct Control;

// Builds one control of a stored layout inside its container (the form's window or a Frame).
// Raises a run-time error when the layout cannot be built as stored.
QWidget *buildControl(const Control &control, QWidget *container);

// A stored colour: 0x00BBGGRR, or a system colour of the user's scheme.
QColor resolveColor(std::uint32_t stored);
// Fills the widget's whole box with a stored colour; noColor leaves its background as it is.
void setBackColor(QWidget *widget, std::uint32_t stored);

class CommandButtonWidget final : public QPushButton {
public:
    explicit CommandButtonWidget(const QString &caption, QWidget *parent);
    // Whether the caption is drawn one letter under another (it is too wide for the button and the
    // button is tall enough to hold it so).
    bool stacksCaption() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

class OptionButtonWidget final : public QRadioButton {
public:
    explicit OptionButtonWidget(const QString &caption, QWidget *parent);
    // The caption as drawn: line breaks kept inside it, trailing ones and blanks dropped.
    QString shownCaption() const;

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};

// A captioned group box whose whole inside shows its background colour, as stored.
class FrameWidget final : public QGroupBox {
public:
    FrameWidget(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class ImageWidget final : public QWidget {
public:
    ImageWidget(QImage picture, QWidget *parent);
    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture_;
};

} // namespace forms
