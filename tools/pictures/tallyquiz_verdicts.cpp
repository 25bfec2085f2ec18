/*
 * Lays out and saves the verdict pictures, each an opening line that ends in an answer symbol,
 * with a wrapped paragraph below. The table fixes each picture's size, and drawVerdict measures
 * the text with font metrics before painting, so text that is too tall raises an exception instead
 * of being cut off. The symbol is painted directly into the image after the painter has closed.
 */
#include "encode.h"
#include "tallyquiz_draw.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <array>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace pictures::tallyquiz {
namespace {

struct Verdict {
    QString file;
    // Fixed: the picture does not grow with its text, so a longer text or larger lettering may
    // need a new size here.
    QSize size;
    Symbol symbol;
    int pixelSize; // of the lettering
    QString text;  // the lines below "Vous avez une majorité de ..."
};

const std::array<Verdict, 3> verdicts = {{
    {u"verdict_square.bmp"_s,
     {442, 65},
     Symbol::Square,
     16,
     u"Vous êtes un vrai sportif, courageux et adroit. Vous aimez prendre des risques\u00a0: "
     u"vous pourriez pratiquer un sport extrême."_s},
    {u"verdict_circle.bmp"_s,
     {462, 72},
     Symbol::Circle,
     16,
     u"Vous êtes très timide et hésitant. Nous vous conseillons de jouer aux dames et aux échecs, "
     u"ou bien de tricoter ou de broder."_s},
    {u"verdict_triangle.bmp"_s,
     {417, 91},
     Symbol::Triangle,
     18,
     u"Vous êtes sportif, mais d’humeur changeante. Nous vous déconseillons de pratiquer "
     u"un sport extrême."_s},
}};

QImage drawVerdict(const Verdict &verdict)
{
    QImage image(verdict.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font(u"Liberation Serif"_s);
    // Sizing in pixels keeps the layout independent of the image's resolution.
    font.setPixelSize(verdict.pixelSize);
    const QFontMetrics metrics(font);
    const QSize symbol = symbolSize(verdict.symbol);

    // The first line, words and symbol together, is centred; the symbol stands on the baseline. The
    // verdict follows in centred lines, and the whole block is centred vertically.
    const QString opening = u"Vous avez une majorité de"_s;
    const int gap = metrics.horizontalAdvance(u' ') + 2;
    const int openingWidth = metrics.horizontalAdvance(opening) + gap + symbol.width();
    const int left = (verdict.size.width() - openingWidth) / 2;
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QRect wide(4, 0, verdict.size.width() - 8, verdict.size.height());
    // Measured with the same width and flags as the later drawText, so that the lines break in the
    // same places. The result may be taller than wide, which the check on top relies on.
    const int bodyHeight = metrics.boundingRect(wide, flags, verdict.text).height();
    const int openingHeight = symbol.height() + metrics.descent() + 1;
    // For example, a height of 65 with an opening of 23 and a body of 36 leaves top at 3.
    const int top = (verdict.size.height() - openingHeight - bodyHeight) / 2;
    // Demands at least one blank row above the symbol.
    if (top < 1)
        throw std::runtime_error(verdict.file.toStdString() + ": the verdict does not fit");
    const int baseline = top + symbol.height();
    // The symbol takes the right end of the centred line, and its last row lies just above the
    // baseline.
    const QPoint symbolAt(left + openingWidth - symbol.width(), baseline - symbol.height());
    const QRect body(wide.left(), top + openingHeight, wide.width(), bodyHeight);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(left, baseline), opening);
        painter.drawText(body, flags, verdict.text);
    }
    paintSymbol(image, verdict.symbol, symbolAt);
    return image;
}

} // namespace

void drawVerdicts(const QDir &out)
{
    // Saved one at a time, so an exception leaves the earlier pictures written.
    for (const Verdict &verdict : verdicts)
        saveBmp24(drawVerdict(verdict), out.filePath(verdict.file), 96);
}

} // namespace pictures::tallyquiz
