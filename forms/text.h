#pragma once

// Texts of the forms run time: captions stored as Windows-1251, as the layouts were saved,
// and the two string operations the handlers use.

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace forms {

namespace cp1251 {
// Code points of bytes 0x80..0xFF; 0 marks the one unassigned byte (0x98).
inline constexpr std::array<char16_t, 128> upperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    // 0xC0..0xFF: А..я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C,
    0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429,
    0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436,
    0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443,
    0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

// Not constexpr on purpose: reaching it while encoding at compile time fails the build.
void notInCodePage();

consteval char encode(char32_t codePoint)
{
    if (codePoint < 0x80)
        return char(codePoint);
    for (std::size_t i = 0; i < upperHalf.size(); ++i)
        if (upperHalf[i] != 0 && upperHalf[i] == codePoint)
            return char(0x80 + i);
    notInCodePage();
    return 0;
}
} // namespace cp1251

// A caption as its layout stores it: Windows-1251 bytes. Written in the source as UTF-8 and
// converted when the program is compiled, so the tables stay readable.
class Cp1251 {
public:
    static constexpr std::size_t capacity = 240;

    constexpr Cp1251() = default;

    template <std::size_t N> consteval Cp1251(const char (&utf8)[N])
    {
        std::size_t i = 0;
        while (i + 1 < N) {
            const auto byte = std::uint8_t(utf8[i]);
            char32_t codePoint = 0;
            int continuation = 0;
            if (byte < 0x80) {
                codePoint = byte;
            } else if ((byte & 0xE0) == 0xC0) {
                codePoint = byte & 0x1F;
                continuation = 1;
            } else if ((byte & 0xF0) == 0xE0) {
                codePoint = byte & 0x0F;
                continuation = 2;
            } else {
                cp1251::notInCodePage();
            }
            for (int k = 1; k <= continuation; ++k)
                codePoint = (codePoint << 6) | (std::uint8_t(utf8[i + k]) & 0x3F);
            i += std::size_t(continuation) + 1;
            if (size_ == capacity)
                cp1251::notInCodePage();
            bytes_[size_++] = cp1251::encode(codePoint);
        }
    }

    constexpr std::string_view bytes() const { return {bytes_.data(), size_}; }
    constexpr bool empty() const { return size_ == 0; }

private:
    std::array<char, capacity> bytes_{};
    std::size_t size_ = 0;
};

// Windows-1251 bytes to text; the one unassigned byte becomes U+FFFD.
QString decode(std::string_view windows1251);
inline QString decode(const Cp1251 &caption)
{
    return decode(caption.bytes());
}

// Number to text: one blank where the sign of a non-negative number would stand, then the digits.
QString numberToText(int number);

// Joins two texts, the left one first.
QString join(const QString &left, const QString &right);

} // namespace forms
