/*
 * Fits text to the code page and raises its letters to capitals, one UTF-16 unit at a time, by
 * fixed rules that no locale setting affects. CodePageByte decides what fits, and the FitCodePage
 * functions rely on it through InCodePage.
 */
#include "platform/core/CodePage.h"

namespace platform {

int CodePageByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    // U+0153 stands at index 28 and gives 0x9C; U+0080 is not in the table and gives -1.
    for (std::size_t i = 0; i < CodePageHighChars.size(); ++i)
        if (CodePageHighChars[i] == c)
            return 0x80 + int(i);
    return -1;
}

QChar FitCodePage(QChar c) { return InCodePage(c.unicode()) ? c : QLatin1Char('?'); }

QString FitCodePage(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Surrogates never fit, so the scan cannot stop in the middle of a pair.
    while (i < n && InCodePage(text[i].unicode()))
        ++i;
    if (i == n)
        return text;
    QString out;
    out.reserve(n);
    out.append(QStringView(text).left(i));
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (InCodePage(c.unicode())) {
            out.append(c);
            continue;
        }
        out.append(QLatin1Char('?'));
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate())
            ++i; // one character, one '?'
    }
    return out;
}

QChar UpperCodePage(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return QChar(char16_t(u - 0x20));
    // 0xF7 (÷) is left out because 0x20 less is 0xD7, the multiplication sign.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return QChar(char16_t(u - 0x20));
    switch (u) {
    case 0x0161: return QChar(char16_t(0x0160)); // š Š
    case 0x0153: return QChar(char16_t(0x0152)); // œ Œ
    case 0x017E: return QChar(char16_t(0x017D)); // ž Ž
    case 0x00FF: return QChar(char16_t(0x0178)); // ÿ Ÿ
    default: return c;
    }
}

QString UpperCodePage(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        c = UpperCodePage(c);
    return out;
}

} // namespace platform
