#pragma once
// Resolving a TColor to the colour that is painted. RGB values stand for
// themselves; system colours are looked up in the application's current
// palette at every call, so whatever paints with them follows a palette
// change at its next paint.
#include "platform/core/TColor.h"

#include <QColor>

namespace platform {

QColor ColorToRGB(TColor c);

// The TColor (plain RGB, top byte 0) of a Qt colour; alpha is dropped.
TColor ColorFromQColor(const QColor& c);

} // namespace platform
