#include "platform/services/Hints.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace platform {

namespace {

class HintPauseStyle : public QProxyStyle {
public:
    HintPauseStyle(QStyle* base, int ms) : QProxyStyle(base), ms_(ms) {}
    void setPause(int ms) { ms_ = ms; }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return ms_;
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
