#pragma once

// The layers of the title photograph, painted in this order over the sky, sea and wave.

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace pictures::tallyquiz {

// White water: the foam where the lip lands, spray thrown off its edge and glints on the face.
void paintFoam(QPainter &painter, const QPainterPath &lipEdge);

// The rider crouched on the board inside the curl, riding toward the mouth at the left.
void paintSurfer(QPainter &painter);

// Adds a little grain, as film has, and blends the picture into white toward its edges along an
// irregular line.
void finish(QImage &image);

// A smooth deterministic noise in [0, 1], for the shapes that should not look drawn by rule.
double noise(double x, double y);

} // namespace pictures::tallyquiz
