/*
 * Shows modal questions and messages through Qt message boxes, unless an installed answerer takes
 * their place. Both dialog functions look at the shared answerer first, then at whether the
 * program is stopping, and build a box only when neither applies. A message arriving during the
 * stop goes to stderr, so nothing waits for a click.
 */
#include "platform/dialogs/Dialogs.h"

#include "platform/services/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace platform {

namespace {
MessageDlgAnswerer& answererRef() {
    static MessageDlgAnswerer answerer;
    return answerer;
}
} // namespace

void SetMessageDlgAnswerer(MessageDlgAnswerer answerer) { answererRef() = std::move(answerer); }

ModalResult AskYesCancel(const QString& text) {
    if (answererRef())
        return answererRef()(text);
    if (StopRequested())
        return mrCancel; // the program is ending: nothing is done on its way out
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    // Escape and the close box count as a click on the escape button, so they end here as mrCancel
    // too.
    return box.clickedButton() == yes ? mrYes : mrCancel;
}

void ShowMessage(const QString& text) {
    if (answererRef()) {
        answererRef()(text);
        return;
    }
    if (StopRequested()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(ApplicationTitle()), qPrintable(text));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace platform
