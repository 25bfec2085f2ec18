/*
 * Paints the four winter pictures of the quiz, each on a canvas of its own fixed size. A picture
 * is built from back to front: sky, then mountains, cloud or snow, then the figure limb by limb,
 * with spray before or after it depending on what it should hide, so moving a call changes what
 * covers what. Each picture seeds one generator with a constant and hands it by reference to the
 * helpers. The picture therefore comes out the same on each run, but an added or removed random
 * draw changes the scatter of everything painted after it.
 */
#include "wordquiz_paint.h"
#include "wordquiz_scenes.h"

#include <QFont>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <numbers>

namespace pictures::wq {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr double pi = std::numbers::pi;

const QColor skinTone(236, 188, 150);

// A snow field under the line from (0, leftTop) to (width, rightTop), shaded from sunlit to blue.
void snowField(QPainter &p, double width, double height, double leftTop, double rightTop,
               QRandomGenerator &rng)
{
    // The control points lie 6 above the left end and 6 below the right one, which bends the edge
    // into a slight S. For the title picture it runs from (0, 232) by way of (195.3, 226) and
    // (362.7, 202) to (558, 196).
    QPainterPath field;
    field.moveTo(0, leftTop);
    field.cubicTo(width * 0.35, leftTop - 6, width * 0.65, rightTop + 6, width, rightTop);
    field.lineTo(width, height);
    field.lineTo(0, height);
    field.closeSubpath();
    fillPath(p, field, {0, std::min(leftTop, rightTop)}, {width * 0.4, height},
             {{0, QColor(250, 252, 255)}, {0.55, QColor(226, 236, 250)}, {1, QColor(170, 192, 225)}});
    // Drifts and bumps: a soft blue shadow under each, a white crest over it.
    p.save();
    // Bumps are scattered from the higher end of the edge downwards, so some fall above the
    // slanting snow line, and the clip cuts these off. It has to be undone by the restore below,
    // or later painting would be clipped too.
    p.setClipPath(field);
    p.setPen(Qt::NoPen);
    // The number follows the picture's area to keep the density alike: 558 x 388 gives 83 bumps,
    // 350 x 246 gives 33.
    const int bumps = int(width * height / 2600);
    for (int i = 0; i < bumps; ++i) {
        const double t = rng.generateDouble();
        const double y = std::min(leftTop, rightTop) + t * (height - std::min(leftTop, rightTop));
        const double x = rng.generateDouble() * width;
        // Here t also stands for nearness: at the top of the field w lies between 4.8 and 12.8, at
        // the bottom between 28.8 and 76.8, so the slope seems to come towards the viewer.
        const double w = (8 + 40 * t) * (0.6 + rng.generateDouble());
        p.setBrush(QColor(150, 175, 215, 45));
        p.drawEllipse(QPointF(x + w * 0.1, y + w * 0.06), w * 1.4, w * 0.16);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(QPointF(x, y), w * 1.2, w * 0.12);
    }
    p.restore();
}

// A billow of powder: shaded blobs under sunlit ones, thrown from `from` towards `angle`.
void powder(QPainter &p, const QPointF &from, double angle, double spread, double reach, int count,
            double size, QRandomGenerator &rng)
{
    // The shaded pass is half as many blobs, a tenth larger and shifted down and right by 0.3 of
    // their size, so that it still shows around the bright pass painted over it.
    spray(p, from + QPointF(size * 0.3, size * 0.3), angle, spread, reach, count / 2, size * 1.1, rng,
          QColor(160, 185, 225));
    spray(p, from, angle, spread, reach, count, size, rng);
}

// The basket is a short, nearly level bar nine tenths of the way down, whatever the slant of the
// pole: from (214, 238) to (168, 338) it sits at (172.6, 328).
void pole(QPainter &p, const QPointF &grip, const QPointF &point)
{
    p.setPen(QPen(QColor(60, 60, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(grip, point);
    const QPointF basket = grip + (point - grip) * 0.9;
    p.setPen(QPen(QColor(30, 30, 30), 1.6));
    p.drawLine(basket - QPointF(5, 1), basket + QPointF(5, 1));
}

void title(QPainter &p, double width)
{
    // Qt substitutes another font if this one is not installed; the title stays centred even then,
    // because its place is worked out from the measured outline.
    QFont font(u"Liberation Serif"_s);
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(58);
    QPainterPath text;
    text.addText(0, 0, font, u"Sensations fortes"_s);
    const QRectF box = text.boundingRect();
    // The outline's box need not start at the origin, as text is laid out from its baseline, so
    // the box's own left and top are subtracted. The top of the letters lands at 14.
    text.translate((width - box.width()) / 2 - box.left(), 14 - box.top());
    p.setPen(Qt::NoPen);
    p.fillPath(text.translated(3, 3), QColor(0, 0, 30, 150));
    // The outline is stroked before the red fill, which then hides its inner half and leaves a rim
    // about 1.6 wide.
    p.setPen(QPen(QColor(255, 240, 225), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    // Measured again after the move, so that the gradient spans the letters where they now stand.
    const QRectF bounds = text.boundingRect();
    fillPath(p, text, bounds.topLeft(), bounds.bottomLeft(),
             {{0, QColor(255, 70, 50)}, {0.5, QColor(225, 15, 20)}, {1, QColor(150, 0, 10)}});
}

// A snowboarder in the air, facing right, crouched and grabbing the board; `at` is the hips.
void snowboarder(QPainter &p, const QPointF &at, double scale, double tilt, const QColor &jacket,
                 const QColor &trousers, const QColor &deck)
{
    p.save();
    // Points below are relative to the hips and are scaled first, then rotated, then moved. With
    // the red rider's hips at (136, 140), scale 1.15 and tilt -24, the neck at (8, -36) ends up
    // near (127.6, 98.4).
    p.translate(at);
    p.rotate(tilt);
    p.scale(scale, scale);
    limb(p, {{-12, -34}, {-28, -50}, {-44, -66}}, 9, jacket.darker(115)); // far arm, flung back
    hand(p, {-45, -67}, 8, QColor(40, 40, 40));
    limb(p, {{-2, 2}, {24, -4}, {-14, 42}}, 12, trousers.darker(120));
    // The board goes between the far leg and the near one, so the order of calls gives the depth.
    // Its line passes about (-16, 43) and (24, 36), where the boots are drawn below; shift the
    // board and the boots together.
    board(p, {-54, 50}, {58, 30}, 10, deck, 5);
    limb(p, {{0, 0}, {34, -10}, {26, 34}}, 13, trousers);
    limb(p, {{-16, 44}, {-13, 40}}, 9, QColor(30, 30, 30)); // boots in their bindings
    limb(p, {{24, 36}, {27, 32}}, 9, QColor(30, 30, 30));
    torso(p, {8, -36}, {-2, 2}, 27, 22, jacket);
    limb(p, {{8, -32}, {22, -8}, {5, 36}}, 10, jacket); // near arm, grabbing the edge between the feet
    hand(p, {5, 37}, 8, QColor(40, 40, 40));
    head(p, {16, -50}, 11, Face::Right, skinTone, QColor(50, 50, 60), true);
    p.restore();
}

} // namespace

QImage titleSkier()
{
    QImage image = canvas(558, 388);
    QPainter p(&image);
    smooth(p);
    QRandomGenerator rng(1103);
    fillVertical(p, image.rect(),
                 {{0, QColor(8, 22, 95)}, {0.45, QColor(25, 70, 170)}, {0.62, QColor(90, 150, 220)}});
    snowyMountains(p, 0, 558, 236, 100, rng, QColor(235, 242, 252), QColor(120, 145, 195));
    snowField(p, 558, 388, 232, 196, rng);

    // The skier comes at us leaning into a turn to the left; the snow it throws up bursts to the right.
    powder(p, {330, 318}, -0.55, 1.3, 190, 420, 22, rng);
    p.save();
    // Turns the figure about (300, 345), close to the boots, while its points stay written in
    // upright picture coordinates. The hips at (300, 246) move to about (281, 248), but the boots
    // hardly shift. The turn is in degrees, whereas the powder angles are in radians.
    p.translate(300, 345);
    p.rotate(-11);
    p.translate(-300, -345);
    const QColor yellow(255, 205, 0);
    const QColor black(30, 30, 34);
    // Shoulders, side panels and head hang on these two points, but knees, boots and hands are
    // fixed coordinates, so moving the neck or hips stretches the limbs instead of moving the
    // whole figure.
    const QPointF neck(286, 170);
    const QPointF hips(300, 246);
    pole(p, {214, 238}, {168, 338});
    limb(p, {hips + QPointF(-16, 0), {270, 292}, {276, 338}}, 30, black);
    limb(p, {hips + QPointF(16, 2), {326, 288}, {318, 336}}, 30, black);
    // The thighs are painted again slightly narrower, leaving a black edge around the yellow and
    // the shins black.
    limb(p, {hips + QPointF(-16, 0), {270, 292}}, 28, yellow);
    limb(p, {hips + QPointF(16, 2), {326, 288}}, 28, yellow);
    torso(p, neck, hips, 74, 54, yellow);
    // Black side panels of the suit, widening from the waist to the shoulders.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath panel;
        // The sign of side mirrors the panel about the body's axis. For side = 1 it spans x from
        // 308 to 321 at the shoulder and from 319 to 327 at the waist.
        panel.moveTo(neck + QPointF(side * 35, 2));
        panel.quadTo(neck + QPointF(side * 40, 40), hips + QPointF(side * 27, 0));
        panel.lineTo(hips + QPointF(side * 19, 0));
        panel.quadTo(neck + QPointF(side * 24, 38), neck + QPointF(side * 22, 4));
        panel.closeSubpath();
        p.fillPath(panel, black);
    }
    limb(p, {neck + QPointF(-30, 6), {238, 214}, {216, 238}}, 20, black);
    limb(p, {neck + QPointF(30, 6), {342, 206}, {362, 232}}, 20, black);
    limb(p, QPointF(236, 212), QPointF(217, 236), 14, yellow);
    limb(p, QPointF(345, 208), QPointF(360, 230), 14, yellow);
    hand(p, {214, 238}, 15, black);
    hand(p, {362, 234}, 15, black);
    pole(p, {362, 234}, {410, 330});
    limb(p, neck + QPointF(0, 4), neck - QPointF(0, 6), 15, skinTone);
    head(p, neck + QPointF(-1, -21), 21, Face::Front, skinTone, black, true);
    // Ends the lean: the skis and the powder in front of them are placed upright. They still meet
    // the boots because the pivot is so near; the boot at (276, 338) has only moved to about (275,
    // 343).
    p.restore();

    // Ski tips just break out of the powder in front of the boots.
    board(p, {262, 350}, {222, 380}, 12, QColor(215, 25, 30), 4);
    board(p, {318, 348}, {282, 382}, 12, QColor(215, 25, 30), 4);
    powder(p, {300, 338}, -pi / 2, pi * 1.1, 70, 260, 16, rng);
    powder(p, {300, 350}, pi * 0.1, pi * 0.5, 60, 90, 14, rng);

    // Painted last so that no powder covers the lettering.
    title(p, 558);
    return image;
}

QImage yellowSnowboarder()
{
    QImage image = canvas(350, 246);
    QPainter p(&image);
    smooth(p);
    QRandomGenerator rng(2);
    fillVertical(p, image.rect(),
                 {{0, QColor(4, 30, 125)}, {0.5, QColor(20, 80, 190)}, {0.8, QColor(90, 155, 230)}});
    sun(p, {62, 44}, 13);
    snowyMountains(p, 0, 350, 240, 100, rng, QColor(238, 244, 252), QColor(115, 140, 195));
    snowField(p, 350, 246, 178, 238, rng);
    // Its shadow on the slope far below tells how high the rider is.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 120, 180, 90));
    // The centre lies 116 below the rider's hips at (200, 106); raising or lowering the rider
    // alone changes the apparent height of the jump.
    p.drawEllipse(QPointF(225, 222), 38, 5);
    spray(p, {150, 150}, pi * 0.9, 0.8, 60, 70, 5, rng);
    snowboarder(p, {200, 106}, 1.0, -6, QColor(255, 210, 0), QColor(45, 55, 80), QColor(30, 140, 200));
    return image;
}

QImage slalomSkier()
{
    QImage image = canvas(265, 300);
    QPainter p(&image);
    smooth(p);
    QRandomGenerator rng(51);
    fillVertical(p, image.rect(), {{0, QColor(30, 90, 190)}, {0.3, QColor(120, 175, 235)}});
    snowyMountains(p, 0, 265, 114, 70, rng, QColor(238, 244, 252), QColor(120, 145, 195));
    // Dark firs along the edge of the piste.
    for (double x = 150; x < 290; x += 14 + rng.bounded(8)) {
        const double h = 30 + rng.bounded(20);
        const double base = 100 + (x - 150) * 0.05;
        QPainterPath fir;
        fir.moveTo(x, base - h);
        fir.lineTo(x + h * 0.3, base);
        fir.lineTo(x - h * 0.3, base);
        fir.closeSubpath();
        fillPath(p, fir, {x - 8, 0}, {x + 8, 0}, {{0, QColor(40, 95, 60)}, {1, QColor(15, 45, 30)}});
    }
    snowField(p, 265, 300, 112, 96, rng);

    // The gate the racer has just rounded: two poles and a red panel.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 120, 170, 70));
    p.drawEllipse(QPointF(208, 236), 30, 5);
    // The panel below repeats the x values 186 and 232, so a moved pole needs its panel edge moved
    // as well.
    for (const double x : {186.0, 232.0}) {
        p.setPen(QPen(QColor(200, 20, 25), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 236), QPointF(x, 132));
        p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
        p.drawLine(QPointF(x - 1, 234), QPointF(x - 1, 134));
    }
    QPainterPath panel;
    panel.moveTo(186, 138);
    panel.quadTo(209, 146, 232, 136);
    panel.lineTo(232, 176);
    panel.quadTo(209, 184, 186, 178);
    panel.closeSubpath();
    fillPath(p, panel, {186, 0}, {232, 0}, {{0, QColor(235, 35, 35)}, {1, QColor(160, 10, 20)}});

    // Racing tuck, heading down to the left: skis parallel, poles under the arms, snow spraying off the
    // tails.
    spray(p, {190, 258}, -0.1, 0.8, 60, 80, 6, rng);
    const QColor suit(20, 70, 200);
    const QColor stripe(250, 250, 250);
    // Far ski and far leg come first, in that order, then the near pair over them. Each leg ends
    // on its own ski: at x = 137 the far ski is at height 244, and at x = 128 the near one is at
    // about 251.
    board(p, {200, 250}, {50, 236}, 6, QColor(40, 40, 45), 6);
    limb(p, {{150, 207}, {108, 214}, {137, 244}}, 15, suit.darker(130));
    board(p, {212, 258}, {60, 246}, 6, QColor(230, 40, 30), 6);
    limb(p, {{146, 203}, {98, 218}, {128, 250}}, 16, suit);
    limb(p, {{129, 250}, {117, 229}}, 5, stripe);
    torso(p, {92, 188}, {146, 200}, 30, 25, suit);
    limb(p, QPointF(98, 190), QPointF(140, 196), 4, stripe);
    p.setPen(QPen(QColor(70, 70, 80), 2, Qt::SolidLine, Qt::RoundCap));
    // Drawn over the body but before the near arm and glove, which then cover its front end at
    // (64, 200).
    p.drawLine(QPointF(64, 200), QPointF(190, 182));
    limb(p, {{96, 192}, {84, 214}, {66, 202}}, 11, suit);
    hand(p, {64, 200}, 11, QColor(240, 240, 240));
    head(p, {76, 176}, 12, Face::Left, skinTone, QColor(240, 240, 245), true);
    return image;
}

QImage redSnowboarder()
{
    QImage image = canvas(254, 300);
    QPainter p(&image);
    smooth(p);
    QRandomGenerator rng(53);
    fillVertical(p, image.rect(),
                 {{0, QColor(10, 60, 170)}, {0.6, QColor(50, 130, 225)}, {1, QColor(130, 190, 245)}});
    cloud(p, {200, 60}, 22, rng);
    // The crest of the jump in the corner, and the snow it threw up after the rider.
    QPainterPath crest;
    crest.moveTo(0, 250);
    crest.quadTo(60, 262, 110, 300);
    crest.lineTo(0, 300);
    crest.closeSubpath();
    fillPath(p, crest, {0, 250}, {80, 300}, {{0, QColor(250, 252, 255)}, {1, QColor(180, 200, 230)}});
    // Both sprays precede the rider, so the thrown snow stays behind the figure.
    spray(p, {70, 250}, -1.0, 0.9, 140, 260, 6, rng);
    spray(p, {110, 190}, 2.0, 1.2, 70, 90, 4, rng);
    snowboarder(p, {136, 140}, 1.15, -24, QColor(215, 25, 25), QColor(160, 15, 20), QColor(30, 30, 40));
    return image;
}

} // namespace pictures::wq
