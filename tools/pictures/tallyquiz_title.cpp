#include "tallyquiz_title.h"
#include "encode.h"
#include "tallyquiz_draw.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pictures::tallyquiz {
namespace {

constexpr int width = 300;
constexpr int height = 224;
constexpr int horizon = 96;

// The silhouette of the curling lip against the sky, from the crest at the right over to where the
// lip lands in the water at the left, and the inside edge of the lip, back up to the right.
QPainterPath lipOuterEdge()
{
    QPainterPath path(QPointF(width + 2, 10));
    path.cubicTo(205, 4, 125, 12, 88, 38);
    path.cubicTo(60, 58, 44, 96, 47, 128);
    path.cubicTo(49, 150, 54, 163, 62, 174);
    return path;
}

QPainterPath lipInnerEdge()
{
    QPainterPath path(QPointF(76, 172));
    path.cubicTo(66, 146, 66, 104, 90, 74);
    path.cubicTo(112, 48, 170, 38, 232, 40);
    path.lineTo(width + 2, 46);
    return path;
}

// Where the rider's board cuts the face under the tube.
QPainterPath faceLine()
{
    QPainterPath path(QPointF(width + 2, 142));
    path.cubicTo(220, 150, 140, 160, 76, 172);
    return path;
}

void paintSkyAndSea(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(86, 168, 222));
    sky.setColorAt(0.7, QColor(170, 214, 238));
    sky.setColorAt(1, QColor(226, 242, 246));
    p.fillRect(QRectF(0, 0, width, horizon), sky);

    QLinearGradient sea(0, horizon, 0, height);
    sea.setColorAt(0, QColor(38, 120, 150));
    sea.setColorAt(0.3, QColor(30, 150, 160));
    sea.setColorAt(1, QColor(12, 96, 120));
    p.fillRect(QRectF(0, horizon, width, height - horizon), sea);

    // A few lighter ripples on the open sea.
    p.setPen(QPen(QColor(200, 240, 240, 90), 1));
    for (int i = 0; i < 9; ++i) {
        const double y = horizon + 4 + i * i * 1.3;
        p.drawLine(QPointF(4 + (i * 7) % 13, y), QPointF(30 + (i * 11) % 17, y + 0.5));
    }
}

void paintWave(QPainter &p)
{
    // The whole body of the wave, behind the lip and the tube.
    QPainterPath body = lipOuterEdge();
    body.lineTo(62, height + 2);
    body.lineTo(width + 2, height + 2);
    body.closeSubpath();
    QLinearGradient bodyColour(0, 0, 0, height);
    bodyColour.setColorAt(0, QColor(40, 190, 185));
    bodyColour.setColorAt(0.6, QColor(24, 150, 160));
    bodyColour.setColorAt(1, QColor(10, 92, 118));
    p.fillPath(body, bodyColour);

    // The hollow inside the curl: dark where it winds away to the right, lighter toward the mouth.
    QPainterPath tube = lipInnerEdge();
    tube.connectPath(faceLine());
    tube.closeSubpath();
    QRadialGradient hollow(QPointF(262, 98), 190, QPointF(285, 96));
    hollow.setColorAt(0, QColor(4, 52, 64));
    hollow.setColorAt(0.35, QColor(10, 96, 110));
    hollow.setColorAt(0.7, QColor(28, 160, 168));
    hollow.setColorAt(1, QColor(90, 214, 206));
    p.fillPath(tube, hollow);

    // The curtain of the lip darkens the water just under it, which gives the tube its depth.
    p.save();
    p.setClipPath(tube);
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(QColor(2, 40, 52, 34), 4 + i * 5));
        p.drawPath(lipInnerEdge());
    }
    p.restore();

    // Water winds round the inside of the tube: faint streaks along its curve.
    p.save();
    p.setClipPath(tube);
    for (int i = 0; i < 14; ++i) {
        const double rx = 100 + i * 6.5;
        const double ry = 48 + i * 3.2;
        const int alpha = 30 + (i % 4) * 18;
        p.setPen(QPen(QColor(150, 236, 228, alpha), i % 3 == 0 ? 1.6 : 0.9));
        p.drawArc(QRectF(214 - rx, 104 - ry, 2 * rx, 2 * ry), 16 * (95 + i * 3), 16 * (120 - i * 2));
    }
    p.restore();

    // The lip, lit from behind so that the sun shines through it.
    QPainterPath lip = lipOuterEdge();
    lip.connectPath(lipInnerEdge());
    lip.closeSubpath();
    QLinearGradient glow(60, 20, 120, 120);
    glow.setColorAt(0, QColor(150, 246, 228));
    glow.setColorAt(0.5, QColor(70, 214, 200));
    glow.setColorAt(1, QColor(36, 170, 176));
    p.fillPath(lip, glow);
    p.save();
    p.setClipPath(lip);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(230, 255, 250, 50 - i * 6), 0.8 + (i % 2) * 0.8));
        p.drawPath(lipOuterEdge().translated(4 + i * 3.5, 2 + i * 1.5));
    }
    // Sunlight on the crest, and the darker water where the lip thickens toward its inside.
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.5));
    p.drawPath(lipOuterEdge().translated(1, 2));
    p.setPen(QPen(QColor(10, 110, 120, 90), 7));
    p.drawPath(lipInnerEdge().translated(-3, -2));
    p.restore();

    // The face the rider is on, below the tube.
    QPainterPath face = faceLine();
    face.lineTo(62, height + 2);
    face.lineTo(width + 2, height + 2);
    face.closeSubpath();
    QLinearGradient faceColour(0, 140, 0, height);
    faceColour.setColorAt(0, QColor(44, 184, 180));
    faceColour.setColorAt(1, QColor(14, 104, 126));
    p.fillPath(face, faceColour);
}

} // namespace

void drawTitle(const QDir &out)
{
    QImage image(width, height, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintSkyAndSea(p);
        paintWave(p);
        paintFoam(p, lipOuterEdge());
        paintSurfer(p);
    }
    finish(image);
    saveJpeg(image, out.filePath(QStringLiteral("title.jpg")), Scan::Baseline, 72);
}

} // namespace pictures::tallyquiz
