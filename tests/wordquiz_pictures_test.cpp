// The pictures of wordquiz: each file's kind, pixel size and recorded resolution, read from its bytes,
// and that it decodes to that size. The forms show every picture pixel for pixel, so the sizes matter.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>
#include <QTest>

#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Kind { Bmp, BaselineJpeg, ProgressiveJpeg };

// Starts at the highest byte, which is stored last: 28 00 00 00 in hex reads as 40. No bounds are
// checked, so the caller must know that the bytes are there, and size may be at most 4.
quint32 littleEndian(const QByteArray &bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// Takes the bytes in file order: 02 58 in hex reads as 600.
quint32 bigEndian(const QByteArray &bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// Where the first start-of-frame segment begins (its 0xff), walking the segments from the start.
std::optional<qsizetype> startOfFrame(const QByteArray &bytes)
{
    // Skips the two-byte start-of-image marker, which has no length field.
    qsizetype at = 2;
    // Four bytes must remain, two for the marker and two for the length read below.
    while (at + 4 <= bytes.size() && quint8(bytes[at]) == 0xff) {
        const quint8 marker = quint8(bytes[at + 1]);
        // Frame headers use 0xc0 to 0xcf except three: 0xc4 holds Huffman tables, 0xc8 is reserved
        // and 0xcc sets up arithmetic coding.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc)
            return at;
        if (marker == 0xda) // start of scan: no frame header came before the image data
            return std::nullopt;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next one at 20.
        at += 2 + qsizetype(bigEndian(bytes, at + 2, 2));
    }
    return std::nullopt;
}

// Gives empty bytes when the file cannot be opened; both tests then fail on their first check.
QByteArray readAll(const QString &name)
{
    QFile file(QString::fromUtf8(ASSETS_DIR) + u"/wordquiz/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class WordquizPicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileFormat_data();
    void fileFormat();
    void decodes_data() { fileFormat_data(); }
    void decodes();
};

void WordquizPicturesTest::fileFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("dpi"); // 0: only a 1:1 pixel aspect ratio is recorded

    QTest::newRow("title") << u"title.bmp"_s << Kind::Bmp << 558 << 388 << 96;
    QTest::newRow("question 1") << u"question1.jpg"_s << Kind::ProgressiveJpeg << 600 << 493 << 0;
    QTest::newRow("question 2") << u"question2.jpg"_s << Kind::ProgressiveJpeg << 350 << 246 << 72;
    QTest::newRow("question 3") << u"question3.jpg"_s << Kind::BaselineJpeg << 800 << 539 << 0;
    QTest::newRow("question 4") << u"question4.jpg"_s << Kind::BaselineJpeg << 250 << 302 << 299;
    QTest::newRow("question 5, left") << u"question5a.jpg"_s << Kind::BaselineJpeg << 265 << 300 << 72;
    QTest::newRow("question 5, middle") << u"question5b.jpg"_s << Kind::BaselineJpeg << 275 << 300 << 96;
    QTest::newRow("question 5, right") << u"question5c.jpg"_s << Kind::BaselineJpeg << 254 << 300 << 300;
    QTest::newRow("question 6, left") << u"question6a.jpg"_s << Kind::BaselineJpeg << 225 << 300 << 72;
    QTest::newRow("question 6, middle") << u"question6b.jpg"_s << Kind::BaselineJpeg << 289 << 300 << 96;
    QTest::newRow("question 6, right") << u"question6c.jpg"_s << Kind::BaselineJpeg << 281 << 300 << 300;
}

void WordquizPicturesTest::fileFormat()
{
    QFETCH(QString, name);
    QFETCH(Kind, kind);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, dpi);

    const QByteArray bytes = readAll(name);
    // Also keeps the fixed offsets below within the data; the highest byte they touch is 45.
    QVERIFY2(bytes.size() > 64, qPrintable(u"cannot read "_s + name));

    if (kind == Kind::Bmp) {
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(littleEndian(bytes, 2, 4), quint32(bytes.size()));
        QCOMPARE(littleEndian(bytes, 14, 4), 40u); // BITMAPINFOHEADER
        QCOMPARE(qint32(littleEndian(bytes, 18, 4)), width);
        QCOMPARE(qint32(littleEndian(bytes, 22, 4)), height); // positive: rows stored bottom-up
        QCOMPARE(littleEndian(bytes, 28, 2), 24u);
        QCOMPARE(littleEndian(bytes, 30, 4), 0u); // BI_RGB, uncompressed
        // Bitmap rows are padded to a multiple of four bytes: 558 pixels take 1674 bytes, stored
        // as 1676. Times 388 rows, that is 650288 bytes from the pixel offset to the end of the
        // file.
        const quint32 rowBytes = (quint32(width) * 3 + 3) & ~3u;
        QCOMPARE(quint32(bytes.size()) - littleEndian(bytes, 10, 4), rowBytes * quint32(height));
        // The header records dots per metre: 96 / 0.0254 rounds to 3780.
        const quint32 perMetre = quint32(std::lround(dpi / 0.0254));
        QCOMPARE(littleEndian(bytes, 38, 4), perMetre);
        QCOMPARE(littleEndian(bytes, 42, 4), perMetre);
        return;
    }

    QCOMPARE(bigEndian(bytes, 0, 2), 0xffd8u);
    QCOMPARE(bigEndian(bytes, 2, 2), 0xffe0u);
    // The length is given so that the zero byte after the letters is compared too.
    QCOMPARE(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
    QCOMPARE(int(quint8(bytes[13])), dpi > 0 ? 1 : 0); // density unit: 1 dots per inch, 0 aspect ratio only
    QCOMPARE(int(bigEndian(bytes, 14, 2)), dpi > 0 ? dpi : 1);
    QCOMPARE(int(bigEndian(bytes, 16, 2)), dpi > 0 ? dpi : 1);

    const std::optional<qsizetype> frame = startOfFrame(bytes);
    QVERIFY2(frame, "no start-of-frame segment");
    QCOMPARE(int(quint8(bytes[*frame + 1])), kind == Kind::ProgressiveJpeg ? 0xc2 : 0xc0);
    // From the segment's 0xff: two bytes of marker, two of length and one of precision, then
    // height before width, and the number of components, 3 for colour.
    QCOMPARE(int(bigEndian(bytes, *frame + 5, 2)), height);
    QCOMPARE(int(bigEndian(bytes, *frame + 7, 2)), width);
    QCOMPARE(int(quint8(bytes[*frame + 9])), 3);
}

void WordquizPicturesTest::decodes()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);

    QImage image;
    // An empty array fails to load, so a missing file is caught here.
    QVERIFY(image.loadFromData(readAll(name)));
    QCOMPARE(image.size(), QSize(width, height));
    QVERIFY(!image.hasAlphaChannel());
    // A full-colour drawing, not a blank or a flat placeholder: count the colours on a coarse grid.
    QSet<QRgb> colours;
    // The mask drops the three low bits of each channel, so slight compression noise does not pass
    // for new colours. On the title picture the grid takes 140 by 97 samples.
    for (int y = 0; y < height; y += 4)
        for (int x = 0; x < width; x += 4)
            colours.insert(image.pixel(x, y) & 0xf8f8f8);
    QVERIFY2(colours.size() > 300, qPrintable(QString::number(colours.size()) + u" colours"_s));
}

// QImage decodes without a GUI application, so this test needs no screen.
QTEST_GUILESS_MAIN(WordquizPicturesTest)
#include "wordquiz_pictures_test.moc"
