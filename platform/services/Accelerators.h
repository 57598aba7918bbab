#pragma once
// Accelerator keys of a window: Alt with a character, or a character typed
// while the focused widget takes no characters, is offered to the window's
// widgets one by one in their child order (depth first, hidden widgets
// included) until one of them answers it. Qt's own mnemonic shortcuts are
// not used: the buttons of this program clear them.
#include <QChar>
#include <QString>

class QWidget;

namespace platform {

// The accelerator letter of a caption: the character after a single "&";
// a later one replaces an earlier one, "&&" stands for "&" and marks nothing.
// A null QChar when the caption has none.
QChar HotKey(const QString& caption);

// Whether the typed character k is the caption's accelerator: equal to its
// hot key, letters A to Z compared without regard to case.
bool IsAccel(QChar k, const QString& caption);

// Implemented by every widget that can answer an accelerator.
class IAcceleratorTarget {
public:
    // Returns true when the widget takes the character (the search ends).
    virtual bool AnswerAccelerator(QChar k) = 0;
    virtual ~IAcceleratorTarget() = default;
};

// Starts offering accelerators inside window (a top-level widget). Calling it
// again for the same window does nothing.
void InstallAccelerators(QWidget* window);

// While shut, neither subtree nor any widget inside it is offered anything.
void SetAcceleratorsShut(QWidget* subtree, bool shut);
bool AcceleratorsShut(const QWidget* widget);

// Offers k to the descendants of root as a key press would; true when one
// answered. Shut subtrees are passed over.
bool OfferAccelerator(QWidget* root, QChar k);

// Whether a focused widget keeps typed characters for itself (edits, memos,
// spin boxes, combo boxes, list boxes), so that a plain character is not an
// accelerator. A widget may say so itself with the dynamic bool property
// "TakesCharacters".
bool TakesCharacters(const QWidget* w);

} // namespace platform
