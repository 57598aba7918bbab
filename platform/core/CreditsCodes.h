#pragma once
// The format codes of one line of the scrolling help text.
//
// A line may carry codes anywhere; they apply to that line only:
//   &&            a literal "&"
//   &b            the style becomes bold only (italic and underline of the
//                 base font are dropped)
//   &i / &u       italic / underline added
//   &cR,G,B;      text colour: three decimal numbers, comma-separated, up to
//                 the next semicolon or the end of the line
//   &sN;          font size in points, up to the next semicolon or the end
//   & + other     both characters are dropped
// Code letters may be capitals. A lone "&" at the very end of a line is
// dropped. The whole line is read first; then colour, bold, italic,
// underline and size are applied in that order, so "&i&b" is bold italic.
// A colour code that is not three numbers, or a size that is not a positive
// number, is consumed and changes nothing; colour parts are clamped to 0-255.
#include <QString>
#include <optional>

namespace platform {

struct CreditsFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<int> r, g, b;    // text colour; set all three or none
    std::optional<int> sizePoints; // font size in points

    bool HasColor() const { return r.has_value(); }
    friend bool operator==(const CreditsFormat&, const CreditsFormat&) = default;
};

struct CreditsRun {
    QString text;         // the visible text, codes removed
    CreditsFormat format; // the base format with the line's codes applied
};

// Largest point size a size code may set; larger values are brought down to it.
constexpr int MaxCreditsPointSize = 400;

CreditsRun ParseCreditsLine(const QString& line, const CreditsFormat& base = {});

} // namespace platform
