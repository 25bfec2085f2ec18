#pragma once

#include <QImage>

class QString;

namespace forms {

// Decodes a stored picture: an uncompressed 24-bit BMP, or anything Qt's image readers take
// (the JPEGs). Returns a null image and sets error when the file cannot be decoded.
QImage decodePicture(const QString &path, QString *error);

// An uncompressed 24-bit BMP, bottom-up or top-down; a null image for any other file.
QImage decodeBmp24(const QByteArray &file);

} // namespace forms
