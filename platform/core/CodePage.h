#pragma once
// Windows-1252, the code page every data file is written in. Text that enters
// the board is held to it: what a field shows is then exactly what its file
// will hold.
#include <QString>

#include <array>

namespace platform {

// Characters of the bytes 0x80..0x9F; every other byte is the character of
// its own value. The five bytes the code page leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) keep their own value (U+0081 and so on), so that they
// survive a round trip like every other byte.
inline constexpr std::array<char16_t, 32> CodePageHighChars = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

// The byte of a character, or -1 when the code page has none.
int CodePageByte(char32_t c);
inline bool InCodePage(char32_t c) { return CodePageByte(c) >= 0; }

// The text with every character the code page cannot hold replaced by '?':
// one '?' per character, also for one that takes two UTF-16 units (an emoji),
// and for a lone surrogate. Text that fits comes back as it is (shared).
QString FitCodePage(const QString& text);
// FitCodePage for one unit of typed text; a surrogate gives '?'.
QChar FitCodePage(QChar c);

// Capitals by the code page's own letter pairs: a-z, the accented letters
// à..þ (not ÷), š, œ, ž and ÿ. A letter whose capital the code page lacks
// (µ, ß, ƒ) stays as it is, and so does every other character. Never changes
// the length.
QChar UpperCodePage(QChar c);
QString UpperCodePage(const QString& text);

} // namespace platform
