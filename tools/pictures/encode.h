#pragma once

class QImage;
class QString;

namespace pictures {

enum class Scan { Baseline, Progressive };

// Writes a three-component JFIF file. dpi > 0 records that many dots per inch; dpi == 0 records
// only a 1:1 pixel aspect ratio, as some cameras do. Throws std::runtime_error on failure.
void saveJpeg(const QImage &image, const QString &path, Scan scan, int dpi);

// Writes an uncompressed 24-bit BMP, rows stored bottom-up, recording dpi dots per inch.
// Throws std::runtime_error on failure.
void saveBmp24(const QImage &image, const QString &path, int dpi);

} // namespace pictures
