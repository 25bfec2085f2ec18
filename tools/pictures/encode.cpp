/*
 * Turns an image in memory into a JPEG or 24-bit BMP file that carries a chosen resolution. The
 * JPEG path encodes through Qt, then reads the file back, patches its header and writes it again;
 * the BMP path builds the whole file in one byte array first. Both finish in writeFile, and
 * failures they detect leave through fail as an exception whose text starts with the path.
 */
#include "encode.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <cmath>
#include <stdexcept>

namespace pictures {
namespace {

void fail(const QString &path, const QString &why)
{
    throw std::runtime_error(QStringLiteral("%1: %2").arg(path, why).toStdString());
}

// Overwrites bytes that must already exist, lowest byte first: 54 with size 4 becomes 36 00 00 00
// in hex.
void putLe(QByteArray &bytes, qsizetype at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(path, file.errorString());
}

} // namespace

void saveJpeg(const QImage &image, const QString &path, Scan scan, int dpi)
{
    {
        // The inner scope destroys the writer, and so closes its file, before the same path is
        // reopened below.
        QImageWriter writer(path, "jpeg");
        writer.setQuality(92);
        writer.setProgressiveScanWrite(scan == Scan::Progressive);
        if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
            fail(path, writer.errorString());
    }
    // Qt always records dots per inch; rewrite the JFIF density fields to what we want.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    QByteArray bytes = file.readAll();
    file.close();
    // The size test comes first so that the indexing up to byte 17 stays in range.
    if (bytes.size() < 18 || quint8(bytes[2]) != 0xff || quint8(bytes[3]) != 0xe0 ||
        bytes.mid(6, 5) != QByteArray("JFIF\0", 5))
        fail(path, QStringLiteral("no JFIF header to record the resolution in"));
    // Stored high byte first: 300 becomes 1 and 44. Unit 1 means per inch, unit 0 a bare ratio.
    const quint16 density = dpi > 0 ? quint16(dpi) : 1;
    bytes[13] = char(dpi > 0 ? 1 : 0);
    bytes[14] = char(density >> 8);
    bytes[15] = char(density & 0xff);
    bytes[16] = char(density >> 8);
    bytes[17] = char(density & 0xff);
    writeFile(path, bytes);
}

void saveBmp24(const QImage &source, const QString &path, int dpi)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    // Rounds up to a multiple of four, as BMP requires: 442 pixels take 1326 bytes, padded to
    // 1328.
    const int rowBytes = (image.width() * 3 + 3) & ~3;
    const quint32 pixelBytes = quint32(rowBytes) * quint32(image.height());
    // 96 dpi becomes 3780 pixels per metre.
    const quint32 pixelsPerMeter = quint32(std::lround(dpi / 0.0254));
    // Header fields not set below, such as compression, rely on this zero fill.
    QByteArray bytes(14 + 40, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putLe(bytes, 2, 54 + pixelBytes, 4);
    putLe(bytes, 10, 54, 4);
    putLe(bytes, 14, 40, 4);
    putLe(bytes, 18, quint32(image.width()), 4);
    putLe(bytes, 22, quint32(image.height()), 4); // positive: bottom-up
    putLe(bytes, 26, 1, 2);
    putLe(bytes, 28, 24, 2);
    putLe(bytes, 34, pixelBytes, 4);
    putLe(bytes, 38, pixelsPerMeter, 4);
    putLe(bytes, 42, pixelsPerMeter, 4);
    for (int y = image.height() - 1; y >= 0; --y) {
        const uchar *line = image.constScanLine(y);
        // Starting from zeros also supplies the padding bytes.
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < image.width(); ++x) {
            row[3 * x] = char(line[3 * x + 2]); // BMP stores blue, green, red
            row[3 * x + 1] = char(line[3 * x + 1]);
            row[3 * x + 2] = char(line[3 * x]);
        }
        bytes += row;
    }
    writeFile(path, bytes);
}

} // namespace pictures
