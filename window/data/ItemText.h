#pragma once
// Tests on item texts that need no window.
#include <QString>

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

} // namespace data
