#pragma once
// One-line edit field with the platform edit's habits: every character that
// enters (typed, pasted, dropped or set by code) is one the data files can
// hold, any other becoming '?'; an optional upper-case mode in which it is
// also a capital (by the code page's letter pairs), a length limit for what
// the user types or pastes (text set by code is taken whole, however long), a
// key filter (OnKeyPress) that may change or drop a typed character
// (printable ones, Backspace and Enter's carriage return), a key-up event once
// per key released (not for a held key's repeats), and setting the text it
// already holds doing nothing.
#include "platform/core/TColor.h"

#include "platform/standard/TCustomEdit.h"

class TEdit : public TCustomEdit {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool UpperCase READ UpperCase WRITE SetUpperCase)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)

public:
    explicit TEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& text);
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor c);
    bool UpperCase() const { return upperCase_; }
    void SetUpperCase(bool on);
    int MaxLength() const { return maxLength_; } // 0: no limit
    void SetMaxLength(int length) { maxLength_ = length; }

    // Capitals as the field makes them: character by character, by the code
    // page's letter pairs, so the length (and the caret) never changes.
    static QString ToUpperKeepLength(const QString& s);

signals:
    void OnDblClick();
    void OnMouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
    void OnKeyPress(QChar& ch);
    void OnKeyUp(int& key, Qt::KeyboardModifiers modifiers);

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void applyColors();
    void limitTyping(const QString& edited);
    TColor color_ = platform::clWindow;
    TColor fontColor_ = platform::clWindowText;
    bool upperCase_ = false;
    int maxLength_ = 0;
    QString before_; // the text when the user's latest input began
};
