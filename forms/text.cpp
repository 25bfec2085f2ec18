/*
 * Turns single-byte captions into QString and builds the handlers' number texts.
 */
#include "text.h"

namespace forms {

QString decode(std::string_view windows1251)
{
    QString text;
    text.reserve(qsizetype(windows1251.size()));
    for (const char c : windows1251) {
        // Where char is signed, 0xC0 would pass the ASCII test as a negative; unsigned, it picks
        // entry 64.
        const auto byte = std::uint8_t(c);
        if (byte < 0x80)
            text.append(QChar(char16_t(byte)));
        else if (const char16_t codePoint = cp1251::upperHalf[byte - 0x80]; codePoint != 0)
            text.append(QChar(codePoint));
        else
            text.append(QChar::ReplacementCharacter);
    }
    return text;
}

QString numberToText(int number)
{
    const QString digits = QString::number(number);
    // The minus sign already fills the blank's place: 7 gives " 7", -7 gives "-7".
    return number < 0 ? digits : QLatin1Char(' ') + digits;
}

QString join(const QString &left, const QString &right)
{
    return left + right;
}

} // namespace forms
