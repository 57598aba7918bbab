/*
 * Puts off the layout work of a font change that arrives while the field is hidden: changeEvent()
 * marks it pending, and event() replays it just before the first event that needs the layout.
 */
#include "platform/standard/TCustomEdit.h"

#include <QEvent>

TCustomEdit::TCustomEdit(QWidget* parent) : QLineEdit(nullptr) {
    if (parent)
        setParent(parent);
}

void TCustomEdit::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        // A change that arrives while the field is visible also clears an older pending one.
        fontPending_ = !isVisible();
        if (fontPending_) {
            QWidget::changeEvent(e); // QLineEdit's own would lay the text out now
            return;
        }
    }
    QLineEdit::changeEvent(e);
}

bool TCustomEdit::event(QEvent* e) {
    if (fontPending_) {
        switch (e->type()) {
        case QEvent::Paint:
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::InputMethod:
        case QEvent::InputMethodQuery:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            // Cleared before the replay, so the waiting event then meets text already laid out in
            // the new font.
            fontPending_ = false;
            QEvent fontChange(QEvent::FontChange);
            QLineEdit::changeEvent(&fontChange);
            break;
        }
        default: break;
        }
    }
    return QLineEdit::event(e);
}
