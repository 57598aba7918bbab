#pragma once
// Tests on item texts that need no window.
#include <QString>
#include <QStringView>

namespace data {

// True when the text orders after a single blank in an ordinal comparison of
// its character codes (0 to 255): not empty, and either its first character
// is above the blank, or it is a blank with more text behind it. The empty
// text, one blank and a text starting with a control character fail.
inline bool IsAboveBlank(const QString& text) {
    if (text.isEmpty())
        return false;
    const char16_t first = text.front().unicode();
    if (first > u' ')
        return true;
    return first == u' ' && text.size() > 1;
}

// The letter a to z as its capital; every other character unchanged.
inline char16_t UpperAZ(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c; }

// True when `needle`, already in capitals a to z, occurs as one contiguous
// piece anywhere in `text` once the text's letters a to z are capitals too.
// Every other character must match exactly (an e with an accent does not
// meet its capital). An empty needle occurs nowhere.
inline bool ContainsUpperAZ(QStringView text, QStringView needle) {
    const qsizetype n = text.size(), m = needle.size();
    if (m == 0 || m > n)
        return false;
    const char16_t* t = text.utf16();
    const char16_t* s = needle.utf16();
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (UpperAZ(t[i]) != s[0])
            continue;
        qsizetype k = 1;
        while (k < m && UpperAZ(t[i + k]) == s[k])
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

} // namespace data
