#include "platform/services/SystemColors.h"

#include <QApplication>
#include <QPalette>

namespace platform {

namespace {

// The one place where system colours meet the palette.
QColor SystemColorValue(int index) {
    const QPalette pal = QApplication::palette();
    auto c = [&pal](QPalette::ColorRole role) { return pal.color(QPalette::Active, role); };
    switch (index) {
    case 0: return c(QPalette::Mid);             // scroll bar
    case 1: return c(QPalette::Dark);            // desktop background
    case 2: return c(QPalette::Highlight);       // active caption
    case 3: return c(QPalette::Mid);             // inactive caption
    case 4: return c(QPalette::Window);          // menu
    case 5: return c(QPalette::Base);            // window
    case 6: return c(QPalette::Shadow);          // window frame
    case 7: return c(QPalette::WindowText);      // menu text
    case 8: return c(QPalette::Text);            // window text
    case 9: return c(QPalette::HighlightedText); // caption text
    case 10: return c(QPalette::Button);         // active border
    case 11: return c(QPalette::Button);         // inactive border
    case 12: return c(QPalette::Mid);            // application work space
    case 13: return c(QPalette::Highlight);
    case 14: return c(QPalette::HighlightedText);
    case 15: return c(QPalette::Button);                           // button face
    case 16: return c(QPalette::Dark);                             // button shadow
    case 17: return pal.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18: return c(QPalette::ButtonText);
    case 19: return pal.color(QPalette::Inactive, QPalette::HighlightedText); // inactive caption text
    case 20: return c(QPalette::Light);                                       // button highlight
    case 21: return c(QPalette::Shadow);                                      // 3D dark shadow
    case 22: return c(QPalette::Midlight);                                    // 3D light
    case 23: return c(QPalette::ToolTipText);                                 // info text
    case 24: return c(QPalette::ToolTipBase);                                 // info background
    case 26: return c(QPalette::Link);                                        // hot light
    case 27: return c(QPalette::Highlight);                                   // gradient active caption
    case 28: return c(QPalette::Mid);                                         // gradient inactive caption
    case 29: return c(QPalette::Highlight);                                   // menu highlight
    case 30: return c(QPalette::Window);                                      // menu bar
    default: return QColor(0, 0, 0);
    }
}

} // namespace

QColor ColorToRGB(TColor c) {
    if (IsSystemColor(c))
        return SystemColorValue(c & 0xFF);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor ColorFromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

} // namespace platform
