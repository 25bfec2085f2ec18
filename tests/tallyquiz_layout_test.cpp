// The stored layouts of tallyquiz as the run time builds them: every control's box, container,
// caption, place in the focus order and font, the background colours and the pictures.
#include "tallyquiz/Form1.h"
#include "tallyquiz/Form2.h"
#include "tallyquiz/Form3.h"
#include "tallyquiz/Form4.h"
#include "tallyquiz/Form5.h"
#include "wordquiz/Form1.h"

#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/program.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// One control as its form should hold it. The tests read this table by index, so a new control
// needs one row here and a higher count in formsHaveTheirStoredFrame_data. The names are plain
// ASCII and are read as Latin-1, while the captions hold Cyrillic and are read as UTF-8.
struct Row {
    const char *form;
    const char *control;
    const char *container;
    const char *caption; // nullptr: an Image
    // Twips, measured from the container's corner and not the form's. At 15 twips to the pixel,
    // Command1 of Form1 becomes 4680/15 = 312, 6480/15 = 432, 2535/15 = 169 and 855/15 = 57.
    int left, top, width, height;
    // The pictures take no focus and carry -1. The order need not follow the option numbers:
    // Option28 to Option30 of Frame5 hold 37 to 39, after Option27 with 36.
    int tabIndex;
};

// clang-format off
constexpr Row rows[] = {
    {"Form1", "Label1", "Form1", "Тест разработала ученица 11 «А» класса средней школы № 3 города Зеленоборска Иванова Мария   Руководитель работы: учитель информатики Петрова Е. В.", 120, 4560, 11295, 1455, 0},
    {"Form1", "Command1", "Form1", "ДАЛЕЕ", 4680, 6480, 2535, 855, 1},
    {"Form1", "Image1", "Form1", nullptr, 3840, 840, 4500, 3360, -1},

    {"Form2", "Command1", "Form2", "РЕЗУЛЬТАТ", 10560, 5160, 375, 4095, 40},
    {"Form2", "Frame1", "Form2", "1", 240, 120, 9375, 1095, 0},
    {"Form2", "Image1", "Frame1", nullptr, 960, 120, 6690, 930, -1},
    {"Form2", "Option1", "Frame1", "", 1440, 600, 255, 255, 1},
    {"Form2", "Option2", "Frame1", "", 3480, 600, 255, 255, 2},
    {"Form2", "Option3", "Frame1", "", 5400, 600, 255, 255, 3},
    {"Form2", "Frame2", "Form2", "2", 240, 1200, 9375, 1095, 4},
    {"Form2", "Image2", "Frame2", nullptr, 600, 240, 7545, 765, -1},
    {"Form2", "Option4", "Frame2", "", 1200, 600, 255, 255, 5},
    {"Form2", "Option5", "Frame2", "", 3240, 600, 255, 255, 6},
    {"Form2", "Option6", "Frame2", "", 5280, 480, 255, 375, 7},
    {"Form2", "Frame3", "Form2", "3", 240, 2280, 9375, 975, 8},
    {"Form2", "Image3", "Frame3", nullptr, 480, 120, 6840, 810, -1},
    {"Form2", "Option7", "Frame3", "", 1080, 600, 255, 255, 9},
    {"Form2", "Option8", "Frame3", "", 3240, 600, 255, 255, 10},
    {"Form2", "Option9", "Frame3", "", 5160, 600, 255, 255, 11},
    {"Form2", "Frame4", "Form2", "4", 240, 3240, 9375, 975, 12},
    {"Form2", "Image4", "Frame4", nullptr, 360, 120, 7065, 765, -1},
    {"Form2", "Option10", "Frame4", "", 1080, 480, 255, 255, 13},
    {"Form2", "Option11", "Frame4", "", 3120, 480, 255, 255, 14},
    {"Form2", "Option12", "Frame4", "", 4920, 480, 255, 255, 15},
    {"Form2", "Frame5", "Form2", "5", 240, 4200, 9375, 975, 16},
    {"Form2", "Image5", "Frame5", nullptr, 720, 240, 6765, 690, -1},
    {"Form2", "Option28", "Frame5", "", 960, 600, 255, 255, 37},
    {"Form2", "Option29", "Frame5", "", 3000, 600, 255, 255, 38},
    {"Form2", "Option30", "Frame5", "", 5040, 480, 255, 255, 39},
    {"Form2", "Frame6", "Form2", "6", 240, 5160, 9375, 1215, 17},
    {"Form2", "Image6", "Frame6", nullptr, 360, 120, 7545, 960, -1},
    {"Form2", "Option13", "Frame6", "", 480, 600, 255, 255, 18},
    {"Form2", "Option14", "Frame6", "", 2880, 600, 255, 255, 19},
    {"Form2", "Option15", "Frame6", "", 5280, 600, 255, 255, 20},
    {"Form2", "Frame7", "Form2", "7", 240, 6360, 9375, 1215, 21},
    {"Form2", "Image7", "Frame7", nullptr, 240, 240, 7545, 810, -1},
    {"Form2", "Option16", "Frame7", "", 840, 600, 255, 255, 22},
    {"Form2", "Option17", "Frame7", "", 2640, 600, 255, 255, 23},
    {"Form2", "Option18", "Frame7", "", 4920, 600, 255, 375, 24},
    {"Form2", "Frame8", "Form2", "8", 240, 7560, 9375, 1215, 25},
    {"Form2", "Image8", "Frame8", nullptr, 360, 240, 7020, 915, -1},
    {"Form2", "Option19", "Frame8", "", 840, 720, 255, 255, 26},
    {"Form2", "Option20", "Frame8", "", 2760, 600, 255, 255, 27},
    {"Form2", "Option21", "Frame8", "", 5040, 600, 255, 255, 28},
    {"Form2", "Frame9", "Form2", "9", 240, 8880, 9375, 1215, 29},
    {"Form2", "Image9", "Frame9", nullptr, 360, 240, 7545, 570, -1},
    {"Form2", "Option22", "Frame9", "", 960, 480, 255, 375, 30},
    {"Form2", "Option23", "Frame9", "", 2760, 480, 255, 255, 31},
    {"Form2", "Option24", "Frame9", "", 5040, 480, 255, 255, 32},
    {"Form2", "Frame10", "Form2", "10", 240, 10080, 9375, 1215, 33},
    {"Form2", "Image10", "Frame10", nullptr, 480, 360, 7545, 600, -1},
    {"Form2", "Option25", "Frame10", "", 1200, 720, 255, 255, 34},
    {"Form2", "Option26", "Frame10", "", 2880, 600, 255, 375, 35},
    {"Form2", "Option27", "Frame10", "", 5040, 600, 255, 255, 36},

    {"Form3", "Image1", "Form3", nullptr, 600, 960, 6630, 975, -1},
    {"Form3", "Command1", "Form3", "Выход", 1920, 2280, 2775, 615, 0},
    {"Form4", "Image1", "Form4", nullptr, 480, 840, 6930, 1080, -1},
    {"Form4", "Command1", "Form4", "Выход", 2280, 2280, 2415, 615, 0},
    {"Form5", "Image1", "Form5", nullptr, 480, 720, 6255, 1365, -1},
    {"Form5", "Command1", "Form5", "Выход", 2880, 2640, 2175, 735, 0},
};
// clang-format on

// Loads and shows the form of that name in the current program (layout checks only: several
// forms may be up at once here).
forms::Form &shown(const QString &name)
{
    // Stays null for a name outside Form1 to Form5. qFatal then ends the whole test run, so the
    // dereference at the end is never reached with a null pointer.
    forms::Form *form = nullptr;
    if (name == u"Form1")
        form = &forms::instance<tallyquiz::Form1>();
    else if (name == u"Form2")
        form = &forms::instance<tallyquiz::Form2>();
    else if (name == u"Form3")
        form = &forms::instance<tallyquiz::Form3>();
    else if (name == u"Form4")
        form = &forms::instance<tallyquiz::Form4>();
    else if (name == u"Form5")
        form = &forms::instance<tallyquiz::Form5>();
    if (!form)
        qFatal("no form %s", qPrintable(name));
    // Hidden widgets are passed over by childAt, so the click check in
    // controlsKeepTheirStoredBoxes needs a form that is really up.
    form->setVisible(true);
    return *form;
}

// Finds a control's stored record, as opposed to the widget built from it, by comparing names
// exactly. The result points into the form's layout, so use it while that form lives. It is
// nullptr for an unknown name, which callers have to rule out before reading a field.
const forms::Control *stored(const forms::Form &form, const char *control)
{
    for (const forms::Control &c : form.layout().controls)
        if (std::strcmp(c.name, control) == 0)
            return &c;
    return nullptr;
}

// Reads the caption back from the live widget, whichever property holds it: text for push and
// radio buttons, title for a group box, text for a label. Any other widget gives a null string,
// which compares equal to an empty one.
QString shownCaption(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *frame = qobject_cast<QGroupBox *>(widget))
        return frame->title();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return {};
}

const QString formNames[] = {u"Form1"_s, u"Form2"_s, u"Form3"_s, u"Form4"_s, u"Form5"_s};

// Set as the palette's HighlightedText before a form is built. A background that ignores the
// palette and paints a fixed colour then cannot match by chance.
const QColor scheme(250, 240, 200); // a highlighted-text colour no default scheme has

} // namespace

// Each test makes its own forms::Program before it asks for a form, because shown() fetches forms
// from the current program. The program is local, so no form state is carried from one data row to
// the next.
class TallyquizLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The client size is in pixels. The control count includes the controls nested in frames:
    // Form2 has 1 button, 10 frames, 10 pictures and 30 options, which makes 51.
    void formsHaveTheirStoredFrame_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("highlightBack");
        QTest::addColumn<int>("controls");
        QTest::newRow("Form1") << u"Form1"_s << u"Тест \"Проверь свою смелость\""_s << QSize(810, 535)
                               << false << 3;
        QTest::newRow("Form2") << u"Form2"_s << u"Testez-vous:"_s << QSize(837, 768) << true << 51;
        QTest::newRow("Form3") << u"Form3"_s << u"Form3"_s << QSize(502, 216) << true << 2;
        QTest::newRow("Form4") << u"Form4"_s << u"Form4"_s << QSize(556, 208) << true << 2;
        QTest::newRow("Form5") << u"Form5"_s << u"Form5"_s << QSize(496, 244) << true << 2;
    }
    void formsHaveTheirStoredFrame()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(bool, highlightBack);
        QFETCH(int, controls);
        // Starts from the palette in force and changes one role, so Window keeps its usual colour
        // for Form1, the one form here not expected to use the highlighted-text colour.
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::HighlightedText, scheme);
        QApplication::setPalette(palette);
        forms::Program program(u"tallyquiz"_s);
        const forms::Form &f = shown(form);
        QCOMPARE(f.window()->objectName(), form);
        QCOMPARE(f.window()->windowTitle(), caption);
        QCOMPARE(f.window()->size(), client);
        QCOMPARE(qsizetype(f.layout().controls.size()), qsizetype(controls));
        // findChildren searches the whole tree, so options inside frames count too. It also fails
        // if a control is built with a helper child widget of its own, since the number of widgets
        // must equal the number of stored controls.
        QCOMPARE(f.window()->findChildren<QWidget *>().size(), qsizetype(controls));
        // A corner that no control covers shows the form's own background.
        const QColor expected = highlightBack ? scheme : QApplication::palette().color(QPalette::Window);
        QCOMPARE(f.window()->grab().toImage().pixelColor(1, 1), expected);
        // A default-constructed palette sets no colour itself, so the application returns to its
        // standard colours and the odd test colour does not reach later tests.
        QApplication::setPalette(QPalette());
    }

    // Checks the painted result of the stored background colour, where
    // controlsKeepTheirStoredBoxes checks the stored value itself.
    void framesAndOptionsShareTheFormsBackground()
    {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::HighlightedText, scheme);
        QApplication::setPalette(palette);
        forms::Program program(u"tallyquiz"_s);
        const forms::Form &form = shown(u"Form2"_s);
        for (int n = 1; n <= 10; ++n) {
            QWidget *frame = form.control(u"Frame%1"_s.arg(n));
            const QImage inside = frame->grab().toImage();
            // Column 600 is inside the frame, which is 9375/15 = 625 pixels wide, and to the right
            // of every picture. The one reaching furthest is Image2, which ends at 40 + 503 = 543.
            QCOMPARE(inside.pixelColor(600, frame->height() / 2), scheme);
        }
        // The corner of each option beside its round indicator, as the form shows it.
        const QImage whole = form.window()->grab().toImage();
        for (int n = 1; n <= 30; ++n) {
            QWidget *option = form.control(u"Option%1"_s.arg(n));
            // An option is 17 pixels wide, so (16, 0) is its top right corner. mapTo adds the
            // offsets of option and frame: for Option1 that is 16 + 96 + 16 = 128 across and 8 +
            // 40 + 0 = 48 down. The point lies over Image1, so an option with a see-through
            // background would show the picture's colour here.
            QCOMPARE(whole.pixelColor(option->mapTo(form.window(), QPoint(16, 0))), scheme);
        }
        QApplication::setPalette(QPalette());
    }

    void controlsKeepTheirStoredBoxes_data()
    {
        QTest::addColumn<int>("row");
        // The row travels as an index because Row is not a type that QTest columns know. The tag,
        // such as Form2.Option6, lets a single control be run by name.
        for (std::size_t i = 0; i < std::size(rows); ++i)
            QTest::addRow("%s.%s", rows[i].form, rows[i].control) << int(i);
    }
    // Compares both sides of a control: the widget's box, parent and caption, and the stored tab
    // index and background colour.
    void controlsKeepTheirStoredBoxes()
    {
        QFETCH(int, row);
        const Row &r = rows[row];
        forms::Program program(u"tallyquiz"_s);
        const forms::Form &form = shown(QString::fromLatin1(r.form));
        QWidget *widget = form.control(QString::fromLatin1(r.control));
        QVERIFY(widget);
        // geometry() is relative to the parent widget, just as the stored box is relative to its
        // container. Option6 is expected at (352, 32) in Frame2, 17 wide and 25 high.
        QCOMPARE(widget->geometry(), QRect(r.left / 15, r.top / 15, r.width / 15, r.height / 15));
        QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(r.container));
        const forms::Control *control = stored(form, r.control);
        QVERIFY(control);
        QCOMPARE(control->tabIndex, r.tabIndex);
        const bool isImage = r.caption == nullptr;
        // Works in both directions: a row without a caption must give an ImageWidget, and a row
        // with one, even an empty one, must not.
        QCOMPARE(dynamic_cast<forms::ImageWidget *>(widget) != nullptr, isImage);
        if (!isImage)
            QCOMPARE(shownCaption(widget), QString::fromUtf8(r.caption));
        if (qobject_cast<QRadioButton *>(widget)) {
            QCOMPARE(control->backColor, forms::systemHighlightText);
            // Drawn over its picture, so a click on it reaches the option.
            QCOMPARE(widget->parentWidget()->childAt(widget->geometry().center()), widget);
        }
        if (qobject_cast<QGroupBox *>(widget))
            QCOMPARE(control->backColor, forms::systemHighlightText);
    }

    // Rows with an empty family expect the default font, and their points and italic values are
    // not read. Weight and charset have no column because both named fonts share them.
    void fontsAreTheNamedOnesOrTheDefault_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("family"); // empty: the platform's default font
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("italic");
        QTest::newRow("credit line") << u"Form1"_s << u"Label1"_s << u"Candara"_s << 14.25 << true;
        QTest::newRow("РЕЗУЛЬТАТ") << u"Form2"_s << u"Command1"_s << u"Arial"_s << 15.75 << false;
        QTest::newRow("ДАЛЕЕ") << u"Form1"_s << u"Command1"_s << QString() << 0.0 << false;
        QTest::newRow("a frame") << u"Form2"_s << u"Frame10"_s << QString() << 0.0 << false;
        QTest::newRow("an option") << u"Form2"_s << u"Option6"_s << QString() << 0.0 << false;
        QTest::newRow("Выход on Form3") << u"Form3"_s << u"Command1"_s << QString() << 0.0 << false;
        QTest::newRow("Выход on Form4") << u"Form4"_s << u"Command1"_s << QString() << 0.0 << false;
        QTest::newRow("Выход on Form5") << u"Form5"_s << u"Command1"_s << QString() << 0.0 << false;
    }
    // Looks at the font twice, as the layout names it and as the widget carries it. The stored
    // record is read without a null check, so every row must name a control that its form has.
    void fontsAreTheNamedOnesOrTheDefault()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, italic);
        forms::Program program(u"tallyquiz"_s);
        const forms::Form &f = shown(form);
        const QFont font = f.control(control)->font();
        const forms::Font &named = stored(f, qPrintable(control))->font;
        if (family.isEmpty()) {
            QVERIFY(!named.name);
            // An empty description resolved the same way gives the reference, so the test does not
            // depend on which default font the platform has.
            QCOMPARE(font, forms::resolveFont({}));
            return;
        }
        QCOMPARE(QString::fromLatin1(named.name), family);
        QCOMPARE(named.size, points);
        QCOMPARE(named.weight, 700);
        QCOMPARE(named.italic, italic);
        QCOMPARE(named.charset, forms::cyrillicCharset);
        // The widget's family is compared through familyFor, so it may differ from the stored name
        // where that function maps it to another one.
        QCOMPARE(font.family(), forms::familyFor(family));
        // Points become pixels at 96 dots per inch: 14.25 * 96 / 72 = 19 and 15.75 * 96 / 72 = 21.
        // pixelSize() is -1 for a font sized in points, so the widget's font must be set in
        // pixels.
        QCOMPARE(font.pixelSize(), int(std::lround(points * 96 / 72)));
        QCOMPARE(font.bold(), true);
        QCOMPARE(font.italic(), italic);
    }

    // The button on Form2 is 375/15 = 25 pixels wide and 4095/15 = 273 high, a tall strip with no
    // room for its word written across.
    void onlyTheResultButtonStacksItsCaption()
    {
        forms::Program program(u"tallyquiz"_s);
        for (const QString &name : formNames) {
            const forms::Form &form = shown(name);
            // The cast is unchecked and relies on Command1 being a command button on each of the
            // five forms.
            const auto *button = static_cast<forms::CommandButtonWidget *>(form.control(u"Command1"_s));
            QCOMPARE(button->stacksCaption(), name == u"Form2");
        }
    }

    void picturesAreShownPixelForPixel_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("file");
        QTest::newRow("title") << u"Form1"_s << u"Image1"_s << u"title.jpg"_s;
        for (int n = 1; n <= 10; ++n)
            QTest::addRow("question %d", n)
                << u"Form2"_s << u"Image%1"_s.arg(n) << u"question%1.bmp"_s.arg(n);
        QTest::newRow("squares") << u"Form3"_s << u"Image1"_s << u"verdict_square.bmp"_s;
        QTest::newRow("circles") << u"Form4"_s << u"Image1"_s << u"verdict_circle.bmp"_s;
        QTest::newRow("triangles") << u"Form5"_s << u"Image1"_s << u"verdict_triangle.bmp"_s;
    }
    // Follows a picture from its file to the screen in three steps: the widget has the file's
    // size, so nothing is scaled; it holds the same pixels; and it paints them unchanged, with no
    // border or background over them.
    void picturesAreShownPixelForPixel()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, file);
        // QImage counts images of different formats as unequal, so all sides are brought to RGB32
        // before they are compared.
        const QImage decoded = QImage(QString::fromUtf8(ASSETS_DIR) + u"/tallyquiz/"_s + file)
                                   .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!decoded.isNull());
        forms::Program program(u"tallyquiz"_s);
        auto *image = dynamic_cast<forms::ImageWidget *>(shown(form).control(control));
        QVERIFY(image);
        QCOMPARE(image->size(), decoded.size());
        QCOMPARE(image->picture().convertToFormat(QImage::Format_RGB32), decoded);
        QCOMPARE(image->grab().toImage().convertToFormat(QImage::Format_RGB32), decoded);
    }

    void creditLineIsTheSameAsWordquizs()
    {
        forms::Program program(u"tallyquiz"_s);
        const auto *label = qobject_cast<QLabel *>(shown(u"Form1"_s).control(u"Label1"_s));
        QVERIFY(label);
        // Built directly and not through forms::instance, as only its stored layout is read and it
        // is never shown.
        const wordquiz::Form1 other;
        const forms::Control *credit = stored(other, "Label2");
        QVERIFY(credit);
        QCOMPARE(label->text(), forms::decode(credit->caption));
        // The caption is one unbroken line of text, so any line breaks seen on the form come from
        // the label's own wrapping.
        QVERIFY(!label->text().contains(u'\n'));
    }
};

// Supplies the QApplication that widgets, fonts and palettes need. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TallyquizLayoutTest)
#include "tallyquiz_layout_test.moc"
