/*
 * Builds the find dialog on first use and afterwards only shows and hides it. Options flow into
 * the controls through applyOptions and come back through the toggled signals, while the typed
 * text is stored only at Find Next. The control pointers are valid only while dialog_ is set, so
 * code that touches them checks it first or runs after build.
 */
#include "platform/dialogs/TFindDialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFindDialog::TFindDialog(QWidget* window) : QObject(window), window_(window) {}

TFindDialog::~TFindDialog() {
    // The dialog is a child of the window, which may outlive this object.
    delete dialog_.data();
}

void TFindDialog::SetFindText(const QString& text) {
    findText_ = text;
    // Setting the text anew would move the cursor and drop the selection, so a field that already
    // holds it is left alone.
    if (IsOpen() && edit_->text() != text)
        edit_->setText(text);
}

// Before the first Execute there are no controls to update; the flags wait in options_ until the
// dialog is shown.
void TFindDialog::SetOptions(int options) {
    options_ = options;
    if (dialog_)
        applyOptions();
}

bool TFindDialog::IsOpen() const { return dialog_ && dialog_->isVisible(); }

void TFindDialog::Execute() {
    if (!dialog_)
        build();
    // Only a hidden dialog is filled from the stored values. One already open keeps what the user
    // has typed but not yet searched for.
    if (!dialog_->isVisible()) {
        applyOptions();
        edit_->setText(findText_);
        edit_->selectAll();
        dialog_->show();
    }
    dialog_->raise();
    dialog_->activateWindow();
    edit_->setFocus();
}

void TFindDialog::CloseDialog() {
    if (dialog_)
        dialog_->hide();
}

void TFindDialog::build() {
    // A dialog window parented to the board stays above it, and not modal,
    // so the board goes on taking input while it is open.
    auto* d = new QDialog(window_, Qt::Dialog);
    d->setModal(false);
    d->setWindowTitle(tr("Find"));
    d->setObjectName(QStringLiteral("findDialog"));

    auto* label = new QLabel(tr("Fi&nd what:"), d);
    edit_ = new QLineEdit(d);
    edit_->setObjectName(QStringLiteral("findText"));
    label->setBuddy(edit_);

    matchCase_ = new QCheckBox(tr("Match &case"), d);
    matchCase_->setObjectName(QStringLiteral("matchCase"));
    wholeWord_ = new QCheckBox(tr("&Whole word"), d);
    wholeWord_->setObjectName(QStringLiteral("wholeWord"));

    direction_ = new QGroupBox(tr("Direction"), d);
    direction_->setObjectName(QStringLiteral("direction"));
    // Both radio buttons have the group box as parent, which makes them exclusive: checking one
    // unchecks the other.
    up_ = new QRadioButton(tr("&Up"), direction_);
    up_->setObjectName(QStringLiteral("up"));
    down_ = new QRadioButton(tr("&Down"), direction_);
    down_->setObjectName(QStringLiteral("down"));
    auto* dirLayout = new QHBoxLayout(direction_);
    dirLayout->addWidget(up_);
    dirLayout->addWidget(down_);

    findNext_ = new QPushButton(tr("&Find Next"), d);
    findNext_->setObjectName(QStringLiteral("findNext"));
    findNext_->setDefault(true);
    findNext_->setAutoDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), d);
    cancel->setObjectName(QStringLiteral("cancel"));
    // An auto-default button becomes the default when it gets the focus; without this, Enter could
    // move from Find Next to Cancel.
    cancel->setAutoDefault(false);

    auto* textRow = new QHBoxLayout;
    textRow->addWidget(label);
    textRow->addWidget(edit_, 1);
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(wholeWord_);
    boxes->addWidget(matchCase_);
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addLayout(boxes);
    choiceRow->addWidget(direction_);
    auto* left = new QVBoxLayout;
    left->addLayout(textRow);
    left->addLayout(choiceRow);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(findNext_);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* top = new QHBoxLayout(d);
    top->addLayout(left, 1);
    top->addLayout(buttons);

    connect(findNext_, &QPushButton::clicked, this, &TFindDialog::findNext);
    // reject only hides the dialog, so the controls live on for the next Execute, and text typed
    // since the last Find Next is not stored.
    connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    connect(matchCase_, &QCheckBox::toggled, this, [this](bool on) { setFlag(frMatchCase, on); });
    connect(wholeWord_, &QCheckBox::toggled, this, [this](bool on) { setFlag(frWholeWord, on); });
    // Up needs no connection: choosing it unchecks Down, and that toggle clears frDown.
    connect(down_, &QRadioButton::toggled, this, [this](bool on) { setFlag(frDown, on); });

    dialog_ = d;
}

void TFindDialog::applyOptions() {
    // Reading the flags first: ticking the boxes writes them back.
    const int o = options_;
    matchCase_->setChecked(o & frMatchCase);
    wholeWord_->setChecked(o & frWholeWord);
    (o & frDown ? down_ : up_)->setChecked(true);

    // Hiding or disabling comes after the check marks are set and does not alter them, so a choice
    // the user cannot reach still keeps its flag.
    matchCase_->setHidden(o & frHideMatchCase);
    wholeWord_->setHidden(o & frHideWholeWord);
    direction_->setHidden(o & frHideUpDown);
    matchCase_->setEnabled(!(o & frDisableMatchCase));
    wholeWord_->setEnabled(!(o & frDisableWholeWord));
    direction_->setEnabled(!(o & frDisableUpDown));
}

// Changes one bit and leaves the others: with options 0x0001, ticking match case gives 0x0021, and
// unticking it gives 0x0001 again.
void TFindDialog::setFlag(int flag, bool on) { options_ = on ? (options_ | flag) : (options_ & ~flag); }

// Text and flag are stored before the signal, so a handler reads the current search from FindText
// and Options.
void TFindDialog::findNext() {
    findText_ = edit_->text();
    options_ |= frFindNext;
    emit OnFind();
}
