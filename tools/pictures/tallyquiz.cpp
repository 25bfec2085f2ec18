#include "paint.h"
#include "tallyquiz_draw.h"

#include <cmath>

namespace pictures {
namespace tallyquiz {

QSize symbolSize(Symbol symbol)
{
    switch (symbol) {
    case Symbol::Square:
        return {15, 18};
    case Symbol::Circle:
        return {16, 18};
    case Symbol::Triangle:
        return {17, 17};
    }
    return {};
}

// Whether the pixel (x, y) of the symbol's box belongs to the shape, judged at the pixel's centre.
static bool inside(Symbol symbol, QSize size, int x, int y)
{
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    switch (symbol) {
    case Symbol::Square:
        return true;
    case Symbol::Circle: {
        const double rx = size.width() / 2.0;
        const double ry = size.height() / 2.0;
        const double dx = (cx - rx) / rx;
        const double dy = (cy - ry) / ry;
        return dx * dx + dy * dy <= 1.0;
    }
    case Symbol::Triangle: {
        // Point at the top middle pixel, base across the whole last row.
        const double halfWidth = size.width() / 2.0 * (y + 1) / size.height();
        return std::abs(cx - size.width() / 2.0) <= halfWidth;
    }
    }
    return false;
}

void paintSymbol(QImage &image, Symbol symbol, QPoint topLeft)
{
    const QSize size = symbolSize(symbol);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (inside(symbol, size, x, y))
                image.setPixel(topLeft + QPoint(x, y), qRgb(0, 0, 0));
        }
    }
}

} // namespace tallyquiz

void drawTallyquiz(const QDir &out)
{
    tallyquiz::drawTitle(out);
    tallyquiz::drawQuestions(out);
    tallyquiz::drawVerdicts(out);
}

} // namespace pictures
