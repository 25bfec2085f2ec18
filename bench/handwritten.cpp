#include "handwritten.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace bench {
namespace {

// What differs between the two title forms; boxes in pixels, written as their twips / 15.
struct TitleForm {
    QString caption;
    QString creditName;
    QSize client;
    QString picture;
    QRect pictureBox;
    int creditPixelSize;
    QRect creditBox;
    QRect buttonBox;
};

TitleForm titleFormOf(const QString &program)
{
    if (program == u"wordquiz")
        return {u"Тест \"Острые ощущения\""_s,
                u"Label2"_s,
                {11685 / 15, 9255 / 15},
                u":/wordquiz/title.bmp"_s,
                {1560 / 15, 240 / 15, 8370 / 15, 5820 / 15},
                16, // 12 points at 96 dots per inch
                {480 / 15, 6240 / 15, 10935 / 15, 855 / 15},
                {4080 / 15, 8160 / 15, 2655 / 15, 735 / 15}};
    if (program == u"tallyquiz")
        return {u"Тест \"Проверь свою смелость\""_s,
                u"Label1"_s,
                {12150 / 15, 8025 / 15},
                u":/tallyquiz/title.jpg"_s,
                {3840 / 15, 840 / 15, 4500 / 15, 3360 / 15},
                19, // 14.25 points
                {120 / 15, 4560 / 15, 11295 / 15, 1455 / 15},
                {4680 / 15, 6480 / 15, 2535 / 15, 855 / 15}};
    return {};
}

QFont font(const QString &family, int pixelSize, bool boldItalic)
{
    QFont result(family);
    result.setPixelSize(pixelSize);
    result.setBold(boldItalic);
    result.setItalic(boldItalic);
    result.setStyleStrategy(QFont::PreferAntialias);
    return result;
}

} // namespace

std::unique_ptr<QWidget> showHandwrittenTitleForm(const QString &program)
{
    const TitleForm form = titleFormOf(program);
    if (form.caption.isEmpty())
        return nullptr;
    auto window = std::make_unique<QWidget>();
    window->setObjectName(u"Form1"_s);
    window->setWindowTitle(form.caption);
    // The families the run time stands in on this machine for MS Sans Serif and Candara.
    window->setFont(font(u"Liberation Sans"_s, 11, false));
    window->resize(form.client);

    // The names of the program's controls, so that a test can set the two windows side by side.
    auto *picture = new QLabel(window.get());
    picture->setObjectName(u"Image1"_s);
    picture->setPixmap(QPixmap(form.picture));
    picture->setGeometry(form.pictureBox);

    auto *credit = new QLabel(u"Тест разработала ученица 11 «А» класса средней школы № 3 города Зеленоборска "
                              u"Иванова Мария   Руководитель работы: учитель информатики Петрова Е. В."_s,
                              window.get());
    credit->setObjectName(form.creditName);
    credit->setTextFormat(Qt::PlainText);
    credit->setWordWrap(true);
    credit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    credit->setFont(font(u"Carlito"_s, form.creditPixelSize, true));
    credit->setGeometry(form.creditBox);

    auto *next = new QPushButton(u"ДАЛЕЕ"_s, window.get());
    next->setObjectName(u"Command1"_s);
    next->setGeometry(form.buttonBox);

    window->show();
    // As the run time shows a form: the focus on the button, with its frame drawn.
    next->setFocus(Qt::TabFocusReason);
    return window;
}

} // namespace bench
