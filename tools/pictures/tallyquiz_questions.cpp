#include "encode.h"
#include "tallyquiz_draw.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace pictures::tallyquiz {
namespace {

struct Answer {
    QString words;
    QPoint symbolAt; // first dark column and row of the symbol that leads the answer
};

struct Question {
    QSize size;
    QString line;
    std::array<Answer, 3> answers; // square, circle, triangle
};

// U+00A0 keeps the French space before "?" from breaking or collapsing.
const std::array<Question, 10> questions = {{
    {{446, 62},
     u"Es-tu énergique et actif\u00a0?"_s,
     {{{u"Oui"_s, {61, 32}}, {u"Non"_s, {195, 32}}, {u"Ca dépend"_s, {324, 27}}}}},
    {{503, 51},
     u"As-tu soif de sensations nouvelles\u00a0?"_s,
     {{{u"Oui"_s, {64, 18}}, {u"Non"_s, {200, 18}}, {u"Pas toujours"_s, {329, 18}}}}},
    {{456, 54},
     u"As-tu peur des dangers\u00a0?"_s,
     {{{u"Non"_s, {66, 27}}, {u"Oui"_s, {206, 27}}, {u"Parfois"_s, {336, 27}}}}},
    {{471, 51},
     u"As-tu peur de la hauteur\u00a0?"_s,
     {{{u"Non"_s, {66, 20}}, {u"Oui"_s, {206, 20}}, {u"Parfois"_s, {329, 21}}}}},
    {{451, 46},
     u"Dans une autre vie, tu étais…"_s,
     {{{u"Un lion"_s, {40, 23}}, {u"Un lapin"_s, {178, 23}}, {u"Une souris"_s, {314, 16}}}}},
    {{503, 64},
     u"Pendant les vacances, tu aimerais…"_s,
     {{{u"Faire du dyving"_s, {27, 30}},
       {u"Rester à la maison"_s, {185, 30}},
       {u"Aller à la camping"_s, {346, 30}}}}},
    {{503, 54},
     u"Sous la pluie, tu…"_s,
     {{{u"Danses"_s, {66, 26}}, {u"Tu t’enrhumes"_s, {180, 26}}, {u"Tu te caches"_s, {329, 27}}}}},
    {{468, 61},
     u"À la télévision, tu aimes regarder la chaîne…"_s,
     {{{u"Extrême"_s, {62, 25}}, {u"Histoire"_s, {180, 25}}, {u"Sports"_s, {336, 25}}}}},
    {{503, 38},
     u"Vas-tu t’entraîner au stade même quand il pleut ou qu’il fait froid\u00a0?"_s,
     {{{u"Bien sûr"_s, {62, 16}}, {u"Non"_s, {180, 16}}, {u"Oui"_s, {336, 16}}}}},
    {{503, 40},
     u"Es-tu souvent triste sans raison\u00a0?"_s,
     {{{u"Non"_s, {71, 19}}, {u"Oui"_s, {180, 19}}, {u"Parfois"_s, {329, 19}}}}},
}};

constexpr std::array<Symbol, 3> columns = {Symbol::Square, Symbol::Circle, Symbol::Triangle};

QFont letteringFont()
{
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(13);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QImage drawQuestion(const Question &question)
{
    QImage image(question.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QFont font = letteringFont();
    const QFontMetrics metrics(font);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);

        // The question sits a little above the highest symbol, but never higher than the top edge,
        // and starts where the answers start unless it is too long for that.
        int top = question.size.height();
        for (const Answer &answer : question.answers)
            top = std::min(top, answer.symbolAt.y());
        const int baseline = std::max(metrics.ascent() + 1, top - metrics.descent() - 4);
        const int width = metrics.horizontalAdvance(question.line);
        const int left = std::min(question.answers[0].symbolAt.x(), question.size.width() - width - 6);
        painter.drawText(QPoint(left, baseline), question.line);

        // Each answer's words follow its symbol, centred on it vertically.
        for (size_t i = 0; i < columns.size(); ++i) {
            const Answer &answer = question.answers[i];
            const QSize symbol = symbolSize(columns[i]);
            const int middle = answer.symbolAt.y() + symbol.height() / 2;
            const QPoint at(answer.symbolAt.x() + symbol.width() + 5, middle + metrics.capHeight() / 2);
            painter.drawText(at, answer.words);
        }
    }
    // The symbols go in last and unsmoothed, so that their edges are exact.
    for (size_t i = 0; i < columns.size(); ++i)
        paintSymbol(image, columns[i], question.answers[i].symbolAt);
    return image;
}

} // namespace

void drawQuestions(const QDir &out)
{
    for (size_t i = 0; i < questions.size(); ++i) {
        const QString name = u"question%1.bmp"_s.arg(i + 1);
        saveBmp24(drawQuestion(questions[i]), out.filePath(name), 96);
    }
}

} // namespace pictures::tallyquiz
