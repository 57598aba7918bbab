/*
 * Runs the colour choice either through the answerer shared by all instances or through Qt's own
 * dialog, and stores the result only on a confirmation.
 */
#include "platform/dialogs/TColorDialog.h"

#include "platform/services/SystemColors.h"

#include <QApplication>
#include <QColorDialog>
#include <QWidget>

namespace {
TColorDialog::Answerer& answererRef() {
    static TColorDialog::Answerer answerer;
    return answerer;
}
} // namespace

TColorDialog::TColorDialog(QObject* parent) : QObject(parent) {}

void TColorDialog::SetAnswerer(Answerer answerer) { answererRef() = std::move(answerer); }

bool TColorDialog::Execute() {
    // The answerer works on this object and may set Color before it declines, so the old value is
    // kept to put back. The real dialog's cancel needs no such step, as color_ is written only
    // after acceptance.
    const TColor before = color_;
    if (const Answerer& answer = answererRef()) {
        if (answer(*this))
            return true;
        color_ = before;
        return false;
    }

    QWidget* owner = qobject_cast<QWidget*>(parent());
    if (!owner)
        owner = QApplication::activeWindow();
    QColorDialog dialog(owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(platform::ColorToRGB(color_)); // a system colour opens as it looks now
    if (dialog.exec() != QDialog::Accepted)
        return false;
    color_ = platform::ColorFromQColor(dialog.selectedColor());
    return true;
}
