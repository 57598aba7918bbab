#pragma once
// Drop-down with an editable field. While Sorted, entries keep alphabetical
// order (letter case ignored, the user's locale), each taking its place when
// added. OnClick comes when the user picks an entry from the open list or
// steps to one by the arrow keys. The wheel over the closed drop-down only
// turns its text to the next or previous entry, and Return or Enter in the
// field, or the field losing the focus, picks nothing, also when the typed
// text equals an entry. OnKeyPress sees each character typed into the field
// before it enters and may change or drop it.
// Entries and the field's text hold only characters the data files can
// hold; any other becomes '?' as it enters.
// The field (made editable) lays out a font set while it is hidden only when
// it is first needed, as the edit controls do (TCustomEdit).
#include "platform/core/TColor.h"

#include <QCollator>
#include <QComboBox>

class TComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    // Through this class's setter, so that a form gets the field below.
    Q_PROPERTY(bool editable READ isEditable WRITE setEditable)

public:
    explicit TComboBox(QWidget* parent = nullptr);

    // The editable field is a TCustomEdit. Qt's own first field is made in
    // the application's font, which is loaded already: a line edit lays its
    // text out as it is made, and in the drop-down's face that would load
    // the face although the drop-down may sit on a page shown later.
    void setEditable(bool on);

    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor c);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool on);

    QString Text() const;
    void SetText(const QString& text);

    QStringList Items() const;
    void SetItems(const QStringList& items);
    int AddItem(const QString& text); // returns the index it took
    void DeleteItem(int index);       // outside the list: nothing

signals:
    void OnClick();
    void OnKeyPress(QChar& ch);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    template <class F>
    void endEdit(F&& edit);
    void guardField();
    int sortedPlace(const QString& text) const;
    void applyColors();
    TColor color_ = platform::clWindow;
    TColor fontColor_ = platform::clWindowText;
    bool sorted_ = false;
    bool noPick_ = false; // Qt reports a selection that is no pick
    QCollator collator_;
};
