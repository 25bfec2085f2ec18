// The title forms that bench/ writes by hand in plain Qt, as the baseline for start-up and memory,
// stand on the screen exactly as each program's Form1 does: a baseline that drifted from the
// program would make its figures meaningless.
#include "bench/handwritten.h"
#include "tallyquiz/Form1.h"
#include "wordquiz/Form1.h"

#include "forms/form.h"
#include "forms/program.h"

#include <QFontInfo>
#include <QTest>
#include <QWidget>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

using Start = std::function<void(forms::Program &)>;

QStringList childNames(const QWidget *window)
{
    QStringList names;
    for (const QObject *child : window->children())
        if (child->isWidgetType())
            names << child->objectName();
    names.sort();
    return names;
}

QString describeFont(const QWidget *widget)
{
    const QFontInfo info(widget->font());
    return u"%1 %2px bold=%3 italic=%4"_s.arg(info.family())
        .arg(info.pixelSize())
        .arg(info.bold())
        .arg(info.italic());
}

QImage shot(QWidget *window)
{
    if (!QTest::qWaitForWindowActive(window))
        qFatal("%s never became active", qPrintable(window->objectName()));
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class HandwrittenTitleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void looksLikeTheProgramsForm1_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Start>("start");
        QTest::addRow("wordquiz") << u"wordquiz"_s
                                  << Start([](forms::Program &p) { p.start<wordquiz::Form1>(); });
        QTest::addRow("tallyquiz") << u"tallyquiz"_s
                                   << Start([](forms::Program &p) { p.start<tallyquiz::Form1>(); });
    }
    void looksLikeTheProgramsForm1()
    {
        QFETCH(QString, name);
        QFETCH(Start, start);
        forms::Program program(name);
        start(program);
        QWidget *ours = program.find(u"Form1"_s)->window();
        // Each window is taken while it is the active one, as each is when its program starts.
        const QImage oursShot = shot(ours);
        const std::unique_ptr<QWidget> handwritten = bench::showHandwrittenTitleForm(name);
        QVERIFY(handwritten);
        const QImage handwrittenShot = shot(handwritten.get());

        QCOMPARE(handwritten->windowTitle(), ours->windowTitle());
        QCOMPARE(handwritten->size(), ours->size());
        QCOMPARE(childNames(handwritten.get()), childNames(ours));
        for (const QString &child : childNames(ours)) {
            const auto *mine = handwritten->findChild<QWidget *>(child);
            const auto *theirs = ours->findChild<QWidget *>(child);
            QCOMPARE(mine->geometry(), theirs->geometry());
            QCOMPARE(describeFont(mine), describeFont(theirs));
        }
        QVERIFY(handwritten->focusWidget() && ours->focusWidget());
        QCOMPARE(handwritten->focusWidget()->objectName(), ours->focusWidget()->objectName());
        // Picture, text, wrapping and alignment, to the pixel.
        QVERIFY(handwrittenShot == oursShot);
    }
};

QTEST_MAIN(HandwrittenTitleTest)
#include "handwritten_title_test.moc"
