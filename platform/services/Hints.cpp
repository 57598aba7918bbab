#include "platform/services/Hints.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace platform {

namespace {

// The application's style: the hint pause, and "*" for every character of
// a password field, as the platform's edits show it.
class HintPauseStyle : public QProxyStyle {
public:
    HintPauseStyle(QStyle* base, int ms) : QProxyStyle(base), ms_(ms) {}
    void setPause(int ms) { ms_ = ms; }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return ms_;
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int ms_;
};

} // namespace

void InstallHintPause(int ms) {
    if (auto* current = dynamic_cast<HintPauseStyle*>(QApplication::style())) {
        current->setPause(ms);
        return;
    }
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new HintPauseStyle(base, ms));
}

} // namespace platform
