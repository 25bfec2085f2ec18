/*
 * Builds scenery, people and gear out of gradients and thick strokes on a QPainter. The small
 * private functions supply random ranges, gradient stops and the side a shape is lit from; the
 * public ones paint straight away, so later calls cover earlier ones. Coordinates go through the
 * painter's current transform, with y growing downwards. Functions that set the pen or brush leave
 * them changed, apart from board, so callers must set their own before drawing. Random shapes draw
 * from the caller's generator, so an extra draw in one shifts the values all later ones get.
 */
#include "wordquiz_paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <vector>

namespace pictures::wq {
namespace {

// The low end can come up but the high end is left out, as generateDouble stays below 1.
double uniform(QRandomGenerator &rng, double low, double high)
{
    return low + rng.generateDouble() * (high - low);
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

template <typename Gradient> void addStops(Gradient &gradient, Stops stops)
{
    for (const auto &[at, colour] : stops)
        gradient.setColorAt(at, colour);
}

// The unit normal of a-b that points towards the light (up and to the left).
QPointF towardsLight(const QPointF &a, const QPointF &b)
{
    // Turning d by a quarter gives one of the two normals; the sign of x + y picks the one facing
    // up and left. For a = (0, 0) and b = (10, 0) the first normal is (0, 1), whose sum is 1, so
    // it flips to (0, -1), straight up.
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    // Points that coincide have no normal and would divide by zero, so the light's own diagonal
    // stands in.
    if (length < 1e-6)
        return {-0.7, -0.7};
    QPointF n(-d.y() / length, d.x() / length);
    if (n.x() + n.y() > 0)
        n = -n;
    return n;
}

void strokeChain(QPainter &p, const std::vector<QPointF> &points, double width, const QColor &colour,
                 const QPointF &shift)
{
    // Round joins and caps keep bent elbows and knees smooth and give the chain rounded ends.
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF line;
    for (const QPointF &point : points)
        line << point + shift;
    p.drawPolyline(line);
}

} // namespace

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it has to be filled before anything is painted
    // over it.
    image.fill(Qt::white);
    return image;
}

void smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void fillVertical(QPainter &p, const QRectF &area, Stops stops)
{
    // Stop 0 is the top edge and 1 the bottom. Stops may end early: with the last at 0.6 on a
    // picture 300 high, the colour stays the same from y = 180 down.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    addStops(gradient, stops);
    p.fillRect(area, gradient);
}

void fillPath(QPainter &p, const QPainterPath &path, const QPointF &from, const QPointF &to, Stops stops)
{
    // The two points are painter coordinates, not relative to the path. Colour varies only along
    // the line between them, so a vertical gradient may use x = 0 wherever the path lies.
    QLinearGradient gradient(from, to);
    addStops(gradient, stops);
    p.fillPath(path, gradient);
}

void sun(QPainter &p, const QPointF &centre, double radius)
{
    QRadialGradient glow(centre, radius * 5);
    glow.setColorAt(0, QColor(255, 255, 235, 230));
    // The glow is five radii wide, so this stop lies at 0.9 radius, just under the rim of the
    // opaque disc painted last.
    glow.setColorAt(0.18, QColor(255, 250, 210, 150));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius * 5, radius * 5);
    p.setBrush(QColor(255, 255, 245));
    p.drawEllipse(centre, radius, radius);
}

void cloud(QPainter &p, const QPointF &centre, double size, QRandomGenerator &rng)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const QPointF at = centre + QPointF(uniform(rng, -1.4, 1.4) * size, uniform(rng, -0.35, 0.25) * size);
        const double r = size * uniform(rng, 0.45, 0.8);
        // The gradient's centre sits 0.3 r above the ellipse's. The ellipse therefore cuts the top
        // off at stop 0.7, still fairly opaque, while the underside fades out fully before its
        // edge: crisp tops, soft bottoms.
        QRadialGradient puff(at - QPointF(0, r * 0.3), r);
        puff.setColorAt(0, QColor(255, 255, 255, 235));
        puff.setColorAt(0.7, QColor(236, 242, 250, 200));
        puff.setColorAt(1, QColor(220, 230, 245, 0));
        p.setBrush(puff);
        p.drawEllipse(at, r * 1.3, r);
    }
}

void snowyMountains(QPainter &p, double left, double right, double base, double height, QRandomGenerator &rng,
                    const QColor &snow, const QColor &shade)
{
    std::vector<QPointF> ridge{{left - 10, base - height * 0.35}};
    std::vector<std::size_t> peaks;
    double x = left;
    // Each pass adds one peak and the valley to its right. Height must be positive, since x
    // advances only by multiples of it. Peaks rise 0.55 to 1.0 of the height and valleys 0.25 to
    // 0.45, so a valley is always lower than its peak.
    while (x < right + 40) {
        x += uniform(rng, 0.5, 1.1) * height;
        // Taken before the peak is added, the size is the peak's index, and the valley follows at
        // index + 1.
        peaks.push_back(ridge.size());
        ridge.emplace_back(x, base - height * uniform(rng, 0.55, 1.0));
        x += uniform(rng, 0.4, 0.9) * height;
        ridge.emplace_back(x, base - height * uniform(rng, 0.25, 0.45));
    }
    QPainterPath body;
    body.moveTo(left - 10, base + 2);
    for (const QPointF &point : ridge)
        body.lineTo(point);
    body.lineTo(ridge.back().x(), base + 2);
    body.closeSubpath();
    fillPath(p, body, {0, base - height}, {0, base}, {{0, snow.lighter(108)}, {1, snow.darker(108)}});

    for (const std::size_t i : peaks) {
        const QPointF peak = ridge[i];
        const QPointF valley = ridge[i + 1];
        QPainterPath flank;
        flank.moveTo(peak);
        flank.lineTo(valley);
        flank.lineTo(valley.x(), base + 2);
        // The inner edge of the shade is bent, not straight. With the peak at x = 100 and the
        // valley at 180, it passes x = 120 halfway down and ends at 112.
        flank.lineTo(peak.x() + (valley.x() - peak.x()) * 0.15, base + 2);
        flank.lineTo(peak.x() + (valley.x() - peak.x()) * 0.25, (peak.y() + base) / 2);
        flank.closeSubpath();
        fillPath(p, flank, peak, {valley.x(), base}, {{0, shade}, {1, withAlpha(shade, 150)}});
        // A few bare rock ribs where the slope is too steep for snow to lie.
        p.setPen(QPen(withAlpha(shade.darker(160), 150), std::max(1.0, height * 0.02), Qt::SolidLine,
                      Qt::RoundCap));
        for (int rib = 0; rib < 3; ++rib) {
            const double along = uniform(rng, 0.15, 0.6);
            // The ribs start in the first 30 percent of the way to the valley, and a little below
            // the ridge line so that they lie on the shaded flank.
            const QPointF from = peak + (valley - peak) * along * 0.5 + QPointF(0, height * 0.05);
            p.drawLine(from,
                       from + QPointF(uniform(rng, -0.05, 0.1) * height, height * uniform(rng, 0.1, 0.25)));
        }
    }
}

void water(QPainter &p, const QRectF &area, const QColor &far, const QColor &near, QRandomGenerator &rng)
{
    fillVertical(p, area, {{0, far}, {1, near}});
    // The number of ripples follows the area, so density stays the same: 550 by 100 gives 1000.
    const int count = int(area.width() * area.height() / 55);
    for (int i = 0; i < count; ++i) {
        // The power crowds ripples towards the far edge, where they are also smaller. A draw of
        // 0.5 gives t = 0.38 and a scale of about 0.47.
        const double t = std::pow(rng.generateDouble(), 1.4);
        const double scale = 0.15 + 0.85 * t;
        const QPointF at(uniform(rng, area.left() - 20, area.right() + 20), area.top() + t * area.height());
        const double length = uniform(rng, 10, 34) * scale;
        const bool crest = rng.bounded(3) == 0;
        const QColor colour = crest ? QColor(235, 245, 255, 110) : withAlpha(near.darker(150), 90);
        p.setPen(QPen(colour, std::max(0.7, uniform(rng, 1.0, 2.8) * scale), Qt::SolidLine, Qt::RoundCap));
        QPainterPath ripple;
        ripple.moveTo(at);
        ripple.quadTo(at + QPointF(length / 2, crest ? -3 * scale : 3 * scale), at + QPointF(length, 0));
        p.drawPath(ripple);
    }
}

void spray(QPainter &p, const QPointF &from, double angle, double spread, double reach, int count,
           double size, QRandomGenerator &rng, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double a = angle + uniform(rng, -0.5, 0.5) * spread;
        // A power below 1 pushes drops outwards: a draw of 0.5 lands at 0.57 of the reach. Angles
        // are in radians, and negative ones point up the picture.
        const double distance = reach * std::pow(rng.generateDouble(), 0.8);
        const QPointF at = from + distance * QPointF(std::cos(a), std::sin(a));
        const double r = size * uniform(rng, 0.3, 1.2) * (1.0 - 0.5 * distance / reach);
        QRadialGradient drop(at, r);
        drop.setColorAt(0, withAlpha(colour, int(uniform(rng, 120, 235))));
        drop.setColorAt(1, withAlpha(colour, 0));
        p.setBrush(drop);
        p.drawEllipse(at, r, r);
    }
}

void limb(QPainter &p, const QPointF &a, const QPointF &b, double width, const QColor &colour)
{
    // The braces turn both points into a list, which selects the overload below rather than this
    // one again.
    limb(p, {a, b}, width, colour);
}

void limb(QPainter &p, std::initializer_list<QPointF> points, double width, const QColor &colour)
{
    const std::vector<QPointF> chain(points);
    // One light direction serves the whole chain, taken from its ends, so the highlight stays on
    // one side through a bend. The list must not be empty.
    const QPointF light = towardsLight(chain.front(), chain.back());
    // The order matters: each narrower, lighter stroke covers part of the one before. For width 10
    // the strokes are 10, 7 and 2.2 wide, shifted 0, 1 and 2.4 towards the light, which leaves a
    // dark rim all round.
    strokeChain(p, chain, width, colour.darker(150), {});
    strokeChain(p, chain, width * 0.7, colour, light * width * 0.1);
    strokeChain(p, chain, width * 0.22, colour.lighter(140), light * width * 0.24);
}

void torso(QPainter &p, const QPointF &neck, const QPointF &hips, double shoulders, double hipWidth,
           const QColor &colour)
{
    const QPointF d = hips - neck;
    const double length = std::hypot(d.x(), d.y());
    // Neck and hips must be different points, as the length between them is a divisor here.
    // Working along across and down lets the trunk lean at any angle.
    const QPointF across(-d.y() / length, d.x() / length);
    const QPointF down = d / length;
    QPainterPath body;
    body.moveTo(neck + across * shoulders / 2 - down * shoulders * 0.05);
    body.cubicTo(neck + across * shoulders * 0.62 + down * length * 0.4,
                 hips + across * hipWidth * 0.6 - down * length * 0.2, hips + across * hipWidth / 2);
    body.quadTo(hips + down * hipWidth * 0.25, hips - across * hipWidth / 2);
    body.cubicTo(hips - across * hipWidth * 0.6 - down * length * 0.2,
                 neck - across * shoulders * 0.62 + down * length * 0.4,
                 neck - across * shoulders / 2 - down * shoulders * 0.05);
    body.quadTo(neck - down * shoulders * 0.2, neck + across * shoulders / 2 - down * shoulders * 0.05);
    const QPointF light = towardsLight(neck, hips);
    const QPointF mid = (neck + hips) / 2;
    fillPath(p, body, mid + light * shoulders * 0.6, mid - light * shoulders * 0.6,
             {{0, colour.lighter(135)}, {0.45, colour}, {1, colour.darker(170)}});
}

void head(QPainter &p, const QPointF &centre, double radius, Face face, const QColor &skin,
          const QColor &helmet, bool goggles)
{
    const double r = radius;
    p.setPen(Qt::NoPen);
    QRadialGradient flesh(centre - QPointF(r * 0.35, r * 0.4), r * 1.4);
    flesh.setColorAt(0, skin.lighter(118));
    flesh.setColorAt(1, skin.darker(135));
    p.setBrush(flesh);
    p.drawEllipse(centre, r * 0.92, r);
    const double dir = face == Face::Left ? -1 : 1;
    if (face == Face::Left || face == Face::Right) {
        // Uses the flesh brush still set from the skull, so the nose blends in.
        p.drawEllipse(centre + QPointF(dir * r * 0.88, r * 0.1), r * 0.16, r * 0.2); // nose
    }

    // Degrees run counter-clockwise from three o'clock, as QPainterPath counts them. The default
    // covers 5 to 175, the top of a front view. Right covers 25 to 250, leaving the right side
    // open, and Left mirrors it with -70 to 155. Back leaves only 60 degrees open at the bottom.
    double start = 5;
    double sweep = 170;
    if (face == Face::Right) {
        start = 25;
        sweep = 225;
    } else if (face == Face::Left) {
        start = -70;
        sweep = 225;
    } else if (face == Face::Back) {
        start = -60;
        sweep = 300;
    }
    const QRectF box(centre.x() - r * 1.04, centre.y() - r * 1.08, r * 2.08, r * 2.08);
    QPainterPath cap;
    cap.arcMoveTo(box, start);
    cap.arcTo(box, start, sweep);
    cap.closeSubpath();
    // A fully transparent colour skips the cap, leaving the skin alone.
    if (helmet.alpha() > 0) {
        QRadialGradient shell(centre - QPointF(r * 0.4, r * 0.55), r * 1.6);
        shell.setColorAt(0, helmet.lighter(170));
        shell.setColorAt(0.35, helmet);
        shell.setColorAt(1, helmet.darker(190));
        p.fillPath(cap, shell);
    }

    if (!goggles)
        return;
    // In profile the lens sits on the side faced: for r = 10 it spans 1 to 10 right of the centre,
    // or 10 to 1 left of it. From behind none is drawn.
    QRectF lens;
    if (face == Face::Front)
        lens = QRectF(centre.x() - r * 0.85, centre.y() - r * 0.3, r * 1.7, r * 0.62);
    else if (face == Face::Back)
        return;
    else
        lens = QRectF(centre.x() + (dir > 0 ? r * 0.1 : -r * 1.0), centre.y() - r * 0.32, r * 0.9, r * 0.58);
    p.setPen(QPen(QColor(25, 25, 30), r * 0.12));
    QLinearGradient mirror(lens.topLeft(), lens.bottomRight());
    mirror.setColorAt(0, QColor(255, 220, 90));
    mirror.setColorAt(0.5, QColor(240, 110, 30));
    mirror.setColorAt(1, QColor(120, 40, 90));
    p.setBrush(mirror);
    p.drawRoundedRect(lens, r * 0.28, r * 0.28);
    p.setPen(QPen(QColor(255, 255, 255, 170), r * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lens.topLeft() + QPointF(lens.width() * 0.2, lens.height() * 0.3),
               lens.topLeft() + QPointF(lens.width() * 0.4, lens.height() * 0.3));
}

void board(QPainter &p, const QPointF &tail, const QPointF &tip, double width, const QColor &colour,
           double tipLift)
{
    const QPointF d = tip - tail;
    const double length = std::hypot(d.x(), d.y());
    const double angle = std::atan2(d.y(), d.x()) * 180 / std::numbers::pi;
    const double up = d.x() >= 0 ? -1 : 1; // keep a lifted tip pointing upwards on the picture
    const double w = width / 2;
    p.save();
    // From here the tail is the origin and x runs along the board, on top of any transform the
    // caller has set; restore undoes both.
    p.translate(tail);
    p.rotate(angle);
    QPainterPath shape;
    shape.moveTo(w, -w);
    shape.lineTo(length * 0.85, -w);
    shape.quadTo(length * 0.97, -w, length, -w + up * tipLift);
    shape.quadTo(length + w * 0.5, up * tipLift * 0.5, length * 0.97, w + up * tipLift * 0.4);
    shape.quadTo(length * 0.9, w, length * 0.85, w);
    shape.lineTo(w, w);
    // Starts at the bottom corner just reached and sweeps clockwise round to the top one, which
    // rounds off the tail.
    shape.arcTo(QRectF(0, -w, 2 * w, 2 * w), 270, -180);
    shape.closeSubpath();
    // The sign of up keeps the bright edge on top when the board points left and its local y axis
    // is turned over.
    QLinearGradient shine(0, up * w, 0, -up * w);
    shine.setColorAt(0, colour.lighter(150));
    shine.setColorAt(0.5, colour);
    shine.setColorAt(1, colour.darker(170));
    p.setPen(QPen(colour.darker(220), std::max(0.8, width * 0.08)));
    p.setBrush(shine);
    p.drawPath(shape);
    p.restore();
}

void hand(QPainter &p, const QPointF &at, double size, const QColor &glove)
{
    QRadialGradient shade(at - QPointF(size * 0.3, size * 0.3), size * 1.2);
    shade.setColorAt(0, glove.lighter(140));
    shade.setColorAt(1, glove.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    // Size is not the diameter: a size of 10 gives a hand 12 across.
    p.drawEllipse(at, size * 0.6, size * 0.6);
}

} // namespace pictures::wq
