#include "wordquiz_paint.h"
#include "wordquiz_scenes.h"

#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace pictures::wq {
namespace {

constexpr double pi = std::numbers::pi;

const QColor skinTone(232, 180, 140);

// A jumper seen from below, belly down, head towards -y of the frame; the hips at the frame's origin.
// Draws all but the arms, which the caller lays out so that they can link with other jumpers.
void jumperBody(QPainter &p, const QTransform &frame, const QColor &suit, const QColor &helmet)
{
    p.save();
    p.setTransform(frame, true);
    for (const double side : {-1.0, 1.0}) {
        limb(p, {{side * 10, 14}, {side * 34, 52}, {side * 30, 88}}, 18, suit);
        limb(p, {{side * 30, 86}, {side * 30, 94}}, 14, QColor(35, 35, 40)); // shoes
    }
    torso(p, {0, -40}, {0, 16}, 42, 34, suit);
    // The harness: chest strap and leg straps of the parachute rig on the jumper's back.
    p.setPen(QPen(QColor(30, 30, 35), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-16, -20), QPointF(16, -20));
    p.drawLine(QPointF(-17, -36), QPointF(-12, 12));
    p.drawLine(QPointF(17, -36), QPointF(12, 12));
    p.drawLine(QPointF(-14, 12), QPointF(-4, 26));
    p.drawLine(QPointF(14, 12), QPointF(4, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(-26, -44, 6, 50), 3, 3); // edges of the container showing beside the body
    p.drawRoundedRect(QRectF(20, -44, 6, 50), 3, 3);
    head(p, {0, -56}, 13, Face::Front, skinTone, helmet, true);
    p.restore();
}

void arm(QPainter &p, const QPointF &shoulder, const QPointF &elbow, const QPointF &grip, const QColor &suit,
         double scale)
{
    limb(p, {shoulder, elbow, grip}, 13 * scale, suit);
    hand(p, grip, 10 * scale, QColor(40, 40, 45));
}

void aircraft(QPainter &p, double cx)
{
    const QColor paint(236, 238, 242);
    // Wing seen from below, the fuselage across it, the tail further back.
    QPainterPath wing;
    wing.moveTo(cx - 270, 62);
    wing.lineTo(cx + 270, 62);
    wing.quadTo(cx + 285, 78, cx + 268, 96);
    wing.lineTo(cx - 268, 96);
    wing.quadTo(cx - 285, 78, cx - 270, 62);
    fillPath(p, wing, {0, 62}, {0, 96}, {{0, paint.darker(115)}, {0.4, paint}, {1, paint.darker(150)}});
    for (const double side : {-1.0, 1.0}) {
        p.fillRect(QRectF(cx + side * 230 - 10, 62, 20, 34), QColor(200, 30, 35));
        p.setPen(QPen(QColor(120, 125, 135), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx + side * 22, 118), QPointF(cx + side * 140, 92)); // wing struts
        p.setPen(QPen(QColor(60, 60, 65), 3));
        p.drawLine(QPointF(cx + side * 20, 112), QPointF(cx + side * 46, 124)); // main gear leg
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 25, 28));
        p.drawEllipse(QPointF(cx + side * 48, 126), 7, 13);
    }
    QPainterPath tail;
    tail.moveTo(cx - 80, 182);
    tail.lineTo(cx + 80, 182);
    tail.lineTo(cx + 72, 204);
    tail.lineTo(cx - 72, 204);
    tail.closeSubpath();
    fillPath(p, tail, {0, 182}, {0, 204}, {{0, paint}, {1, paint.darker(140)}});
    QPainterPath body;
    body.moveTo(cx, 12);
    body.cubicTo(cx + 36, 14, cx + 34, 80, cx + 30, 120);
    body.cubicTo(cx + 20, 170, cx + 10, 200, cx + 6, 212);
    body.lineTo(cx - 6, 212);
    body.cubicTo(cx - 10, 200, cx - 20, 170, cx - 30, 120);
    body.cubicTo(cx - 34, 80, cx - 36, 14, cx, 12);
    fillPath(p, body, {cx - 34, 0}, {cx + 34, 0},
             {{0, paint.darker(150)}, {0.35, paint.lighter(105)}, {1, paint.darker(170)}});
    p.fillRect(QRectF(cx - 28, 128, 56, 6), QColor(200, 30, 35));
    p.setPen(QPen(QColor(60, 60, 65), 3));
    p.drawLine(QPointF(cx, 30), QPointF(cx, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 28));
    p.drawEllipse(QPointF(cx, 46), 5, 9);
    // The propeller, a blur of a disc seen nearly edge on.
    p.setBrush(QColor(60, 60, 70, 90));
    p.drawEllipse(QPointF(cx, 12), 70, 9);
    p.setPen(QPen(QColor(40, 40, 45, 200), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 62, 14), QPointF(cx + 62, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 30, 35));
    p.drawEllipse(QPointF(cx, 12), 8, 7);
}

} // namespace

QImage skydivers()
{
    QImage image = canvas(800, 539);
    QPainter p(&image);
    smooth(p);
    QRandomGenerator rng(3);
    fillVertical(p, image.rect(), {{0, QColor(40, 110, 205)}, {1, QColor(125, 185, 240)}});
    cloud(p, {100, 470}, 40, rng);
    cloud(p, {720, 140}, 30, rng);
    aircraft(p, 400);

    // Four jumpers hold on to one another in a ring, heads in, just under the aircraft.
    const QPointF centre(392, 350);
    const double scale = 0.88;
    const QColor suits[] = {QColor(220, 30, 40), QColor(250, 200, 0), QColor(30, 160, 70),
                            QColor(250, 120, 20)};
    const QColor helmets[] = {QColor(250, 250, 250), QColor(30, 30, 35), QColor(250, 250, 250),
                              QColor(40, 80, 200)};
    QTransform frames[4];
    for (int i = 0; i < 4; ++i) {
        frames[i].translate(centre.x(), centre.y());
        frames[i].rotate(45 + 90 * i);
        frames[i].scale(scale, scale);
        frames[i].translate(0, 118);
    }
    for (int i = 0; i < 4; ++i)
        jumperBody(p, frames[i], suits[i], helmets[i]);
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        // Each jumper's left hand grips the right wrist of the next one round the ring.
        const QPointF from = frames[i].map(QPointF(18, -36));
        const QPointF to = frames[next].map(QPointF(-18, -36));
        const QPointF middle = (from + to) / 2;
        const QPointF out = (middle - centre) / QLineF(centre, middle).length();
        const QPointF grip = middle + out * 12;
        arm(p, from, (from + grip) / 2 + out * 16, grip - (grip - from) * 0.06, suits[i], scale);
        arm(p, to, (to + grip) / 2 + out * 16, grip + (to - grip) * 0.06, suits[next], scale);
    }

    // One more jumper, off on its own below the others, arms spread in the same belly-down arch.
    QTransform alone;
    alone.translate(690, 420);
    alone.rotate(-25);
    alone.scale(0.62, 0.62);
    jumperBody(p, alone, QColor(60, 60, 200), QColor(250, 250, 250));
    for (const double side : {-1.0, 1.0}) {
        const QPointF shoulder = alone.map(QPointF(side * 18, -36));
        arm(p, shoulder, alone.map(QPointF(side * 48, -44)), alone.map(QPointF(side * 52, -78)),
            QColor(60, 60, 200), 0.62);
    }
    return image;
}

QImage rockClimber()
{
    QImage image = canvas(225, 300);
    QPainter p(&image);
    smooth(p);
    QRandomGenerator rng(61);
    fillVertical(p, image.rect(), {{0, QColor(60, 120, 210)}, {1, QColor(170, 210, 240)}});
    // The face, its edge against the sky on the right, broken into sunlit and shaded slabs.
    QPainterPath face;
    face.moveTo(0, 0);
    face.lineTo(182, 0);
    face.lineTo(196, 90);
    face.lineTo(188, 170);
    face.lineTo(208, 300);
    face.lineTo(0, 300);
    face.closeSubpath();
    fillPath(p, face, {0, 0}, {200, 300},
             {{0, QColor(196, 170, 140)}, {0.5, QColor(160, 130, 105)}, {1, QColor(115, 92, 78)}});
    p.save();
    p.setClipPath(face);
    for (int i = 0; i < 26; ++i) {
        const QPointF at(rng.generateDouble() * 220, rng.generateDouble() * 300);
        QPolygonF slab;
        for (int corner = 0; corner < 5; ++corner) {
            const double a = corner * 2 * pi / 5 + rng.generateDouble() * 0.8;
            const double r = 14 + rng.generateDouble() * 26;
            slab << at + QPointF(std::cos(a) * r, std::sin(a) * r * 0.7);
        }
        const bool lit = rng.bounded(2) == 0;
        p.setPen(Qt::NoPen);
        p.setBrush(lit ? QColor(225, 200, 170, 70) : QColor(70, 50, 40, 70));
        p.drawPolygon(slab);
    }
    p.setPen(QPen(QColor(60, 42, 35, 200), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < 6; ++i) {
        QPointF at(rng.generateDouble() * 190, rng.generateDouble() * 300);
        QPainterPath crack;
        crack.moveTo(at);
        for (int step = 0; step < 6; ++step) {
            at += QPointF(rng.generateDouble() * 14 - 7, 10 + rng.generateDouble() * 10);
            crack.lineTo(at);
        }
        p.drawPath(crack);
    }
    p.restore();
    // Holds where the hands and feet are.
    for (const QPointF &hold : {QPointF(148, 66), QPointF(60, 134), QPointF(142, 210), QPointF(96, 256)}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 70, 60));
        p.drawEllipse(hold + QPointF(1, 4), 9, 5);
        p.setBrush(QColor(215, 190, 160));
        p.drawEllipse(hold, 8, 4);
    }

    // The rope runs up from the harness through a clip on the bolt above and back down to the belayer.
    const QPointF tieIn(116, 176);
    const QPointF bolt(128, 24);
    p.setPen(QPen(QColor(120, 130, 140), 3));
    p.drawLine(bolt, bolt + QPointF(0, 14));
    p.setPen(QPen(QColor(30, 90, 220), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath lead;
    lead.moveTo(tieIn);
    lead.quadTo(126, 110, bolt.x() + 1, bolt.y() + 14);
    p.drawPath(lead);
    p.setPen(QPen(QColor(240, 90, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath down;
    down.moveTo(bolt.x() - 1, bolt.y() + 14);
    down.cubicTo(100, 120, 60, 220, 44, 300);
    p.drawPath(down);

    // The climber, seen from behind: one hand high on a hold, one foot stepped up.
    const QColor shirt(220, 40, 40);
    const QColor trousers(60, 70, 90);
    limb(p, {{106, 176}, {94, 214}, {96, 252}}, 14, trousers);
    limb(p, {{122, 174}, {150, 172}, {142, 206}}, 14, trousers);
    limb(p, {{96, 253}, {100, 256}}, 11, QColor(40, 40, 40));
    limb(p, {{142, 207}, {146, 210}}, 11, QColor(40, 40, 40));
    torso(p, {108, 120}, {114, 174}, 34, 28, shirt);
    p.setPen(QPen(QColor(250, 210, 0), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(100, 170), QPointF(128, 172)); // harness waist belt
    p.setBrush(QColor(240, 240, 240));
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.drawEllipse(QPointF(112, 186), 7, 8); // chalk bag
    limb(p, {{122, 124}, {144, 100}, {148, 68}}, 10, skinTone);
    limb(p, {{94, 126}, {74, 140}, {62, 132}}, 10, skinTone);
    limb(p, {{122, 124}, {132, 112}}, 11, shirt);
    limb(p, {{94, 126}, {84, 132}}, 11, shirt);
    hand(p, {148, 66}, 9, skinTone);
    hand(p, {61, 132}, 9, skinTone);
    head(p, {108, 104}, 11, Face::Back, skinTone, QColor(250, 250, 250), false);
    return image;
}

QImage stairSkateboarder()
{
    QImage image = canvas(289, 300);
    QPainter p(&image);
    smooth(p);
    QRandomGenerator rng(62);
    fillVertical(p, image.rect(), {{0, QColor(60, 130, 215)}, {0.6, QColor(190, 220, 245)}});
    cloud(p, {220, 40}, 18, rng);
    // Trees of a park far behind.
    for (int i = 0; i < 14; ++i) {
        const double x = i * 22.0 + rng.bounded(10);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60 + rng.bounded(30), 120 + rng.bounded(30), 60));
        p.drawEllipse(QPointF(x, 160 + rng.bounded(10)), 18, 24);
    }

    // A flight of stone steps going down to the right: sunlit treads, shaded risers, a side wall.
    const double stepWidth = 34;
    const double stepHeight = 16;
    QPainterPath side;
    side.moveTo(0, 300);
    for (int k = 0; k < 9; ++k) {
        const double x = k * stepWidth - 10;
        const double y = 170 + k * stepHeight;
        side.lineTo(x, y);
        side.lineTo(x + stepWidth, y);
    }
    side.lineTo(300, 300);
    side.closeSubpath();
    for (int k = 0; k < 9; ++k) {
        const double x = k * stepWidth - 10;
        const double y = 170 + k * stepHeight;
        QPolygonF tread;
        tread << QPointF(x, y) << QPointF(x + stepWidth, y) << QPointF(x + stepWidth + 20, y - 14)
              << QPointF(x + 20, y - 14);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(222, 214, 198));
        p.drawPolygon(tread);
        p.setBrush(QColor(150, 140, 128));
        p.drawPolygon(QPolygonF() << QPointF(x + stepWidth, y) << QPointF(x + stepWidth + 20, y - 14)
                                  << QPointF(x + stepWidth + 20, y + 2) << QPointF(x + stepWidth, y + 16));
    }
    fillPath(p, side, {0, 170}, {200, 300}, {{0, QColor(185, 175, 160)}, {1, QColor(120, 110, 100)}});
    // Joints between the stone blocks of the wall.
    p.save();
    p.setClipPath(side);
    p.setPen(QPen(QColor(100, 90, 80, 140), 1));
    for (int k = 0; k < 9; ++k) {
        const double y = 170 + k * stepHeight;
        p.drawLine(QPointF(k * stepWidth - 10, y + stepHeight), QPointF(300, y + stepHeight));
        for (double x = k * stepWidth + (k % 2) * 17; x < 300; x += stepWidth)
            p.drawLine(QPointF(x, y + stepHeight), QPointF(x, y + 2 * stepHeight));
    }
    p.restore();
    // Its shadow on the steps, far below the board.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 50, 40, 90));
    p.drawEllipse(QPointF(165, 228), 34, 5);

    // Airborne over the steps: knees up, arms out, the board stuck to the feet.
    const QColor shirt(40, 170, 90);
    const QColor jeans(40, 70, 140);
    QTransform frame;
    frame.translate(150, 110);
    frame.rotate(-8);
    p.save();
    p.setTransform(frame, true);
    limb(p, {{-4, -42}, {-26, -54}, {-46, -74}}, 9, skinTone.darker(108));
    board(p, {-46, 30}, {48, 30}, 8, QColor(200, 40, 40), 4);
    for (const double x : {-28.0, 28.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 240, 220));
        p.drawEllipse(QPointF(x - 5, 38), 4, 4);
        p.drawEllipse(QPointF(x + 5, 38), 4, 4);
        p.setBrush(QColor(110, 110, 115));
        p.drawRect(QRectF(x - 7, 33, 14, 3));
    }
    limb(p, {{-4, 0}, {-2, -2}, {-22, 24}}, 13, jeans.darker(115));
    limb(p, {{6, 0}, {32, -6}, {26, 24}}, 13, jeans);
    limb(p, {{-24, 25}, {-16, 25}}, 9, QColor(250, 250, 250));
    limb(p, {{24, 25}, {32, 25}}, 9, QColor(250, 250, 250));
    torso(p, {6, -46}, {2, 0}, 30, 26, shirt);
    limb(p, {{10, -42}, {34, -30}, {56, -38}}, 9, skinTone);
    limb(p, {{10, -42}, {20, -36}}, 10, shirt);
    head(p, {12, -60}, 11, Face::Right, skinTone, QColor(30, 30, 35), false);
    p.restore();
    return image;
}

} // namespace pictures::wq
