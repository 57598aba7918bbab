#pragma once
// The Windows-1252 code page, the board's one byte a character: bytes
// 0x00..0x7F and 0xA0..0xFF are the same code points, 0x80..0x9F the
// characters below. The five bytes the code page leaves unassigned keep
// their own value (U+0081 and so on), so every byte has a character and
// every such character a byte.
#include <array>
#include <cstddef>

namespace platform::cp1252 {

inline constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

constexpr char16_t CharOf(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? HighControls[std::size_t(byte - 0x80)] : char16_t(byte);
}

// The byte of a UTF-16 unit, or -1 when the code page has none.
constexpr int ByteOf(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == c)
            return 0x80 + int(i);
    return -1;
}

} // namespace platform::cp1252
