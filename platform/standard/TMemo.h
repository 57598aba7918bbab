#pragma once
// The multi-line text field with the platform's text model: lines joined by
// CR LF, and every offset (SelStart, SelLength, LineStart) counting each line
// break as two characters. Text() gives the text exactly as a file holds it,
// with or without a final line break.
//
// The window gives it text whose line breaks are all CR LF; a lone CR or LF
// also ends a line and comes back as CR LF. Lines are the text's own lines,
// also while WordWrap folds them on the screen.
//
// A text set while the memo is hidden is kept as plain text and handed to
// the document only when the memo is first shown or asked for lines or
// offsets: a long log costs nothing at start-up, and Text(), GetTextLen(),
// AppendText() and EndsWithLineBreak() work on it as it is.
//
// Every character that enters (typed, pasted, dropped, set or appended by
// code) is one the data files can hold; any other becomes '?' as it enters.
//
// ScrollBars names the scroll bars the memo has (ssNone, the default, has
// none); a named bar is always shown, disabled while there is nothing to
// scroll that way.
//
// Events: OnClick on a left-button click; OnKeyPress for every character
// typed, before it enters (a handler may change it; a null character drops it).
#include "platform/core/TColor.h"

#include <QByteArray>
#include <QPlainTextEdit>
#include <QStringList>
#include <optional>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(int ScrollBars READ ScrollBars WRITE SetScrollBars)

public:
    enum ScrollStyle { ssNone = 0, ssHorizontal = 1, ssVertical = 2, ssBoth = 3 };

    explicit TMemo(QWidget* parent = nullptr);
    ~TMemo() override;

    QString Text() const;
    int GetTextLen() const; // Text().size(), without building the text
    void SetText(const QString& text);
    QStringList Lines() const;
    int LineCount() const;
    QString Line(int i) const; // raises "List index out of bounds (%d)"

    int SelStart() const;
    void SetSelStart(int offset);
    int SelLength() const;
    void SetSelLength(int length);

    int LineFromOffset(int offset) const;
    int LineStart(int line) const; // -1 past the last line

    // The offset of the first occurrence of needle at offset `from` or later,
    // every character compared exactly; -1 when there is none. An empty
    // needle is never found.
    int Find(const QString& needle, int from) const;

    // Adds the text at the end without rebuilding the rest; the caret then
    // stands after it, in view.
    void AppendText(const QString& text);
    bool EndsWithLineBreak() const;
    void ScrollCaretIntoView();

    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor c);
    bool WordWrap() const;
    void SetWordWrap(bool on);
    int ScrollBars() const { return scrollBars_; }
    void SetScrollBars(int bars);

signals:
    void OnClick();
    void OnKeyPress(QChar& ch);

protected:
    void showEvent(QShowEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool event(QEvent* e) override;

private:
    // Hands a kept text to the document; does nothing when there is none.
    void Materialize() const;
    int ToDocPos(int offset) const;
    int FromDocPos(int pos) const;
    void ApplyColors();
    void KeepRawText(int position, int removed, int added);

    TColor color_;
    TColor fontColor_;
    int scrollBars_ = ssNone;
    // A text kept while hidden, CR LF breaks: one byte a character, in the
    // board's code page (a long log takes half the room of a QString).
    class KeptText {
    public:
        explicit KeptText(const QString& text) { Append(text); }
        qsizetype Size() const { return bytes_.size(); }
        QString Text() const;
        bool EndsWithLineBreak() const { return bytes_.endsWith("\r\n"); }
        // Where needle first stands at or after from, or -1.
        qsizetype IndexOf(const QString& needle, qsizetype from) const;
        // The text is held to the code page already (see SetText).
        void Append(const QString& text);

    private:
        QByteArray bytes_;
    };
    mutable std::optional<KeptText> pending_; // text not yet in the document
    mutable int pendingCaret_ = 0;
    mutable std::optional<QString> rawText_; // the document's own text, kept for Find
};
