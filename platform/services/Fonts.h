#pragma once
// The faces the form names, mapped onto faces this system has.
#include <QFont>
#include <QString>

namespace platform {

// Installs the family substitutes and the weight rule for heavy faces; call
// once at start, after the application object exists.
void InstallFontSubstitutes();

// The family a face of the form is drawn with ("Arial" -> "Liberation Sans").
QString SubstituteFamily(const QString& face);

// A font as it is drawn here: a face that is heavy by design ("Arial Black")
// gets the heaviest weight of its substitute. Widgets are given it
// automatically once InstallFontSubstitutes has run.
QFont DrawnFont(const QFont& font);

} // namespace platform
