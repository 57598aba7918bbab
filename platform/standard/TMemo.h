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
// The memo is its own text view: the text is kept whole in one array, one
// byte a character in the board's code page (platform/core/MemoText.h), and
// only the lines in sight are laid out, each time they are painted. Showing
// a log of 200,000 lines costs as little as showing one of twenty. The view
// scrolls by whole lines up and down (by the text's own lines, also while
// WordWrap folds them) and by pixels sideways.
//
// Every character that enters (typed, pasted, dropped, set or appended by
// code, or from an input method) is one the data files can hold; any other
// becomes '?' as it enters.
//
// ScrollBars names the scroll bars the memo has (ssNone, the default, has
// none); a named bar is always shown, disabled while there is nothing to
// scroll that way.
//
// Events: OnClick on a left-button click; OnKeyPress for every character
// typed, before it enters (a handler may change it; a null character drops it).
//
// Editing as in the platform's text fields: the caret keys (with Shift they
// select, with Ctrl they go by words; Ctrl+Home and Ctrl+End go to the ends),
// Page Up and Page Down, Backspace and Delete (with Ctrl a word), Enter for a
// line break, Ctrl+A, the clipboard keys (Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Insert,
// Shift+Delete, Shift+Insert), undo (Ctrl+Z) and redo (Ctrl+Y, Ctrl+Shift+Z),
// the context menu, mouse selection (double-click for a word, triple-click
// for a line) and drag and drop. Tab leaves the memo.
#include "platform/core/MemoText.h"
#include "platform/core/TColor.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QStringList>

#include <memory>

class QTextLayout;
class QMimeData;

class TMemo : public QAbstractScrollArea {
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
    // The same text as a file holds it: its bytes in the code page, every
    // line break CR LF (shared, not copied).
    QByteArray TextBytes() const { return text_.Bytes(); }
    int GetTextLen() const; // Text().size(), without building the text
    void SetText(const QString& text);
    // The same from the bytes of a file in the board's code page: a text
    // whose line breaks are all CR LF is kept as it is, not copied.
    void SetTextBytes(const QByteArray& bytes);
    QStringList Lines() const;
    int LineCount() const;
    QString Line(int i) const; // raises "List index out of bounds (%d)"

    int SelStart() const;
    void SetSelStart(int offset);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;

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
    // Where the caret stands, in the coordinates of viewport().
    QRect CaretRect() const;

    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor c);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    int ScrollBars() const { return scrollBars_; }
    void SetScrollBars(int bars);

    bool CanUndo() const { return text_.CanUndo(); }
    bool CanRedo() const { return text_.CanRedo(); }
    void Undo();
    void Redo();
    void CutToClipboard();
    void CopyToClipboard() const;
    void PasteFromClipboard();
    void ClearSelection(); // deletes the selected text
    void SelectAll();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void OnClick();
    void OnKeyPress(QChar& ch);

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    using Kind = platform::MemoText::Kind;

    // Layout of the lines in sight.
    std::unique_ptr<QTextLayout> layoutLine(int line, int caretColumnForPreedit = -1) const;
    int rowsOf(int line) const; // screen rows of a line (1 unless wrapped)
    int topY() const;           // where the first line in sight starts
    int lineTop(int line) const;
    int textWidth() const; // the width lines are folded to
    int rowsInView() const;
    int lastTopLine() const;
    void updateScrollBars();
    void noteWidth(int line) const;
    int lineHeight() const;
    // The font, the text or the folding changed: everything measured is
    // measured anew.
    void relayout();
    // The caret at the start of a text just set, shown from its first line.
    void showNewText();

    // Offsets and the screen.
    int offsetAt(QPoint viewportPos) const;
    void ensureCaretVisible();
    void updateCaret(); // repaints where the caret stands

    // The caret and the selection.
    void setSelection(int anchor, int caret, bool keepColumn = false);
    void moveCaret(int to, bool select, bool keepColumn = false);
    int verticalTarget(int rows) const;
    int rowStart(int offset, bool end) const;
    bool hasSelection() const { return anchor_ != caret_; }
    int selFrom() const { return std::min(anchor_, caret_); }
    int selTo() const { return std::max(anchor_, caret_); }

    // Edits, each one undo step (or merged as MemoText describes).
    void replaceSelection(const QByteArray& encoded, Kind kind);
    void afterEdit(int caret, int changedFrom);
    void typeText(const QString& text);
    void insertMime(const QMimeData* source);
    void deleteBack(bool word);
    void deleteForward(bool word);
    bool handleKey(QKeyEvent* e, const QString& typed);
    void showSelectionToX11() const;

    void restartBlink();
    void autoScroll();
    void ApplyColors();

    platform::MemoText text_;
    int anchor_ = 0, caret_ = 0;
    int topLine_ = 0;
    mutable int lineHeight_ = 0;            // 0 until lineHeight() measures it
    mutable int widest_ = 0;                // the widest line laid out so far, margins included
    int measuredFrom_ = 0, measuredTo_ = 0; // the lines widest_ has taken in, as they are
    mutable qreal wantedX_ = -1;            // the column Up and Down keep
    bool wordWrap_ = true;
    TColor color_;
    TColor fontColor_;
    int scrollBars_ = ssNone;

    QBasicTimer blink_;
    bool caretOn_ = false;
    QBasicTimer scrollTimer_;
    QBasicTimer tripleClick_;
    QPoint tripleClickAt_;
    QPoint pressAt_;
    QPoint lastMouse_;
    bool selecting_ = false;
    bool byWords_ = false;
    std::pair<int, int> wordAnchor_{0, 0};
    bool mayDrag_ = false;
    bool droppedHere_ = false;
    int dropAt_ = -1;
    QString preedit_;
};
