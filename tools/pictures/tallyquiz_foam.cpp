/*
 * Paints the white water over the wave, then gives the completed picture its grain and ragged
 * white border. Randomness comes from two repeatable sources: Dice, whose values depend on how
 * many were drawn before, and hash, which depends only on its coordinates and underlies noise. An
 * extra draw in paintFoam therefore shifts the foam painted after it, while finish is unaffected.
 * finish edits pixels directly, so it has to run after the painting is done.
 */
#include "tallyquiz_title.h"

#include <QColor>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pictures::tallyquiz {
namespace {

double hash(int x, int y)
{
    // Unsigned arithmetic wraps by definition, so large or negative coordinates are fine here.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double(h ^ (h >> 16)) / 4294967295.0;
}

double smooth(double t)
{
    // The slope is zero at 0 and 1, so neighbouring noise cells join without a crease; 0.25 gives
    // 0.15625.
    return t * t * (3 - 2 * t);
}

// A fixed sequence of numbers in [0, 1), the same on every run.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed) {}
    double next()
    {
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random in this kind of generator; 24 bits over 2^24 stay
        // below 1.
        return double(state >> 8) / double(1u << 24);
    }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint32_t state;
};

// Fades to transparent at the rim, so overlapping blobs merge without outlines. The painter's pen
// and brush are left changed.
void blob(QPainter &p, QPointF centre, double radius, int alpha)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(0.6, QColor(240, 252, 252, alpha * 2 / 3));
    g.setColorAt(1, QColor(220, 245, 245, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

} // namespace

double noise(double x, double y)
{
    // floor, not a plain cast, keeps negatives right: -0.3 lies in cell -1 at fraction 0.7.
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    const double fx = smooth(x - ix);
    const double fy = smooth(y - iy);
    const double top = hash(ix, iy) + (hash(ix + 1, iy) - hash(ix, iy)) * fx;
    const double bottom = hash(ix, iy + 1) + (hash(ix + 1, iy + 1) - hash(ix, iy + 1)) * fx;
    return top + (bottom - top) * fy;
}

void paintFoam(QPainter &p, const QPainterPath &lipEdge)
{
    Dice dice(20240611u);
    p.save();

    // The foaming edge of the lip, thicker where it falls.
    for (int i = 0; i <= 60; ++i) {
        // t runs from the crest to the landing point; the radius grows from 2 through 3.5 halfway
        // to 8.
        const double t = i / 60.0;
        const QPointF at = lipEdge.pointAtPercent(t);
        blob(p, at + QPointF(dice.between(-2, 2), dice.between(-1, 2)), 2 + 6 * t * t, 150);
    }
    // Spray thrown forward off the falling lip.
    for (int i = 0; i < 120; ++i) {
        const double t = dice.between(0.45, 1.0);
        // Scaling by t throws drops further left near the landing: up to 26 pixels there, under 12
        // at t = 0.45.
        const QPointF at =
            lipEdge.pointAtPercent(t) + QPointF(-dice.between(0, 26) * t, dice.between(-8, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, int(dice.between(60, 200))));
        const double r = dice.between(0.4, 1.5);
        p.drawEllipse(at, r, r);
    }
    // The white water where the lip lands, boiling out along the bottom.
    for (int i = 0; i < 70; ++i) {
        const QPointF at(dice.between(20, 110), dice.between(160, 200));
        blob(p, at, dice.between(6, 16), int(dice.between(90, 190)));
    }
    // Foam lines streaming along the face, and glints of the sun.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 10; ++i) {
        const double y = 182 + i * 4.5;
        QPainterPath streak(QPointF(dice.between(90, 140), y));
        streak.cubicTo(170, y - 4, 230, y + 3, dice.between(260, 300), y - 2);
        p.setPen(QPen(QColor(230, 250, 250, int(dice.between(40, 110))), dice.between(0.8, 2)));
        p.drawPath(streak);
    }
    for (int i = 0; i < 40; ++i) {
        const QPointF at(dice.between(90, 298), dice.between(150, 222));
        p.setPen(QPen(QColor(255, 255, 255, int(dice.between(80, 220))), 1));
        p.drawLine(at, at + QPointF(dice.between(1, 4), 0));
    }
    p.restore();
}

void finish(QImage &image)
{
    // Using size minus one makes the distance exactly 1 on both outer columns: for width 300, cx
    // is 149.5. Each side must exceed one pixel, since cx and cy are divisors.
    const double cx = (image.width() - 1) / 2.0;
    const double cy = (image.height() - 1) / 2.0;
    for (int y = 0; y < image.height(); ++y) {
        // The cast needs a 32-bit format, such as the title's Format_RGB32.
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A rounded rectangle's distance from the centre, 1 at the edges, made ragged by noise
            // at two scales so that the border looks brushed rather than cut.
            const double dx = std::abs(x - cx) / cx;
            const double dy = std::abs(y - cy) / cy;
            const double r = std::pow(std::pow(dx, 4) + std::pow(dy, 4), 0.25);
            const double ragged = 0.16 * noise(x / 23.0, y / 23.0) + 0.07 * noise(x / 6.0 + 50, y / 6.0);
            // ragged adds at most 0.23, so pixels with r up to 0.57 never fade, while those on the
            // outermost rows and columns, with r at least 1, become fully white.
            const double t = std::clamp((r + ragged - 0.80) / 0.16, 0.0, 1.0);
            const double keep = 1 - smooth(t);
            const QRgb c = line[x];
            const double grain = (hash(x, y) - 0.5) * 7;
            // One grain value, at most 3.5 either way, serves all three channels, so it changes
            // brightness rather than adding coloured specks. It fades with keep: channel 100,
            // grain 2 and keep 0.5 give 179.
            auto mix = [keep, grain](int channel) {
                return std::clamp(int(std::lround(255 - (255 - channel - grain) * keep)), 0, 255);
            };
            line[x] = qRgb(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)));
        }
    }
}

} // namespace pictures::tallyquiz
