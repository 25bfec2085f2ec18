#pragma once

// Painting helpers for the sport pictures of wordquiz: skies, snow, water, spray and people.
// Light falls from the upper left everywhere, so the shading of every piece agrees.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRandomGenerator>
#include <QRectF>

#include <initializer_list>
#include <utility>

namespace pictures::wq {

using Stops = std::initializer_list<std::pair<double, QColor>>;

QImage canvas(int width, int height);
void smooth(QPainter &p);

void fillVertical(QPainter &p, const QRectF &area, Stops stops);
void fillPath(QPainter &p, const QPainterPath &path, const QPointF &from, const QPointF &to, Stops stops);
void sun(QPainter &p, const QPointF &centre, double radius);
void cloud(QPainter &p, const QPointF &centre, double size, QRandomGenerator &rng);

// A ridge of snow-covered peaks standing on the line y = base, shaded on their right flanks.
void snowyMountains(QPainter &p, double left, double right, double base, double height, QRandomGenerator &rng,
                    const QColor &snow, const QColor &shade);

// Open water from y = area.top() (far) to area.bottom() (near), ripples growing towards the viewer.
void water(QPainter &p, const QRectF &area, const QColor &far, const QColor &near, QRandomGenerator &rng);

// Flying drops or snow: count blobs thrown from `from` within `spread` radians around `angle`.
void spray(QPainter &p, const QPointF &from, double angle, double spread, double reach, int count,
           double size, QRandomGenerator &rng, const QColor &colour = Qt::white);

// A rounded body part between two points, shaded as a cylinder.
void limb(QPainter &p, const QPointF &a, const QPointF &b, double width, const QColor &colour);
void limb(QPainter &p, std::initializer_list<QPointF> points, double width, const QColor &colour);

// A trunk from neck to hips, shoulders and hips of the given widths.
void torso(QPainter &p, const QPointF &neck, const QPointF &hips, double shoulders, double hipWidth,
           const QColor &colour);

enum class Face { Left, Front, Right, Back };

// A head with a helmet (or hair, when helmet is transparent) and optional goggles.
void head(QPainter &p, const QPointF &centre, double radius, Face face, const QColor &skin,
          const QColor &helmet, bool goggles);

// A long flat piece of gear (ski, snowboard, surfboard, skateboard deck) from tail to tip.
void board(QPainter &p, const QPointF &tail, const QPointF &tip, double width, const QColor &colour,
           double tipLift = 0.0);

void hand(QPainter &p, const QPointF &at, double size, const QColor &glove);

} // namespace pictures::wq
