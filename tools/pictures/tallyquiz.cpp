#include "paint.h"

namespace pictures {

void drawTallyquiz(const QDir &) {}

} // namespace pictures
