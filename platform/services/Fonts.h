#pragma once
// The faces the form names, mapped onto faces this system has.
#include <QFont>
#include <QString>

namespace platform {

// Installs the family substitutes and the weight rule for heavy faces; call
// once at start, after the application object exists. A face that no
// installed font goes by is also made another name of its substitute in the
// font database, so that finding it costs no search for fallback faces.
void InstallFontSubstitutes();

// The family a face of the form is drawn with ("Arial" -> "Liberation Sans").
QString SubstituteFamily(const QString& face);

// A font as it is drawn here: a face that is heavy by design ("Arial Black")
// gets the heaviest weight of its substitute. Widgets are given it
// automatically once InstallFontSubstitutes has run.
QFont DrawnFont(const QFont& font);

// The font in a family the user chose. The board's form draws its text
// without falling back to other faces for a character its own face lacks
// (its faces hold every character of the data files' code page, and skipping
// the fallback list saves a font match per face at start-up); a face the user
// picks may lack some, so it falls back as everywhere else on the desktop.
QFont WithChosenFamily(QFont font, const QString& family);

} // namespace platform
