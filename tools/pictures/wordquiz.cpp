#include "paint.h"

namespace pictures {

void drawWordquiz(const QDir &) {}

} // namespace pictures
