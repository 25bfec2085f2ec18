// Checks the picture files of tallyquiz on their own: what their bytes say about format and size,
// the white ground, the symbols at their exact pixels and the free room where each option stands.
#include <QFile>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Symbol { Square, Circle, Triangle };

QSize symbolSize(Symbol symbol)
{
    switch (symbol) {
    case Symbol::Square:
        return {15, 18};
    case Symbol::Circle:
        return {16, 18};
    case Symbol::Triangle:
        return {17, 17};
    }
    return {};
}

// How much of its box each filled shape covers: a square all of it, an ellipse about pi/4, a
// triangle about half.
bool fillFits(Symbol symbol, double fill)
{
    switch (symbol) {
    case Symbol::Square:
        return fill > 0.97;
    case Symbol::Circle:
        return fill > 0.72 && fill < 0.86;
    case Symbol::Triangle:
        return fill > 0.42 && fill < 0.6;
    }
    return false;
}

// One answer of a question: its option (Left, Top, Height in twips in the frame) and the first dark
// column and row of its symbol in the picture.
struct Slot {
    int optionLeft;
    int optionTop;
    int optionHeight;
    QPoint symbolAt;
};

struct QuestionLayout {
    QSize size;
    QPoint imageAt; // Left, Top in twips in the frame
    std::array<Slot, 3> slots;
};

// clang-format off
const std::array<QuestionLayout, 10> questions = {{
    {{446, 62}, {960, 120}, {{{1440, 600, 255, {61, 32}}, {3480, 600, 255, {195, 32}}, {5400, 600, 255, {324, 27}}}}},
    {{503, 51}, {600, 240}, {{{1200, 600, 255, {64, 18}}, {3240, 600, 255, {200, 18}}, {5280, 480, 375, {329, 18}}}}},
    {{456, 54}, {480, 120}, {{{1080, 600, 255, {66, 27}}, {3240, 600, 255, {206, 27}}, {5160, 600, 255, {336, 27}}}}},
    {{471, 51}, {360, 120}, {{{1080, 480, 255, {66, 20}}, {3120, 480, 255, {206, 20}}, {4920, 480, 255, {329, 21}}}}},
    {{451, 46}, {720, 240}, {{{960, 600, 255, {40, 23}}, {3000, 600, 255, {178, 23}}, {5040, 480, 255, {314, 16}}}}},
    {{503, 64}, {360, 120}, {{{480, 600, 255, {27, 30}}, {2880, 600, 255, {185, 30}}, {5280, 600, 255, {346, 30}}}}},
    {{503, 54}, {240, 240}, {{{840, 600, 255, {66, 26}}, {2640, 600, 255, {180, 26}}, {4920, 600, 375, {329, 27}}}}},
    {{468, 61}, {360, 240}, {{{840, 720, 255, {62, 25}}, {2760, 600, 255, {180, 25}}, {5040, 600, 255, {336, 25}}}}},
    {{503, 38}, {360, 240}, {{{960, 480, 375, {62, 16}}, {2760, 480, 255, {180, 16}}, {5040, 480, 255, {336, 16}}}}},
    {{503, 40}, {480, 360}, {{{1200, 720, 255, {71, 19}}, {2880, 600, 375, {180, 19}}, {5040, 600, 255, {329, 19}}}}},
}};
// clang-format on

constexpr std::array<Symbol, 3> columns = {Symbol::Square, Symbol::Circle, Symbol::Triangle};
constexpr std::array<const char *, 3> columnNames = {"square", "circle", "triangle"};

QString assetPath(const QString &name)
{
    return QString::fromUtf8(ASSETS_DIR) + u"/tallyquiz/"_s + name;
}

QByteArray readBytes(const QString &name)
{
    QFile file(assetPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint32 le(const QByteArray &bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

quint32 be16(const QByteArray &bytes, int at)
{
    return (quint32(quint8(bytes[at])) << 8) | quint8(bytes[at + 1]);
}

// A pixel is dark when every channel is below the middle; the symbols are drawn solid black, so
// this is where their first column and row are.
bool isDark(QRgb pixel)
{
    return qRed(pixel) < 128 && qGreen(pixel) < 128 && qBlue(pixel) < 128;
}

bool isWhite(QRgb pixel)
{
    return (pixel & 0xffffff) == 0xffffff;
}

// The dark pixels 8-connected to seed, as a mask over the picture, with their bounds and number.
struct Component {
    std::vector<bool> mask;
    QRect bounds;
    int count = 0;
    bool contains(const QImage &image, QPoint p) const
    {
        return image.rect().contains(p) && mask[size_t(p.y() * image.width() + p.x())];
    }
};

Component darkComponent(const QImage &image, QPoint seed)
{
    Component component;
    component.mask.assign(size_t(image.width() * image.height()), false);
    if (!image.rect().contains(seed) || !isDark(image.pixel(seed)))
        return component;
    std::vector<QPoint> todo = {seed};
    component.mask[size_t(seed.y() * image.width() + seed.x())] = true;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        ++component.count;
        component.bounds |= QRect(p, QSize(1, 1));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (!image.rect().contains(q) || component.contains(image, q) || !isDark(image.pixel(q)))
                    continue;
                component.mask[size_t(q.y() * image.width() + q.x())] = true;
                todo.push_back(q);
            }
        }
    }
    return component;
}

// Every dark component of the picture whose bounds have the symbol's size and whose fill suits it.
QList<QRect> findSymbols(const QImage &image, Symbol symbol)
{
    QList<QRect> found;
    std::vector<bool> seen(size_t(image.width() * image.height()), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[size_t(y * image.width() + x)] || !isDark(image.pixel(x, y)))
                continue;
            const Component component = darkComponent(image, {x, y});
            for (size_t i = 0; i < seen.size(); ++i)
                seen[i] = seen[i] || component.mask[i];
            const QRect box = component.bounds;
            if (box.size() == symbolSize(symbol) &&
                fillFits(symbol, double(component.count) / (box.width() * box.height())))
                found.append(box);
        }
    }
    return found;
}

int darkIn(const QImage &image, const QRect &area)
{
    int dark = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            dark += isDark(image.pixel(x, y)) ? 1 : 0;
    return dark;
}

QString questionFile(int index)
{
    return u"question%1.bmp"_s.arg(index + 1);
}

void addSymbolRows()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("column");
    QTest::addColumn<QPoint>("symbolAt");
    QTest::addColumn<QRect>("option");
    for (int q = 0; q < int(questions.size()); ++q) {
        const QuestionLayout &layout = questions[size_t(q)];
        for (int c = 0; c < 3; ++c) {
            const Slot &slot = layout.slots[size_t(c)];
            // 15 twips to the pixel; the option's box is 255 twips wide.
            const QRect option((slot.optionLeft - layout.imageAt.x()) / 15,
                               (slot.optionTop - layout.imageAt.y()) / 15, 17, slot.optionHeight / 15);
            QTest::addRow("q%d %s", q + 1, columnNames[size_t(c)])
                << questionFile(q) << c << slot.symbolAt << option;
        }
    }
}

} // namespace

class TallyquizPicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bmpHeader_data();
    void bmpHeader();
    void titleJpeg();
    void questionGround_data();
    void questionGround();
    void questionSymbol_data() { addSymbolRows(); }
    void questionSymbol();
    void optionRoomIsWhite_data() { addSymbolRows(); }
    void optionRoomIsWhite();
    void verdict_data();
    void verdict();
};

void TallyquizPicturesTest::bmpHeader_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    for (int q = 0; q < int(questions.size()); ++q)
        QTest::newRow(qPrintable(questionFile(q))) << questionFile(q) << questions[size_t(q)].size;
    QTest::newRow("verdict_square") << u"verdict_square.bmp"_s << QSize(442, 65);
    QTest::newRow("verdict_circle") << u"verdict_circle.bmp"_s << QSize(462, 72);
    QTest::newRow("verdict_triangle") << u"verdict_triangle.bmp"_s << QSize(417, 91);
}

void TallyquizPicturesTest::bmpHeader()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QByteArray bytes = readBytes(file);
    QVERIFY2(bytes.size() >= 54, qPrintable(file));
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(le(bytes, 14, 4), 40u);                   // BITMAPINFOHEADER
    QCOMPARE(qint32(le(bytes, 18, 4)), size.width());  // width
    QCOMPARE(qint32(le(bytes, 22, 4)), size.height()); // positive height: rows bottom-up
    QCOMPARE(le(bytes, 26, 2), 1u);                    // planes
    QCOMPARE(le(bytes, 28, 2), 24u);                   // bits per pixel
    QCOMPARE(le(bytes, 30, 4), 0u);                    // BI_RGB, no compression
    QCOMPARE(le(bytes, 38, 4), 3780u);                 // 96 dots per inch, in dots per metre
    QCOMPARE(le(bytes, 42, 4), 3780u);
    const quint32 rowBytes = (quint32(size.width()) * 3 + 3) & ~3u;
    QCOMPARE(quint32(bytes.size()), le(bytes, 10, 4) + rowBytes * quint32(size.height()));
}

void TallyquizPicturesTest::titleJpeg()
{
    const QByteArray bytes = readBytes(u"title.jpg"_s);
    QVERIFY(bytes.size() > 20);
    QCOMPARE(be16(bytes, 0), 0xffd8u);
    QCOMPARE(be16(bytes, 2), 0xffe0u);
    QCOMPARE(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
    QCOMPARE(int(bytes[13]), 1); // density in dots per inch
    QCOMPARE(be16(bytes, 14), 72u);
    QCOMPARE(be16(bytes, 16), 72u);

    // Walk the segments up to the first frame header: it must be baseline, 8 bits, 3 components.
    int at = 2;
    quint32 frame = 0;
    while (at + 4 <= bytes.size()) {
        QCOMPARE(quint8(bytes[at]), quint8(0xff));
        const quint32 marker = quint8(bytes[at + 1]);
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            frame = marker;
            break;
        }
        at += 2 + int(be16(bytes, at + 2));
    }
    QCOMPARE(frame, 0xc0u);
    QVERIFY(at + 10 <= bytes.size());
    QCOMPARE(int(bytes[at + 4]), 8);
    QCOMPARE(be16(bytes, at + 5), 224u); // height
    QCOMPARE(be16(bytes, at + 7), 300u); // width
    QCOMPARE(int(bytes[at + 9]), 3);

    // A colour picture whose edges fade into white, with turquoise water in the middle.
    const QImage image(assetPath(u"title.jpg"_s));
    QCOMPARE(image.size(), QSize(300, 224));
    for (const QPoint corner : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 223), QPoint(299, 223)}) {
        const QRgb pixel = image.pixel(corner);
        QVERIFY2(qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240, "corner not white");
    }
    int turquoise = 0;
    for (int y = 56; y < 168; ++y) {
        for (int x = 75; x < 225; ++x) {
            const QRgb pixel = image.pixel(x, y);
            turquoise += qGreen(pixel) > qRed(pixel) + 40 && qBlue(pixel) > qRed(pixel) + 40 ? 1 : 0;
        }
    }
    QVERIFY2(turquoise > 150 * 112 / 3, "too little turquoise in the middle of the title picture");
}

void TallyquizPicturesTest::questionGround_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("index");
    for (int q = 0; q < int(questions.size()); ++q)
        QTest::newRow(qPrintable(questionFile(q))) << questionFile(q) << q;
}

// Black lettering on pure white: the corners are white, every pixel is a grey, most are white, and
// there is a question line above the answer row.
void TallyquizPicturesTest::questionGround()
{
    QFETCH(QString, file);
    QFETCH(int, index);
    const QImage image(assetPath(file));
    QVERIFY2(!image.isNull(), qPrintable(file));
    const QRect r = image.rect();
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        QCOMPARE(image.pixel(corner) & 0xffffff, 0xffffffu);
    int white = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            QVERIFY2(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel), "coloured pixel");
            white += isWhite(pixel) ? 1 : 0;
        }
    }
    QVERIFY(white > image.width() * image.height() * 3 / 4);
    const QuestionLayout &layout = questions[size_t(index)];
    int answerTop = image.height();
    for (const Slot &slot : layout.slots)
        answerTop = std::min(answerTop, slot.symbolAt.y());
    QVERIFY2(darkIn(image, QRect(0, 0, image.width(), answerTop)) > 100, "no question line");
}

// The symbol is a solid shape of its own, its bounds starting exactly at the given column and row,
// and words follow it on its right.
void TallyquizPicturesTest::questionSymbol()
{
    QFETCH(QString, file);
    QFETCH(int, column);
    QFETCH(QPoint, symbolAt);
    const QImage image(assetPath(file));
    QVERIFY2(!image.isNull(), qPrintable(file));
    const Symbol symbol = columns[size_t(column)];
    const QSize size = symbolSize(symbol);
    const QPoint middle = symbolAt + QPoint(size.width() / 2, size.height() * 2 / 3);
    const Component component = darkComponent(image, middle);
    QCOMPARE(component.bounds, QRect(symbolAt, size));
    QVERIFY(fillFits(symbol, double(component.count) / (size.width() * size.height())));
    const QRect words(symbolAt.x() + size.width() + 1, symbolAt.y() - 2, 30, size.height() + 4);
    QVERIFY2(darkIn(image, words) > 20, "no answer words after the symbol");
}

// Where the option stands, the picture is white but for a few light edge pixels of its own symbol.
void TallyquizPicturesTest::optionRoomIsWhite()
{
    QFETCH(QString, file);
    QFETCH(int, column);
    QFETCH(QPoint, symbolAt);
    QFETCH(QRect, option);
    const QImage image(assetPath(file));
    QVERIFY2(!image.isNull(), qPrintable(file));
    const QSize size = symbolSize(columns[size_t(column)]);
    const Component symbol = darkComponent(image, symbolAt + QPoint(size.width() / 2, size.height() * 2 / 3));
    const QRect room = option & image.rect();
    QVERIFY(!room.isEmpty());
    int edge = 0;
    for (int y = room.top(); y <= room.bottom(); ++y) {
        for (int x = room.left(); x <= room.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (isWhite(pixel))
                continue;
            QVERIFY2(!isDark(pixel), qPrintable(u"dark pixel at %1,%2"_s.arg(x).arg(y)));
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    touches = touches || symbol.contains(image, QPoint(x + dx, y + dy));
            QVERIFY2(touches, qPrintable(u"lettering at %1,%2"_s.arg(x).arg(y)));
            ++edge;
        }
    }
    QVERIFY(edge <= 6);
}

void TallyquizPicturesTest::verdict_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("column");
    QTest::newRow("square") << u"verdict_square.bmp"_s << 0;
    QTest::newRow("circle") << u"verdict_circle.bmp"_s << 1;
    QTest::newRow("triangle") << u"verdict_triangle.bmp"_s << 2;
}

// Black text on white; the first line ends with the verdict's symbol, and more lines follow.
void TallyquizPicturesTest::verdict()
{
    QFETCH(QString, file);
    QFETCH(int, column);
    const QImage image(assetPath(file));
    QVERIFY2(!image.isNull(), qPrintable(file));
    const QRect r = image.rect();
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        QCOMPARE(image.pixel(corner) & 0xffffff, 0xffffffu);
    const QList<QRect> found = findSymbols(image, columns[size_t(column)]);
    QCOMPARE(found.size(), 1);
    const QRect symbol = found.first();
    QVERIFY(symbol.top() < image.height() / 3);
    const QRect before(0, symbol.top(), symbol.left() - 2, symbol.height());
    QVERIFY2(darkIn(image, before) > 200, "no words before the symbol");
    const QRect after(symbol.right() + 2, symbol.top(), image.width(), symbol.height());
    QCOMPARE(darkIn(image, after), 0);
    const QRect below(0, symbol.bottom() + 4, image.width(), image.height());
    QVERIFY2(darkIn(image, below) > 1000, "no verdict below the first line");
}

QTEST_MAIN(TallyquizPicturesTest)
#include "tallyquiz_pictures_test.moc"
