#include "wordquiz_paint.h"
#include "wordquiz_scenes.h"

#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace pictures::wq {
namespace {

constexpr double pi = std::numbers::pi;

const QColor skinTone(226, 170, 130);
const QColor wetsuit(28, 30, 38);

// A distant shore of hills or woods along the horizon, mirrored faintly in the water below it.
void shore(QPainter &p, double width, double horizon, double height, const QColor &colour,
           QRandomGenerator &rng, double bumpiness)
{
    QPainterPath land;
    land.moveTo(0, horizon);
    for (double x = 0; x <= width + 12; x += 6) {
        const double y =
            horizon - height * (0.6 + 0.4 * std::sin(x / width * 5 + 1.3)) - bumpiness * rng.generateDouble();
        land.lineTo(x, y);
    }
    land.lineTo(width + 12, horizon);
    land.closeSubpath();
    fillPath(p, land, {0, horizon - height * 1.4}, {0, horizon},
             {{0, colour.lighter(130)}, {1, colour.darker(140)}});
    QTransform mirror;
    mirror.translate(0, 2 * horizon);
    mirror.scale(1, -1);
    p.fillPath(mirror.map(land), QColor(colour.red(), colour.green(), colour.blue(), 60));
}

// A water-skier, facing left, as in a side view; `feet` is where the boots stand on the ski, lean in degrees.
// Returns where the hands hold the handle, for the tow rope.
QPointF waterSkier(QPainter &p, const QPointF &feet, double scale, double lean, const QColor &vest)
{
    QTransform frame;
    frame.translate(feet.x(), feet.y());
    frame.rotate(lean);
    frame.scale(scale, scale);
    p.save();
    p.setTransform(frame, true);
    limb(p, {{10, -78}, {-6, -40}, {14, 0}}, 17, wetsuit.lighter(110)); // back leg
    limb(p, {{2, -80}, {-28, -42}, {-12, 0}}, 18, wetsuit);             // front leg
    torso(p, {-6, -140}, {6, -78}, 42, 34, vest);
    p.setPen(QPen(QColor(30, 30, 30, 160), 2.5));
    p.drawLine(QPointF(-24, -112), QPointF(18, -106)); // vest buckle straps
    p.drawLine(QPointF(-22, -96), QPointF(16, -92));
    limb(p, {{-4, -134}, {-40, -116}, {-72, -106}}, 13, wetsuit);
    hand(p, {-73, -106}, 12, skinTone);
    limb(p, QPointF(-6, -140), QPointF(-8, -150), 12, skinTone);
    head(p, {-12, -164}, 14, Face::Left, skinTone, QColor(60, 35, 20), false);
    p.setPen(QPen(QColor(20, 20, 20), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-76, -118), QPointF(-72, -94)); // the handle bar
    p.restore();
    return frame.map(QPointF(-74, -106));
}

void rope(QPainter &p, const QPointF &from, const QPointF &to)
{
    p.setPen(QPen(QColor(245, 235, 200), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

// White foam on the water: a broad smear of soft blobs along a line.
void foam(QPainter &p, const QPointF &from, const QPointF &to, double size, int count, QRandomGenerator &rng)
{
    for (int i = 0; i < count; ++i) {
        const double t = rng.generateDouble();
        const QPointF at = from + (to - from) * t;
        spray(p, at, 0, 2 * pi, size, 2, size * (1.2 - 0.6 * t), rng);
    }
}

} // namespace

QImage turningWaterSkier()
{
    QImage image = canvas(600, 493);
    QPainter p(&image);
    smooth(p);
    QRandomGenerator rng(11);
    fillVertical(p, {0, 0, 600, 80}, {{0, QColor(110, 165, 225)}, {1, QColor(210, 230, 245)}});
    shore(p, 600, 80, 18, QColor(70, 110, 80), rng, 2);
    water(p, {0, 80, 600, 413}, QColor(70, 130, 170), QColor(10, 60, 105), rng);

    // The wake of the turn sweeps in from the right, and the ski throws a wall of spray up behind the skier.
    foam(p, {600, 350}, {340, 392}, 14, 120, rng);
    const QPointF feet(300, 392);
    QPainterPath fan;
    fan.moveTo(feet + QPointF(30, 0));
    fan.cubicTo(QPointF(360, 220), QPointF(460, 110), QPointF(560, 90));
    fan.cubicTo(QPointF(600, 160), QPointF(600, 300), QPointF(560, 380));
    fan.closeSubpath();
    QRadialGradient veil(feet, 300);
    veil.setColorAt(0, QColor(255, 255, 255, 200));
    veil.setColorAt(0.6, QColor(235, 245, 255, 120));
    veil.setColorAt(1, QColor(235, 245, 255, 0));
    p.fillPath(fan, veil);
    spray(p, feet + QPointF(30, -4), -0.75, 1.2, 300, 1400, 9, rng);
    spray(p, feet + QPointF(30, -4), -0.35, 0.5, 200, 400, 5, rng, QColor(200, 225, 245));

    board(p, {372, 398}, {226, 386}, 12, QColor(230, 200, 20), 5);
    const QPointF grip = waterSkier(p, feet, 1.25, 34, QColor(235, 70, 20));
    rope(p, grip, {0, 205});
    foam(p, {240, 392}, {350, 398}, 10, 40, rng);
    return image;
}

QImage towedWaterSkier()
{
    QImage image = canvas(275, 300);
    QPainter p(&image);
    smooth(p);
    QRandomGenerator rng(52);
    fillVertical(p, {0, 0, 275, 120}, {{0, QColor(90, 150, 220)}, {1, QColor(200, 225, 245)}});
    water(p, {0, 118, 275, 182}, QColor(60, 110, 120), QColor(20, 70, 110), rng);
    // Two rows of woods: paler, bluer ones far off, darker ones on the near shore.
    shore(p, 275, 104, 22, QColor(95, 135, 110), rng, 4);
    QPainterPath bank;
    bank.moveTo(0, 120);
    for (double x = 0; x <= 285; x += 7) {
        const double top = 88 + 10 * std::sin(x / 23) + 8 * rng.generateDouble();
        bank.lineTo(x, top);
        bank.quadTo(x + 3.5, top - 6, x + 7, top + 2);
    }
    bank.lineTo(285, 120);
    bank.closeSubpath();
    fillPath(p, bank, {0, 80}, {0, 120}, {{0, QColor(50, 110, 45)}, {1, QColor(20, 55, 25)}});
    p.fillRect(QRectF(0, 118, 275, 4), QColor(40, 60, 40, 120));
    for (int i = 0; i < 30; ++i) {
        const double x = rng.generateDouble() * 275;
        p.setPen(QPen(QColor(130, 170, 90, 120), 2));
        p.drawLine(QPointF(x, 98 + rng.bounded(14)), QPointF(x + 3, 92 + rng.bounded(10)));
    }

    // Towed along to the left on two skis, leaning back against the rope, a spray of wake from the tails.
    foam(p, {275, 232}, {150, 250}, 9, 50, rng);
    spray(p, {165, 248}, -0.9, 0.8, 80, 180, 6, rng);
    const QPointF feet(135, 250);
    board(p, {178, 252}, {78, 246}, 6, QColor(220, 40, 30), 5);
    board(p, {186, 258}, {86, 254}, 6, QColor(220, 40, 30), 5);
    const QPointF grip = waterSkier(p, feet, 0.78, 12, QColor(250, 200, 20));
    rope(p, grip, {0, 168});
    foam(p, {80, 254}, {180, 258}, 5, 40, rng);
    return image;
}

QImage jetSkiRider()
{
    QImage image = canvas(250, 302);
    QPainter p(&image);
    smooth(p);
    QRandomGenerator rng(4);
    fillVertical(p, {0, 0, 250, 92}, {{0, QColor(70, 140, 220)}, {1, QColor(200, 225, 245)}});
    cloud(p, {60, 40}, 14, rng);
    shore(p, 250, 92, 8, QColor(90, 120, 130), rng, 1);
    water(p, {0, 92, 250, 210}, QColor(60, 140, 185), QColor(10, 80, 130), rng);

    // Head on, the craft throws its bow wave out to both sides.
    const double cx = 125;
    for (const double side : {-1.0, 1.0}) {
        spray(p, {cx + side * 48, 246}, side > 0 ? -0.35 : pi + 0.35, 0.9, 95, 260, 7, rng);
        foam(p, {cx + side * 20, 262}, {cx + side * 125, 252}, 8, 40, rng);
    }

    // The rider sits behind the handlebars: legs beside the hull, arms out to the grips.
    const QColor hair(95, 55, 25);
    const QColor vest(235, 40, 120);
    p.setPen(Qt::NoPen);
    p.setBrush(hair.darker(120));
    p.drawRoundedRect(QRectF(cx - 17, 90, 34, 46), 14, 14); // long hair behind the shoulders
    limb(p, {{cx - 20, 186}, {cx - 38, 196}, {cx - 42, 224}}, 15, wetsuit);
    limb(p, {{cx + 20, 186}, {cx + 38, 196}, {cx + 42, 224}}, 15, wetsuit);
    torso(p, {cx, 120}, {cx, 184}, 50, 38, vest);
    limb(p, QPointF(cx - 12, 150), QPointF(cx + 12, 150), 3, QColor(30, 30, 30));
    limb(p, {{cx - 21, 124}, {cx - 34, 152}, {cx - 40, 174}}, 11, skinTone);
    limb(p, {{cx + 21, 124}, {cx + 34, 152}, {cx + 40, 174}}, 11, skinTone);
    limb(p, QPointF(cx, 118), QPointF(cx, 110), 10, skinTone);
    head(p, {cx, 100}, 13, Face::Front, skinTone, QColor(0, 0, 0, 0), true);
    QPainterPath fringe;
    fringe.moveTo(cx - 13, 104);
    fringe.cubicTo(cx - 16, 80, cx + 16, 80, cx + 13, 104);
    fringe.quadTo(cx + 8, 90, cx - 2, 92);
    fringe.quadTo(cx - 9, 94, cx - 13, 104);
    fillPath(p, fringe, {cx, 84}, {cx, 104}, {{0, hair.lighter(140)}, {1, hair}});

    // The hull: a wide V nose, a white deck and a dark cowl with the handlebars.
    QPainterPath hull;
    hull.moveTo(cx - 70, 206);
    hull.quadTo(cx - 74, 236, cx - 30, 254);
    hull.quadTo(cx, 266, cx + 30, 254);
    hull.quadTo(cx + 74, 236, cx + 70, 206);
    hull.quadTo(cx, 196, cx - 70, 206);
    fillPath(p, hull, {cx - 70, 0}, {cx + 70, 0},
             {{0, QColor(200, 205, 215)}, {0.35, QColor(250, 250, 252)}, {1, QColor(140, 150, 165)}});
    QPainterPath stripe;
    stripe.moveTo(cx - 66, 222);
    stripe.quadTo(cx, 240, cx + 66, 222);
    stripe.lineTo(cx + 60, 234);
    stripe.quadTo(cx, 252, cx - 60, 234);
    stripe.closeSubpath();
    p.fillPath(stripe, QColor(20, 110, 200));
    QPainterPath cowl;
    cowl.moveTo(cx - 34, 208);
    cowl.quadTo(cx - 30, 178, cx, 176);
    cowl.quadTo(cx + 30, 178, cx + 34, 208);
    cowl.quadTo(cx, 214, cx - 34, 208);
    fillPath(p, cowl, {cx, 176}, {cx, 212}, {{0, QColor(90, 95, 110)}, {1, QColor(25, 28, 35)}});
    limb(p, QPointF(cx - 46, 176), QPointF(cx + 46, 176), 5, QColor(40, 40, 45));
    hand(p, {cx - 41, 176}, 10, skinTone);
    hand(p, {cx + 41, 176}, 10, skinTone);
    foam(p, {cx - 60, 258}, {cx + 60, 258}, 7, 60, rng);
    return image;
}

QImage tubeSurfer()
{
    QImage image = canvas(281, 300);
    QPainter p(&image);
    smooth(p);
    QRandomGenerator rng(63);
    fillVertical(p, image.rect(), {{0, QColor(120, 180, 230)}, {0.4, QColor(200, 225, 240)}});

    // The wave rises from the right, its lip arching over to the left and pouring down into the sea.
    QPainterPath wave;
    wave.moveTo(0, 300);
    wave.lineTo(0, 120);
    wave.cubicTo(10, 50, 90, 8, 170, 22);
    wave.cubicTo(220, 30, 250, 110, 281, 165);
    wave.lineTo(281, 300);
    wave.closeSubpath();
    fillPath(p, wave, {0, 20}, {0, 300},
             {{0, QColor(120, 210, 200)}, {0.35, QColor(30, 150, 160)}, {1, QColor(10, 60, 100)}});
    spray(p, {205, 36}, -0.3, 1.0, 45, 90, 5, rng); // the crest feathering along the shoulder

    // The hollow under the lip: darkest deep inside on the left, opening out onto the face to the right.
    QPainterPath tube;
    tube.moveTo(38, 262);
    tube.cubicTo(28, 150, 90, 64, 170, 70);
    tube.cubicTo(220, 74, 250, 130, 281, 190);
    tube.lineTo(281, 262);
    tube.closeSubpath();
    QRadialGradient hollow(QPointF(80, 180), 200);
    hollow.setColorAt(0, QColor(15, 60, 85));
    hollow.setColorAt(0.45, QColor(25, 105, 125, 230));
    hollow.setColorAt(1, QColor(30, 140, 155, 0));
    p.fillPath(tube, hollow);
    // Bands of light following the curve of the face.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        const double r = 120 + i * 16;
        p.setPen(QPen(QColor(170, 235, 225, 28), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(150 - r, 200 - r * 0.9, 2 * r, 1.8 * r), 20 * 16, 50 * 16);
    }

    // The curtain falling from the lip on the left, and the white water where it lands.
    QPainterPath curtain;
    curtain.moveTo(0, 120);
    curtain.cubicTo(10, 50, 90, 8, 170, 22);
    curtain.cubicTo(120, 30, 58, 70, 40, 150);
    curtain.cubicTo(34, 200, 40, 240, 46, 270);
    curtain.lineTo(0, 270);
    curtain.closeSubpath();
    fillPath(
        p, curtain, {0, 0}, {60, 0},
        {{0, QColor(40, 140, 150, 230)}, {0.8, QColor(150, 225, 215, 210)}, {1, QColor(220, 250, 245, 230)}});
    spray(p, {150, 26}, pi * 0.95, 0.5, 150, 260, 6, rng);
    spray(p, {40, 265}, -pi / 2, pi, 60, 200, 10, rng);
    fillVertical(p, {0, 262, 281, 38}, {{0, QColor(40, 130, 150)}, {1, QColor(15, 70, 105)}});
    foam(p, {0, 268}, {281, 272}, 8, 90, rng);

    // The surfer rides low in the pocket, crouched, a hand trailing along the wave face.
    const QColor shorts(240, 120, 20);
    board(p, {86, 258}, {210, 248}, 11, QColor(250, 250, 240), 5);
    limb(p, {{140, 212}, {116, 226}, {118, 252}}, 13, skinTone.darker(110));
    limb(p, {{146, 214}, {174, 218}, {168, 250}}, 14, skinTone);
    limb(p, {{140, 212}, {118, 224}}, 14, shorts.darker(115));
    limb(p, {{146, 214}, {170, 218}}, 15, shorts);
    torso(p, {156, 172}, {143, 214}, 30, 24, QColor(20, 25, 35));
    limb(p, {{153, 176}, {128, 190}, {108, 206}}, 9, QColor(20, 25, 35));
    hand(p, {106, 208}, 9, skinTone);
    limb(p, {{160, 176}, {184, 182}, {204, 176}}, 9, QColor(20, 25, 35));
    hand(p, {206, 176}, 9, skinTone);
    head(p, {166, 158}, 11, Face::Right, skinTone, QColor(50, 30, 15), false);
    spray(p, {205, 252}, -0.3, 0.8, 40, 60, 5, rng);
    return image;
}

} // namespace pictures::wq
