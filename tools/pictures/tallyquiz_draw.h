#pragma once

// The pieces that draw tallyquiz's pictures: the title photograph, the ten question pictures and the
// three verdicts, and the answer symbols that the questions and verdicts share.

#include <QDir>
#include <QImage>
#include <QPoint>
#include <QSize>

namespace pictures::tallyquiz {

enum class Symbol { Square, Circle, Triangle };

QSize symbolSize(Symbol symbol);

// Paints the filled symbol with hard edges, so that its first dark column and row are exactly
// topLeft's whatever else is in the picture.
void paintSymbol(QImage &image, Symbol symbol, QPoint topLeft);

void drawTitle(const QDir &out);
void drawQuestions(const QDir &out);
void drawVerdicts(const QDir &out);

} // namespace pictures::tallyquiz
