#pragma once
// The text of a memo: one byte a character in the board's code page, every
// line break CR LF, with the start of every line beside it. Nothing is kept
// per line but its start, so a log of 200,000 lines costs its bytes and one
// number a line.
//
// Offsets count the CR LF of a line break as two characters. The text holds
// no lone CR and no lone LF: text that enters with one gets CR LF instead,
// and an offset between the CR and the LF of a break stands for the end of
// that line (Snap).
//
// Edits are recorded for undo and redo: typed characters in a row, and
// Backspace or Delete pressed in a row, are one step each, as in the
// platform's text fields; every other edit is a step of its own.
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

namespace platform {

class MemoText {
public:
    enum class Kind { Other, Typing, DeleteBack, DeleteForward };

    MemoText() = default;

    // The characters in the code page, every line end as CR LF; a character
    // the code page lacks becomes '?'.
    static QByteArray Encode(QStringView text);
    // The bytes as characters; a CR LF stays CR LF, or becomes `lineBreak`.
    static QString Decode(const char* bytes, qsizetype n, QStringView lineBreak = u"\r\n");

    // A new text; the undo history is dropped.
    void Set(QStringView text);
    // The same from bytes in the code page (as a file holds them): taken as
    // they are when every line break is CR LF already.
    void SetBytes(const QByteArray& bytes);

    const QByteArray& Bytes() const { return bytes_; }
    int Size() const { return int(bytes_.size()); }
    QString Text() const { return Decode(bytes_.constData(), bytes_.size()); }
    QString Mid(int from, int to, QStringView lineBreak = u"\r\n") const {
        return Decode(bytes_.constData() + from, to - from, lineBreak);
    }
    char At(int offset) const { return bytes_[offset]; }

    // Lines as the text's own lines: a text ending with a line break has
    // an empty last line here (Lines() of the memo leaves it out).
    int LineCount() const { return int(starts_.size()); }
    int LineStart(int line) const { return starts_[size_t(line)]; }
    // Where the line's characters end, before its line break.
    int LineEnd(int line) const { return line + 1 < LineCount() ? starts_[size_t(line) + 1] - 2 : Size(); }
    int LineLength(int line) const { return LineEnd(line) - LineStart(line); }
    QString LineText(int line) const { return Mid(LineStart(line), LineEnd(line)); }
    // The line holding the offset (clamped to the text).
    int LineOf(int offset) const;

    // The offset within the text, and never between the CR and the LF of a
    // break (there it goes back before the CR).
    int Snap(int offset) const;
    // The offset of the first occurrence of needle at from or later, or -1.
    int Find(QStringView needle, int from) const;

    // Word boundaries for Ctrl with the arrows, Ctrl+Backspace, Ctrl+Delete
    // and double-clicks: a word is a run of letters, digits and '_', or a
    // run of other signs; blanks stand between them.
    int NextWordStart(int offset) const;
    int PreviousWordStart(int offset) const;
    // The run of like characters (a word, signs or blanks) around the offset.
    std::pair<int, int> WordAt(int offset) const;

    // Replaces from..to (snapped) with text already encoded; returns the
    // offset after the new text. Recorded for undo as one step, or merged
    // into the last step as described above.
    int Replace(int from, int to, const QByteArray& encoded, Kind kind, int anchorBefore, int caretBefore);
    // Starts a step that the next Replace calls (until EndStep) join.
    void BeginStep() { grouping_ = true, groupOpen_ = false; }
    void EndStep() { grouping_ = false, groupOpen_ = false; }

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // Undo and redo; each gives the selection to restore (anchor, caret),
    // or nothing when there is no step.
    bool Undo(int* anchor, int* caret);
    bool Redo(int* anchor, int* caret);

private:
    struct Edit {
        int at;
        QByteArray removed;
        QByteArray inserted;
    };
    struct Step {
        std::vector<Edit> edits;
        Kind kind;
        int anchorBefore, caretBefore;
        int caretAfter;
    };

    void Apply(int from, int to, const QByteArray& encoded);
    void Reindex();

    QByteArray bytes_;
    std::vector<int> starts_{0}; // one a line; the first is 0
    std::vector<Step> steps_;
    size_t done_ = 0; // steps_[0..done_) are done, the rest undone
    bool grouping_ = false, groupOpen_ = false;
};

} // namespace platform
