#pragma once
// Hints are tool tips. The board writes two-line hints with "\r\n"; a tool
// tip breaks at "\n".
#include <QString>
#include <QWidget>

namespace platform {

inline void SetHint(QWidget* w, const QString& hint) {
    QString shown = hint;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    w->setToolTip(shown);
}

inline QString Hint(const QWidget* w) {
    QString hint = w->toolTip();
    hint.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return hint;
}

// Tool tips appear about ms milliseconds after the mouse comes to rest. The
// style installed for it also shows each character of a password field as
// "*".
void InstallHintPause(int ms);

} // namespace platform
