#include "pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QString>

#include <cstdint>

namespace forms {
namespace {

std::uint32_t little(const QByteArray &bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

} // namespace

QImage decodeBmp24(const QByteArray &file)
{
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M')
        return {};
    const std::uint32_t offset = little(file, 10, 4);
    const std::uint32_t headerSize = little(file, 14, 4);
    const auto width = std::int32_t(little(file, 18, 4));
    const auto storedHeight = std::int32_t(little(file, 22, 4));
    if (headerSize < 40 || little(file, 26, 2) != 1 || little(file, 28, 2) != 24 ||
        little(file, 30, 4) != 0 || width <= 0 || width > 32768 || storedHeight == 0 ||
        storedHeight < -32768 || storedHeight > 32768)
        return {};
    const bool bottomUp = storedHeight > 0;
    const int height = bottomUp ? storedHeight : -storedHeight;
    const qsizetype rowBytes = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    if (offset < 14 + headerSize || qsizetype(offset) + rowBytes * height > file.size())
        return {};
    // Rows are stored blue, green, red, bottom row first unless the height is negative. The pixels
    // go straight into the format that painting is fast with: QImage's own conversion would hand a
    // picture of this size to its thread pool, whose threads outlive the run.
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const int storedRow = bottomUp ? height - 1 - y : y;
        const auto *from =
            reinterpret_cast<const std::uint8_t *>(file.constData() + offset + rowBytes * storedRow);
        auto *to = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x, from += 3)
            to[x] = qRgb(from[2], from[1], from[0]);
    }
    return picture;
}

QImage decodePicture(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QByteArray bytes = file.readAll();
    if (QImage bmp = decodeBmp24(bytes); !bmp.isNull())
        return bmp;
    // The bytes already read, not the file again.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    QImage picture = reader.read();
    if (picture.isNull())
        *error = reader.errorString();
    return picture;
}

} // namespace forms
