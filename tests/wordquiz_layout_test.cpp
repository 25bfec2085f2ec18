// The seven forms of wordquiz as they stand on the screen: windows, controls, fonts, focus and
// pictures, to the pixel and the character.
#include "wordquiz_support.h"

#include "forms/controls.h"
#include "forms/fonts.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Qt::Literals::StringLiterals;
using namespace wordquiz::testing;

namespace {

// The type of a row picks the widget class that the control is checked against. Only Button and
// Option rows enter the focus order, and an Image row carries neither caption nor font.
enum class Type { Button, Option, Label, Image };

// A font as the forms name it; no family: the platform's default.
struct StoredFont {
    const char *family;
    // Compared in pixels at 96 dots per inch, points * 96 / 72: 8.25 gives 11, 12 gives 16, 13.5
    // gives 18 and 24 gives 32.
    double points;
    bool bold;
    bool italic;
};
constexpr StoredFont platformDefault{"MS Sans Serif", 8.25, false, false};
constexpr StoredFont msSansSerif{"MS Sans Serif", 13.5, false, false};
constexpr StoredFont candara12{"Candara", 12, true, true};
constexpr StoredFont candara24{"Candara", 24, true, true};

// For an Image, `text` is the picture's file in assets/wordquiz.
struct Expected {
    // Counts from 1, so the matching row of forms7 is at form - 1.
    int form;
    const char *name;
    Type type;
    // UTF-8. A trailing CR LF or a doubled blank is part of the expected caption and must not be
    // tidied away.
    const char *text;
    // Measured from the top left corner of the form's client area, at 15 twips to the pixel.
    int left, top, width, height; // twips
    // Labels use up a number as well, though they never take the focus: on Form1 Label2 has 0, so
    // the first stop is Command1 with 1. The numbers must differ within a form, or the sort in
    // focusOrder has no fixed result.
    int tabIndex;                 // -1: none
    // Left empty for an Image, where family is a null pointer. The font test returns before it
    // would read it.
    StoredFont font;
};

// The two literals join into one string with no line break between them, and the run of three
// blanks is kept on purpose: theCreditLineIsOneLineOfText looks for it.
const char credit[] = "Тест разработала ученица 11 «А» класса средней школы № 3 города Зеленоборска Иванова "
                      "Мария   Руководитель работы: учитель информатики Петрова Е. В.";

// clang-format off
const Expected expected[] = {
    {1, "Label2", Type::Label, credit, 480, 6240, 10935, 855, 0, candara12},
    {1, "Command1", Type::Button, "ДАЛЕЕ", 4080, 8160, 2655, 735, 1, platformDefault},
    {1, "Image1", Type::Image, "title.bmp", 1560, 240, 8370, 5820, -1, {}},

    {2, "Option1", Type::Option, "le ski nautique \r\n", 1440, 7680, 2295, 735, 0, msSansSerif},
    {2, "Option2", Type::Option, "le dyving", 4800, 7680, 3135, 735, 1, msSansSerif},
    {2, "Option3", Type::Option, "le snowboarding", 8400, 7680, 3015, 735, 2, msSansSerif},
    {2, "Command1", Type::Button, "ДАЛЕЕ", 4920, 8760, 2775, 735, 3, platformDefault},
    {2, "Image1", Type::Image, "question1.jpg", 1920, 120, 9000, 7395, -1, {}},

    {3, "Option1", Type::Option, "le snowboarding\r\n", 8280, 1560, 3135, 615, 0, msSansSerif},
    {3, "Option2", Type::Option, "le scateboarding", 8280, 3480, 3135, 735, 1, msSansSerif},
    {3, "Option3", Type::Option, "le katsurfing", 8280, 5520, 3375, 855, 2, msSansSerif},
    {3, "Command1", Type::Button, "ДАЛЕЕ", 4920, 7440, 1935, 615, 3, platformDefault},
    {3, "Image1", Type::Image, "question2.jpg", 1560, 1800, 5250, 3690, -1, {}},

    {4, "Option1", Type::Option, "le katsurfing", 480, 8400, 3375, 615, 0, msSansSerif},
    {4, "Option2", Type::Option, "Rafting", 5160, 8400, 3135, 735, 1, msSansSerif},
    {4, "Option3", Type::Option, "le  skycerfing", 9360, 8400, 2775, 735, 2, msSansSerif},
    {4, "Command1", Type::Button, "ДАЛЕЕ", 5280, 9480, 2895, 735, 3, platformDefault},
    {4, "Image1", Type::Image, "question3.jpg", 240, 120, 12000, 8085, -1, {}},

    {5, "Command1", Type::Button, "ДАЛЕЕ", 4920, 7560, 2175, 735, 0, platformDefault},
    {5, "Option1", Type::Option, "Rafting", 6960, 1080, 4215, 735, 1, msSansSerif},
    {5, "Option2", Type::Option, "aquabaique\r\n", 6960, 3000, 4215, 735, 2, msSansSerif},
    {5, "Option3", Type::Option, "le ski nautique", 6960, 4920, 4455, 615, 3, msSansSerif},
    {5, "Image1", Type::Image, "question4.jpg", 1680, 1800, 3750, 4530, -1, {}},

    {6, "Label1", Type::Label, "le ski alpin", 3840, 480, 6255, 735, 0, candara24},
    {6, "Command1", Type::Button, "ДАЛЕЕ", 6240, 8400, 2775, 735, 1, platformDefault},
    {6, "Option1", Type::Option, "", 1800, 6480, 375, 495, 2, platformDefault},
    {6, "Option2", Type::Option, "", 6480, 6600, 495, 375, 3, platformDefault},
    {6, "Option3", Type::Option, "", 10680, 6360, 495, 615, 4, platformDefault},
    {6, "Image1", Type::Image, "question5a.jpg", 360, 1800, 3975, 4500, -1, {}},
    {6, "Image2", Type::Image, "question5b.jpg", 4680, 1800, 4125, 4500, -1, {}},
    {6, "Image3", Type::Image, "question5c.jpg", 9120, 1800, 3810, 4500, -1, {}},

    {7, "Option1", Type::Option, "", 1440, 6480, 375, 615, 0, platformDefault},
    {7, "Option2", Type::Option, "", 5880, 6480, 375, 495, 1, platformDefault},
    {7, "Option3", Type::Option, "", 10680, 6600, 495, 495, 2, platformDefault},
    {7, "Label1", Type::Label, "le scateboarding", 1920, 240, 8295, 855, 3, candara24},
    {7, "Command1", Type::Button, "РЕЗУЛЬТАТ", 5040, 8160, 2775, 735, 4, platformDefault},
    {7, "Image1", Type::Image, "question6a.jpg", 240, 1800, 3375, 4500, -1, {}},
    {7, "Image2", Type::Image, "question6b.jpg", 4200, 1800, 4335, 4500, -1, {}},
    {7, "Image3", Type::Image, "question6c.jpg", 8880, 1800, 4215, 4500, -1, {}},
};
// clang-format on

struct ExpectedForm {
    const char *caption;
    int clientWidth, clientHeight; // twips
    // The control with the lowest TabIndex among those that can take the focus. On Form6 the label
    // has 0 and Command1 has 1, so the button comes before the options.
    const char *firstFocus;
};
// Ordered by form number, Form1 at index 0. The data rows run from 1 to 7, so a form added here
// needs a longer loop there too.
const ExpectedForm forms7[] = {
    {"Тест \"Острые ощущения\"", 11685, 9255, "Command1"},
    {"Вопрос 1", 12270, 9660, "Option1"},
    {"Вопрос 2", 12285, 9390, "Option1"},
    {"Вопрос 3", 12915, 10305, "Option1"},
    {"Вопрос 4", 12990, 9360, "Command1"},
    {"Вопрос 5", 13215, 9465, "Command1"},
    {"Вопрос 6", 12885, 9360, "Option1"},
};

// Twips to pixels: the picture of Form1, at 1560, 240 and 8370 by 5820 twips, becomes 104, 16 and
// 558 by 388 pixels. The division drops any remainder, so table values should be multiples of 15.
QRect pixels(const Expected &e)
{
    return {e.left / 15, e.top / 15, e.width / 15, e.height / 15};
}

// The controls that can take the focus, in TabIndex order.
QStringList focusOrder(int form)
{
    std::vector<const Expected *> order;
    for (const Expected &e : expected)
        if (e.form == form && (e.type == Type::Button || e.type == Type::Option))
            order.push_back(&e);
    // Sorting by tabIndex frees the result from the order of the table's rows. For Form5 it gives
    // Command1, Option1, Option2, Option3.
    std::sort(order.begin(), order.end(), [](auto *a, auto *b) { return a->tabIndex < b->tabIndex; });
    QStringList names;
    for (const Expected *e : order)
        names << QString::fromLatin1(e->name);
    return names;
}

QString textOf(QWidget *widget)
{
    // Push buttons and radio buttons both derive from QAbstractButton, so one cast serves both. A
    // widget that is neither button nor label yields an empty string.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return {};
}

// Two QImages of different formats never compare equal, so the grabbed form and the file are
// brought to one format first.
QImage asRgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each test makes its own Program and reaches its form through startAt, which presses Command1 on
// the forms before it and chooses no option. No test therefore sees state from another, and any
// order or single row will run.
class WordquizLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // These rows, one for each form, also feed the focus and tab tests.
    void eachFormHasItsCaptionAndClientArea_data()
    {
        QTest::addColumn<int>("form");
        for (int form = 1; form <= 7; ++form)
            QTest::addRow("%s", qPrintable(formName(form))) << form;
    }
    void eachFormHasItsCaptionAndClientArea()
    {
        QFETCH(int, form);
        const ExpectedForm &e = forms7[form - 1];
        forms::Program program(u"wordquiz"_s);
        const forms::Form &shown = startAt(program, form);
        QWidget *window = shown.window();
        QCOMPARE(window->objectName(), formName(form));
        QCOMPARE(window->windowTitle(), QString::fromUtf8(e.caption));
        QCOMPARE(window->size(), QSize(e.clientWidth / 15, e.clientHeight / 15));
        // Exactly the controls of the table, and nothing else, stand on the form.
        QStringList names;
        // children() gives direct children only and may hold objects that are not widgets, which
        // are skipped.
        for (const QObject *child : window->children())
            if (child->isWidgetType())
                names << child->objectName();
        QStringList want;
        for (const Expected &c : expected)
            if (c.form == form)
                want << QString::fromLatin1(c.name);
        // Sorting makes the order of creation irrelevant, while a missing, extra or duplicated
        // name still shows up as a difference.
        names.sort();
        want.sort();
        QCOMPARE(names, want);
    }

    void everyControlKeepsItsStoredBoxCaptionAndFont_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(expected)); ++row)
            QTest::addRow("%s.%s", qPrintable(formName(expected[row].form)), expected[row].name) << row;
    }
    void everyControlKeepsItsStoredBoxCaptionAndFont()
    {
        QFETCH(int, row);
        const Expected &e = expected[row];
        forms::Program program(u"wordquiz"_s);
        const forms::Form &form = startAt(program, e.form);
        QWidget *widget = controlOf(form, QString::fromLatin1(e.name));
        // geometry() is relative to the parent, so the box below means something only if the
        // parent is the form's window itself.
        QCOMPARE(widget->parentWidget(), form.window());
        QCOMPARE(widget->geometry(), pixels(e));
        switch (e.type) {
        case Type::Button:
            QVERIFY(qobject_cast<QPushButton *>(widget));
            break;
        case Type::Option:
            QVERIFY(qobject_cast<QRadioButton *>(widget));
            break;
        case Type::Label:
            QVERIFY(qobject_cast<QLabel *>(widget));
            // The mask leaves out the vertical flags, so only the horizontal alignment is fixed by
            // this test.
            QCOMPARE(qobject_cast<QLabel *>(widget)->alignment() & Qt::AlignHorizontal_Mask,
                     Qt::AlignHCenter);
            break;
        case Type::Image:
            QVERIFY(dynamic_cast<forms::ImageWidget *>(widget));
            return; // no caption, no font
        }
        QCOMPARE(textOf(widget), QString::fromUtf8(e.text));
        const QFont font = widget->font();
        // The stored name goes through familyFor before it is compared, so the test asks that the
        // control has the mapped family, not the stored one.
        const QString family = forms::familyFor(QString::fromLatin1(e.font.family));
        QCOMPARE(font.family(), family);
        // QFont holds the family that was asked for, QFontInfo the one that was really matched.
        // Without this check a machine lacking the font would pass and draw something else.
        QCOMPARE(QFontInfo(font).family(), family); // the machine has it, no fallback
        QCOMPARE(font.pixelSize(), int(std::lround(e.font.points * 96 / 72)));
        QCOMPARE(font.bold(), e.font.bold);
        QCOMPARE(font.italic(), e.font.italic);
    }

    // Lengths count UTF-16 units, with CR and LF one each: "le ski nautique" is 15, the blank
    // makes 16 and the line break 18. The same words on Form5 have nothing after them and stay at
    // 15.
    void captionsKeepTheirBlanksAndLineBreaks_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("length");
        QTest::newRow("Form2.Option1: blank, CR LF") << 2 << u"Option1"_s << 18;
        QTest::newRow("Form3.Option1: CR LF") << 3 << u"Option1"_s << 17;
        QTest::newRow("Form4.Option3: two blanks") << 4 << u"Option3"_s << 14;
        QTest::newRow("Form5.Option2: CR LF") << 5 << u"Option2"_s << 12;
        QTest::newRow("Form5.Option3: nothing after") << 5 << u"Option3"_s << 15;
    }
    void captionsKeepTheirBlanksAndLineBreaks()
    {
        QFETCH(int, form);
        QFETCH(QString, option);
        QFETCH(int, length);
        forms::Program program(u"wordquiz"_s);
        QCOMPARE(textOf(controlOf(startAt(program, form), option)).size(), length);
    }

    void theCreditLineIsOneLineOfText()
    {
        forms::Program program(u"wordquiz"_s);
        const QString text = textOf(controlOf(startAt(program, 1), u"Label2"_s));
        QVERIFY(!text.contains(u'\n') && !text.contains(u'\r'));
        QVERIFY(text.contains(u"Мария   Руководитель"_s));
        QVERIFY(!text.contains(u"Мария.   "_s));
        QVERIFY(text.endsWith(u"Е. В."_s));
    }

    void theFocusGoesToTheFirstControlAndChoosesNothing_data() { eachFormHasItsCaptionAndClientArea_data(); }
    void theFocusGoesToTheFirstControlAndChoosesNothing()
    {
        QFETCH(int, form);
        forms::Program program(u"wordquiz"_s);
        const forms::Form &shown = startAt(program, form);
        // focusWidget() is null while no window of the application is active, so the wait has to
        // come before the comparison.
        QVERIFY(QTest::qWaitForWindowActive(shown.window()));
        QCOMPARE(QApplication::focusWidget(),
                 controlOf(shown, QString::fromLatin1(forms7[form - 1].firstFocus)));
        // Asks the form directly and not through controlOf, which would abort the whole run on
        // Form1, where there are no options.
        for (const char *option : {"Option1", "Option2", "Option3"})
            if (auto *button = qobject_cast<QRadioButton *>(shown.control(QString::fromLatin1(option))))
                QVERIFY(!button->isChecked());
    }

    // The focus chain runs through the buttons and options in TabIndex order. Tab stops once in an
    // option group, at the option that has the focus, and chooses nothing.
    void tabFollowsTabIndex_data() { eachFormHasItsCaptionAndClientArea_data(); }
    void tabFollowsTabIndex()
    {
        QFETCH(int, form);
        forms::Program program(u"wordquiz"_s);
        const forms::Form &shown = startAt(program, form);
        QVERIFY(QTest::qWaitForWindowActive(shown.window()));
        const QStringList order = focusOrder(form);
        QStringList chain;
        QWidget *first = controlOf(shown, order.first());
        QWidget *w = first;
        // The focus chain is a ring that also passes through widgets outside the order, such as
        // labels, so names are filtered. The loop tests at its end because it starts on the very
        // widget that stops it. Every form has Command1, so order.first() exists.
        do {
            if (order.contains(w->objectName()))
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != first);
        QCOMPARE(chain, order);

        // Records five places: the one at the start, one after each of three Tabs, and one after a
        // Shift+Tab. The focus widget is fetched anew for each key, since the key before has moved
        // it.
        QStringList stops{QApplication::focusWidget()->objectName()};
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops << QApplication::focusWidget()->objectName();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        stops << QApplication::focusWidget()->objectName();
        // Tab and Shift+Tab walk the TabIndex order, every option of the group included.
        QStringList want;
        const int places = int(order.size());
        int at = 0;
        for (const int step : {0, 1, 1, 1, -1}) {
            // Adding places keeps the left side of % from going negative on the step back. With
            // four places the walk is 0, 1, 2, 3, 2; on Form1, with one, it stays at 0 throughout.
            at = (at + step + places) % places;
            want << order[at];
        }
        QCOMPARE(stops, want);
        // Walking the focus across the options must leave them unchecked, since a checked right
        // option would count towards the score.
        for (const char *option : {"Option1", "Option2", "Option3"})
            if (auto *button = qobject_cast<QRadioButton *>(shown.control(QString::fromLatin1(option))))
                QVERIFY(!button->isChecked());
    }

    void everyPictureIsShownPixelForPixel_data()
    {
        QTest::addColumn<int>("row");
        // Form7.Image3 runs past the right edge of its form: it starts at pixel 592 and is 281
        // wide, so it ends at 873, while the client area is 859 wide. That hides 14 columns; the
        // other pictures fit.
        QTest::addColumn<int>("hiddenColumns");
        for (int row = 0; row < int(std::size(expected)); ++row)
            if (expected[row].type == Type::Image)
                QTest::addRow("%s.%s: %s", qPrintable(formName(expected[row].form)), expected[row].name,
                              expected[row].text)
                    << row
                    << (expected[row].form == 7 && std::strcmp(expected[row].name, "Image3") == 0 ? 14 : 0);
    }
    void everyPictureIsShownPixelForPixel()
    {
        QFETCH(int, row);
        QFETCH(int, hiddenColumns);
        const Expected &e = expected[row];
        forms::Program program(u"wordquiz"_s);
        const forms::Form &form = startAt(program, e.form);
        auto *image = dynamic_cast<forms::ImageWidget *>(controlOf(form, QString::fromLatin1(e.name)));
        QVERIFY(image);
        // The stored box has exactly the picture's own size, 15 twips for each pixel, so it is
        // drawn without scaling.
        QCOMPARE(image->picture().width() * 15, e.width);
        QCOMPARE(image->picture().height() * 15, e.height);

        const QImage file(QString::fromUtf8(ASSETS_DIR) + u"/wordquiz/"_s + QString::fromUtf8(e.text));
        QCOMPARE(file.size(), pixels(e).size());
        // What the form shows where the picture stands: the picture, less what lies past the edge.
        const QRect visible = pixels(e) & form.window()->rect();
        QCOMPARE(visible.width(), file.width() - hiddenColumns);
        // Grabs the window and not the image widget, so a control lying over the picture, or a
        // picture in the wrong place, makes the comparison fail.
        const QImage shown = asRgb(form.window()->grab(visible).toImage());
        // Shifts the visible part from window to picture coordinates. For Form7.Image3 the area at
        // 592, 120 becomes 0, 0 and 267 by 300 pixels, and the file is cropped to the same
        // columns.
        const QImage want = asRgb(file.copy(visible.translated(-pixels(e).topLeft())));
        QCOMPARE(shown.size(), want.size());
        QVERIFY2(shown == want, e.text);
    }
};

QTEST_MAIN(WordquizLayoutTest)
#include "wordquiz_layout_test.moc"
