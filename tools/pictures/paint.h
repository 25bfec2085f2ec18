#pragma once

// Drawing helpers shared by the pictures of both programs.

#include <QDir>

namespace pictures {

void drawWordquiz(const QDir &out);
void drawTallyquiz(const QDir &out);

} // namespace pictures
