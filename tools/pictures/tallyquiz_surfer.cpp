#include "tallyquiz_title.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <initializer_list>

namespace pictures::tallyquiz {
namespace {

const QColor skin(214, 150, 108);
const QColor skinShade(150, 88, 58);
const QColor skinLight(248, 202, 160);
const QColor shorts(206, 44, 38);
const QColor shortsShade(130, 20, 24);

// A limb is a thick round-capped stroke through its joints; the light comes from the mouth of the
// tube at the left, so a thin lighter stroke runs along its upper left side.
void limb(QPainter &p, std::initializer_list<QPointF> joints, double thickness, QColor colour, QColor shade,
          QColor light)
{
    QPainterPath path;
    for (const QPointF &joint : joints) {
        if (path.elementCount() == 0)
            path.moveTo(joint);
        else
            path.lineTo(joint);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(0.6, 0.6));
    p.setPen(QPen(colour, thickness - 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    light.setAlpha(170);
    p.setPen(QPen(light, thickness / 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(-thickness / 4, -thickness / 4));
}

void paintBoard(QPainter &p)
{
    p.save();
    p.translate(150, 156);
    p.rotate(7);
    // Nose to the left, pointed; tail to the right, squared off and rounded.
    QPainterPath board(QPointF(-38, 0));
    board.cubicTo(-26, -5.5, 18, -5, 30, -3.5);
    board.cubicTo(33, -3, 33, 3, 30, 3.5);
    board.cubicTo(18, 5, -26, 5.5, -38, 0);
    QLinearGradient deck(0, -5, 0, 5);
    deck.setColorAt(0, QColor(255, 250, 226));
    deck.setColorAt(0.55, QColor(246, 214, 92));
    deck.setColorAt(1, QColor(160, 120, 40));
    p.setPen(QPen(QColor(90, 70, 30), 0.6));
    p.setBrush(deck);
    p.drawPath(board);
    p.setPen(QPen(QColor(200, 40, 36), 1.3));
    p.drawLine(QPointF(-30, -0.6), QPointF(28, 0.2));
    p.restore();

    // The spray that the tail throws up the face behind the rider.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        // Drops fan out up and back from the tail, thinning with distance.
        const double t = i / 60.0;
        const double spread = 2 + 22 * t;
        const QPointF at(182 + 34 * t + spread * (noise(i * 1.7, 3) - 0.5),
                         156 - 20 * t + spread * (noise(i * 1.3, 9) - 0.5));
        p.setBrush(QColor(255, 255, 255, int(230 - 170 * t)));
        const double r = 2.6 - 1.8 * t;
        p.drawEllipse(at, r, r);
    }
}

void paintBody(QPainter &p)
{
    // Joints of a low crouch: feet on the board, knees bent forward, the back bent over them.
    const QPointF frontFoot(133, 151), backFoot(163, 154);
    const QPointF frontKnee(121, 137), backKnee(149, 142);
    const QPointF hip(146, 129), shoulder(131, 112);
    const QPointF head(124, 104);
    const QColor shortsLight(250, 120, 100);

    limb(p, {backFoot, backKnee}, 7, skin, skinShade, skinLight);
    // The back arm held out behind for balance, trailing toward the wall of the wave.
    limb(p, {shoulder + QPointF(5, 0), QPointF(151, 111), QPointF(165, 103)}, 5, skin, skinShade, skinLight);
    limb(p, {hip, shoulder}, 12, skin, skinShade, skinLight);
    limb(p, {hip, backKnee + QPointF(-2, -3)}, 9.5, shorts, shortsShade, shortsLight);
    limb(p, {frontFoot, frontKnee}, 7, skin, skinShade, skinLight);
    limb(p, {hip + QPointF(-2, 0), frontKnee + QPointF(2, -2)}, 9.5, shorts, shortsShade, shortsLight);
    // The front arm reaching forward, low over the front knee.
    limb(p, {shoulder, QPointF(119, 123), QPointF(106, 126)}, 5, skin, skinShade, skinLight);

    // Head with wet dark hair, turned to look out of the tube.
    QRadialGradient face(head + QPointF(-2, -1), 8, head + QPointF(-3, -2));
    face.setColorAt(0, skinLight);
    face.setColorAt(0.6, skin);
    face.setColorAt(1, skinShade);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(head, 6, 6.5);
    QPainterPath hair(head + QPointF(-6, -2));
    hair.cubicTo(head + QPointF(-6, -9), head + QPointF(6, -10), head + QPointF(6.5, -1));
    hair.cubicTo(head + QPointF(6, 3), head + QPointF(3, 5), head + QPointF(1.5, 3));
    hair.cubicTo(head + QPointF(1, 0), head + QPointF(-3, -3), head + QPointF(-6, -2));
    p.setBrush(QColor(52, 34, 24));
    p.drawPath(hair);
}

} // namespace

void paintSurfer(QPainter &p)
{
    p.save();
    // Drawn a little larger than laid out, about the middle of the board.
    p.translate(150, 156);
    p.scale(1.2, 1.2);
    p.translate(-150, -156);
    // His shadow on the face under the board.
    QRadialGradient shadow(QPointF(152, 162), 30);
    shadow.setColorAt(0, QColor(0, 40, 50, 110));
    shadow.setColorAt(1, QColor(0, 40, 50, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(152, 162), 34, 7);
    paintBoard(p);
    paintBody(p);
    p.restore();
}

} // namespace pictures::tallyquiz
