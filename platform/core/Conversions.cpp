/*
 * Reads integers and floating-point numbers from text and writes a number with grouped digits and
 * two decimals. Both readers scan the text by hand and raise on whatever does not fit, and the
 * code after each raise counts on not being reached. StrToFloat then hands a cleaned ASCII copy to
 * from_chars for the actual conversion. FormatFloatGrouped2 takes the decimal digits from
 * ToDecimal and rounds on those, or passes large values to GeneralForm.
 */
#include "platform/core/Conversions.h"

#include "platform/core/Errors.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

// Only leading blanks are skipped; a trailing one fails as a bad digit. The sign comes before the
// hex prefix, so "-$10" is -16 and "$-10" raises.
int StrToInt(const QString& text) {
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Catches an empty text and a sign or prefix with nothing behind it, such as "-", "$" or "0x".
    if (i >= n)
        RaiseNotAnInteger(text);
    qint64 value = 0;
    for (; i < n; ++i) {
        // isDigit also accepts the digits of other scripts, hence the test for ASCII.
        const int d = text[i].isDigit() && text[i].unicode() < 128 ? text[i].unicode() - '0'
                      : base == 16 && text[i].toLower() >= QLatin1Char('a') && text[i].toLower() <= QLatin1Char('f')
                          ? text[i].toLower().unicode() - 'a' + 10
                          : -1;
        if (d < 0)
            RaiseNotAnInteger(text);
        value = value * base + d;
        // Hex literals may name the full unsigned range (colours such as $80000005).
        if (value > (base == 16 ? qint64(0xFFFFFFFF) : qint64(0x80000000)))
            RaiseNotAnInteger(text);
    }
    // Hex wraps to a signed 32-bit value: $80000005 becomes -2147483643. The sign is applied
    // afterwards, so "-$80000000" turns into 2147483648 and raises below.
    if (base == 16)
        value = qint32(quint32(value));
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        RaiseNotAnInteger(text);
    return int(value);
}

NumberSeparators NumberSeparators::FromLocale(const QLocale& locale) {
    return NumberSeparators{locale.decimalPoint(), locale.groupSeparator()};
}

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Moves i past the digits taken; the result is empty when there are none.
std::string TakeDigits(const QString& text, qsizetype& i) {
    std::string digits;
    while (i < text.size() && IsDigit(text[i]))
        digits += char(text[i++].unicode());
    return digits;
}

// The decimal exponent of the first significant digit of int.frac × 10^exp
// (1 for 1.0 to 9.99, 0 for 0.1 to 0.99): tells an overflow from an
// underflow when the reading goes out of range.
long long Magnitude(const std::string& intDigits, const std::string& fracDigits, long long exp) {
    // "0012" with exponent 3 gives 4 - 2 + 3 = 5, as 12000 is 0.12 × 10^5; "0.005" gives -2.
    const auto firstInt = intDigits.find_first_not_of('0');
    if (firstInt != std::string::npos)
        return (long long)(intDigits.size() - firstInt) + exp;
    const auto firstFrac = fracDigits.find_first_not_of('0');
    if (firstFrac == std::string::npos)
        return 0; // zero never goes out of range
    return -(long long)firstFrac + exp;
}

} // namespace

long double StrToFloat(const QString& text, const QString& decimalSeparator) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && text[i] == QLatin1Char(' '))
            ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    const std::string intDigits = TakeDigits(text, i);
    bool point = false;
    std::string fracDigits;
    // An empty separator would match at any position and count as a point, so it is ruled out
    // first.
    if (!decimalSeparator.isEmpty() && QStringView(text).mid(i).startsWith(decimalSeparator)) {
        point = true;
        i += decimalSeparator.size();
        fracDigits = TakeDigits(text, i);
    }
    if (intDigits.empty() && !point)
        RaiseNotAFloat(text);

    std::string expText;
    long long exp = 0;
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
            expNegative = text[i++] == QLatin1Char('-');
        const std::string expDigits = TakeDigits(text, i);
        if (expDigits.empty())
            RaiseNotAFloat(text);
        // The cap stops a long row of digits from overflowing exp. Only Magnitude uses exp;
        // from_chars gets the digits as written.
        for (char d : expDigits)
            exp = std::min(exp * 10 + (d - '0'), 1'000'000'000LL);
        if (expNegative)
            exp = -exp;
        expText = (expNegative ? "e-" : "e") + expDigits;
    }
    skipBlanks();
    if (i != n)
        RaiseNotAFloat(text);

    // from_chars knows no locale and wants ".", so the caller's separator is replaced here. The
    // added "0" lets ".5" and "." read as "0.5" and "0.".
    const std::string ascii = (intDigits.empty() ? std::string("0") : intDigits) + "." + fracDigits + expText;
    long double value = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // from_chars reports too large and too small with the same code. "1E5000" has magnitude 5001
    // and raises; "1E-5000" has -4999 and reads as zero.
    if (ec == std::errc::result_out_of_range) {
        if (Magnitude(intDigits, fracDigits, exp) > 0)
            RaiseNotAFloat(text);
        value = 0; // too small: reads as zero
    } else if (ec != std::errc() || end != ascii.data() + ascii.size()) {
        RaiseNotAFloat(text);
    }
    return negative ? -value : value;
}

namespace {

// |value| as `digits` significant decimal digits (correctly rounded, ties
// to even) and the decimal exponent e with |value| = 0.d1d2d3... × 10^e.
struct DecimalForm {
    std::string digits;
    int exponent = 0;
};

// "%Le" writes one digit before the point, so the precision is digits - 1 and the exponent needs 1
// added: 1234.5 prints as 1.2345...e+03 and gives exponent 4. Collecting digits only skips
// whatever decimal point the C locale writes.
DecimalForm ToDecimal(long double value, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", digits - 1, std::fabs(value));
    DecimalForm form;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            form.digits += *p;
    form.exponent = *p == 'e' ? std::atoi(p + 1) + 1 : 1;
    if (form.digits.find_first_not_of('0') == std::string::npos)
        form.exponent = 1; // zero
    return form;
}

QString GeneralForm(long double value, const NumberSeparators& separators) {
    DecimalForm form = ToDecimal(value, 15);
    const auto last = form.digits.find_last_not_of('0');
    // Drops trailing zeros but keeps at least one digit, which the next lines read. 2.2 × 10^21
    // leaves "22" with exponent 22 and comes out as "2.2E21".
    form.digits.erase(last == std::string::npos ? 1 : last + 1);
    QString out = std::signbit(value) ? QStringLiteral("-") : QString();
    out += QLatin1Char(form.digits[0]);
    if (form.digits.size() > 1)
        out += separators.decimal + QString::fromLatin1(form.digits.substr(1));
    out += QLatin1Char('E') + QString::number(form.exponent - 1);
    return out;
}

} // namespace

QString FormatFloatGrouped2(long double value, const NumberSeparators& separators) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    const DecimalForm form = ToDecimal(value, 18);
    if (form.exponent > 18)
        return GeneralForm(value, separators);

    std::string intPart, frac;
    if (form.exponent > 0) {
        intPart = form.digits.substr(0, std::size_t(form.exponent));
        frac = form.digits.substr(std::size_t(form.exponent));
    } else {
        intPart = "0";
        // 0.005 has exponent -2, so two zeros go in front and the fraction starts "005", which
        // rounds to 0.01.
        frac = std::string(std::size_t(-form.exponent), '0') + form.digits;
    }
    // Guarantees the third decimal read below; with exponent 18 all digits are in intPart and frac
    // is empty.
    frac.resize(std::max<std::size_t>(frac.size(), 3), '0');

    // Two decimals; a 5 or more in the third goes away from zero.
    std::string kept = intPart + frac.substr(0, 2);
    // The carry runs left through the nines and can lengthen the number: 999.996 gives "99999" and
    // a third decimal of 6, becomes "100000", and shows as "1,000.00".
    if (frac[2] >= '5') {
        int k = int(kept.size()) - 1;
        for (; k >= 0 && kept[std::size_t(k)] == '9'; --k)
            kept[std::size_t(k)] = '0';
        if (k < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[std::size_t(k)];
    }
    std::string whole = kept.substr(0, kept.size() - 2);
    const std::string decimals = kept.substr(kept.size() - 2);
    const auto first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? "0" : whole.substr(first);
    // Tested after rounding, so -0.004 shows as "0.00" without a minus sign.
    const bool zero = whole == "0" && decimals == "00";

    QString out = std::signbit(value) && !zero ? QStringLiteral("-") : QString();
    for (std::size_t k = 0; k < whole.size(); ++k) {
        // A separator goes where the digits left are a multiple of three: 1234567 gets one before
        // k = 1 and k = 4.
        if (k > 0 && (whole.size() - k) % 3 == 0)
            out += separators.thousands;
        out += QLatin1Char(whole[k]);
    }
    out += separators.decimal + QString::fromLatin1(decimals);
    return out;
}

} // namespace platform
