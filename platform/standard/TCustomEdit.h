#pragma once
// The one-line field the edit controls are built on (TEdit, the field of
// TSpinEdit). It lays its text out in a font set while it was hidden only
// when the layout is first needed: to paint, or to take the focus or input.
// Each face loaded for a field nobody sees costs a font match, and at
// start-up most fields sit on pages shown later, or under the cover.
#include <QLineEdit>

class TCustomEdit : public QLineEdit {
    Q_OBJECT
public:
    // Made without its parent first: a line edit lays its text out as it is
    // made, and in the parent's font that would load the parent's face.
    explicit TCustomEdit(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;

private:
    bool fontPending_ = false; // a font set while hidden, not laid out yet
};
