/*
 * Keeps a memo's text as code page bytes beside an index of line starts, and edits both in step.
 * Incoming text passes through Encode or SetBytes, which leave CR LF as the only line break; Snap
 * and the word moves rely on that. Replace, Undo and Redo change the text through Apply, which
 * patches the index instead of rebuilding it. Replace also records what it changed, and done_
 * divides steps_ into what can be undone and what can be redone.
 */
#include "platform/core/MemoText.h"

#include "platform/core/CodePage.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

// True when every CR of the bytes is followed by an LF and every LF follows
// a CR.
bool AllCrLf(const QByteArray& bytes) {
    const char* const d = bytes.constData();
    const qsizetype n = bytes.size();
    for (const char* p = d; (p = static_cast<const char*>(std::memchr(p, LF, size_t(d + n - p)))); ++p)
        if (p == d || p[-1] != CR)
            return false;
    for (const char* p = d; (p = static_cast<const char*>(std::memchr(p, CR, size_t(d + n - p)))); ++p)
        if (p + 1 == d + n || p[1] != LF)
            return false;
    return true;
}

enum class Class { Blank, Word, Sign, Break };

Class ClassOf(char c) {
    const QChar ch(CodePageChar(uchar(c)));
    // Tested first because isSpace() is also true for CR and LF, which would make them Blank.
    if (c == CR || c == LF)
        return Class::Break;
    if (ch.isSpace())
        return Class::Blank;
    if (ch.isLetterOrNumber() || ch == QLatin1Char('_') || ch.isMark())
        return Class::Word;
    return Class::Sign;
}

} // namespace

QByteArray MemoText::Encode(QStringView text) {
    const qsizetype n = text.size();
    QByteArray out(n, Qt::Uninitialized);
    char* o = out.data();
    // It never falls below the number of characters still to read, so only a lone CR or LF, which
    // needs an extra byte, has to check it. For "a\nb" two bytes are left for two characters at i
    // = 1, and the buffer grows by 16.
    qsizetype room = n; // bytes left in out
    const QChar* d = text.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n') {
                ++i; // two characters, two bytes
            } else if (room <= n - i) {
                // A lone line end grows by one byte: make room for more.
                const qsizetype at = o - out.constData();
                const qsizetype grow = std::max<qsizetype>(16, (n - i) / 8);
                out.resize(out.size() + grow);
                // resize() may move the buffer, so the write position is kept as an index and the
                // pointer taken anew.
                o = out.data() + at;
                room += grow;
            }
            *o++ = CR;
            *o++ = LF;
            room -= 2;
            continue;
        }
        const int b = CodePageByteOf(c);
        if (b < 0) {
            *o++ = '?';
            if (QChar::isHighSurrogate(c) && i + 1 < n && d[i + 1].isLowSurrogate())
                ++i; // one character, one '?'
        } else {
            *o++ = char(b);
        }
        --room;
    }
    out.truncate(o - out.constData());
    return out;
}

QString MemoText::Decode(const char* bytes, qsizetype n, QStringView lineBreak) {
    const bool crLf = lineBreak == u"\r\n";
    // One character per byte is enough room as long as lineBreak, which replaces two bytes, has at
    // most two characters.
    QString s(n, Qt::Uninitialized);
    QChar* out = s.data();
    for (qsizetype i = 0; i < n; ++i) {
        if (!crLf && bytes[i] == CR && i + 1 < n && bytes[i + 1] == LF) {
            for (QChar c : lineBreak)
                *out++ = c;
            ++i;
            continue;
        }
        *out++ = QChar(CodePageChar(uchar(bytes[i])));
    }
    s.truncate(out - s.constData());
    return s;
}

// For "ab\r\nc" the starts are 0 and 4. The undo steps go too, because their offsets refer to the
// text before.
void MemoText::Reindex() {
    starts_.assign(1, 0);
    const char* const d = bytes_.constData();
    const char* const end = d + bytes_.size();
    for (const char* p = d; (p = static_cast<const char*>(std::memchr(p, LF, size_t(end - p))));)
        starts_.push_back(int(++p - d));
    starts_.shrink_to_fit();
    steps_.clear();
    done_ = 0;
}

void MemoText::Set(QStringView text) {
    bytes_ = Encode(text);
    Reindex();
}

void MemoText::SetBytes(const QByteArray& bytes) {
    if (AllCrLf(bytes)) {
        bytes_ = bytes; // shared, not copied
    } else {
        QByteArray out;
        out.reserve(bytes.size() + bytes.size() / 32);
        for (qsizetype i = 0, n = bytes.size(); i < n; ++i) {
            const char c = bytes[i];
            if (c == CR || c == LF) {
                out.append("\r\n", 2);
                if (c == CR && i + 1 < n && bytes[i + 1] == LF)
                    ++i;
            } else {
                out.append(c);
            }
        }
        bytes_ = out;
    }
    Reindex();
}

int MemoText::LineOf(int offset) const {
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return it == starts_.begin() ? 0 : int(it - starts_.begin()) - 1;
}

int MemoText::Snap(int offset) const {
    offset = std::clamp(offset, 0, Size());
    // No CR stands alone here, so a CR just before the offset means its LF comes next: in
    // "ab\r\nc" offset 3 goes back to 2.
    if (offset > 0 && offset < Size() && bytes_[offset - 1] == CR)
        --offset;
    return offset;
}

int MemoText::Find(QStringView needle, int from) const {
    if (needle.isEmpty())
        return -1;
    QByteArray bytes(needle.size(), Qt::Uninitialized);
    // The needle does not go through Encode, which would turn a character the code page lacks into
    // '?' and match real question marks.
    for (qsizetype i = 0; i < needle.size(); ++i) {
        const int b = CodePageByteOf(needle[i].unicode());
        if (b < 0)
            return -1; // the text holds code page characters only
        bytes[i] = char(b);
    }
    return int(bytes_.indexOf(bytes, std::max(0, from)));
}

int MemoText::NextWordStart(int offset) const {
    const int n = Size();
    offset = Snap(offset);
    if (offset >= n)
        return n;
    if (bytes_[offset] == CR)
        return offset + 2; // from a line's end to the next line's start
    // Skips the rest of the run, then the blanks after it: in "foo  bar" offset 1 gives 5. A line
    // end stops both loops.
    const Class c = ClassOf(bytes_[offset]);
    if (c != Class::Blank)
        while (offset < n && ClassOf(bytes_[offset]) == c)
            ++offset;
    while (offset < n && ClassOf(bytes_[offset]) == Class::Blank)
        ++offset;
    return offset;
}

int MemoText::PreviousWordStart(int offset) const {
    offset = Snap(offset);
    if (offset <= 0)
        return 0;
    if (bytes_[offset - 1] == LF)
        return offset - 2; // from a line's start to the end of the one before
    while (offset > 0 && ClassOf(bytes_[offset - 1]) == Class::Blank)
        --offset;
    // When only blanks stood before the offset on its line, it stays at the line's start instead
    // of running back over the CR LF.
    if (offset > 0 && ClassOf(bytes_[offset - 1]) != Class::Break) {
        const Class c = ClassOf(bytes_[offset - 1]);
        while (offset > 0 && ClassOf(bytes_[offset - 1]) == c)
            --offset;
    }
    return offset;
}

std::pair<int, int> MemoText::WordAt(int offset) const {
    offset = Snap(offset);
    const int line = LineOf(offset);
    const int start = LineStart(line), end = LineEnd(line);
    if (start == end)
        return {offset, offset};
    // At a word's end the word before counts, as at the line's end.
    int at = offset < end ? offset : end - 1;
    // In "foo (bar" offset 3 stands on the blank after "foo" and gives {0, 3}.
    if (at > start && ClassOf(bytes_[at]) != Class::Word && ClassOf(bytes_[at - 1]) == Class::Word)
        --at;
    const Class c = ClassOf(bytes_[at]);
    int from = at, to = at + 1;
    while (from > start && ClassOf(bytes_[from - 1]) == c)
        --from;
    while (to < end && ClassOf(bytes_[to]) == c)
        ++to;
    return {from, to};
}

// Neither snaps nor records, so from and to must be in order and outside any CR LF pair. The
// starts of lines first + 1 to last are dropped, as their breaks lie in the replaced range. In
// "ab\r\ncd\r\nef", replacing 1..5 with "X" drops start 4, and a delta of -3 moves start 8 to 5.
void MemoText::Apply(int from, int to, const QByteArray& encoded) {
    const int first = LineOf(from), last = LineOf(to);
    const int delta = int(encoded.size()) - (to - from);
    bytes_.replace(from, to - from, encoded);
    std::vector<int> added;
    for (qsizetype i = 0; i < encoded.size(); ++i)
        if (encoded[i] == LF)
            added.push_back(from + int(i) + 1);
    starts_.erase(starts_.begin() + first + 1, starts_.begin() + last + 1);
    starts_.insert(starts_.begin() + first + 1, added.begin(), added.end());
    if (delta != 0)
        for (size_t i = size_t(first) + 1 + added.size(); i < starts_.size(); ++i)
            starts_[i] += delta;
}

int MemoText::Replace(int from, int to, const QByteArray& encoded, Kind kind, int anchorBefore, int caretBefore) {
    from = Snap(from);
    to = Snap(to);
    if (from > to)
        std::swap(from, to);
    // Nothing changes, so the steps that can be redone stay.
    if (from == to && encoded.isEmpty())
        return from;
    Edit edit{from, bytes_.mid(from, to - from), encoded};
    Apply(from, to, encoded);
    const int after = from + int(encoded.size());

    steps_.erase(steps_.begin() + std::ptrdiff_t(done_), steps_.end()); // a new edit ends what could be redone
    Step* last = done_ > 0 ? &steps_.back() : nullptr;
    bool merged = false;
    if (grouping_ && groupOpen_ && last) {
        last->edits.push_back(std::move(edit));
        merged = true;
    } else if (last && kind != Kind::Other && last->kind == kind && last->edits.size() == 1) {
        Edit& e = last->edits.front();
        switch (kind) {
        case Kind::Typing:
            // Typing over a selection starts a new step, but characters typed right after it still
            // join that step, as only the new edit's removed text is tested.
            if (edit.removed.isEmpty() && e.at + e.inserted.size() == from) {
                e.inserted += edit.inserted;
                merged = true;
            }
            break;
        case Kind::DeleteBack:
            // This deletion must end where the earlier one began: after "c" at 2, "b" at 1 joins
            // it as "bc" at 1.
            if (e.inserted.isEmpty() && edit.inserted.isEmpty() && to == e.at) {
                e.removed.prepend(edit.removed);
                e.at = from;
                merged = true;
            }
            break;
        case Kind::DeleteForward:
            if (e.inserted.isEmpty() && edit.inserted.isEmpty() && from == e.at) {
                e.removed += edit.removed;
                merged = true;
            }
            break;
        case Kind::Other: break;
        }
    }
    if (!merged) {
        // Only a new step stores the selection before it; a merged edit leaves that alone, so Undo
        // returns to where the run began.
        steps_.push_back(Step{{}, kind, anchorBefore, caretBefore, after});
        steps_.back().edits.push_back(std::move(edit));
        groupOpen_ = grouping_;
    }
    steps_.back().caretAfter = after;
    done_ = steps_.size();
    return after;
}

bool MemoText::Undo(int* anchor, int* caret) {
    if (!CanUndo())
        return false;
    const Step& s = steps_[--done_];
    // Each edit's offset holds for the text left by the edits before it, so they are taken back
    // last first.
    for (auto e = s.edits.rbegin(); e != s.edits.rend(); ++e)
        Apply(e->at, e->at + int(e->inserted.size()), e->removed);
    *anchor = s.anchorBefore;
    *caret = s.caretBefore;
    return true;
}

bool MemoText::Redo(int* anchor, int* caret) {
    if (!CanRedo())
        return false;
    // The edits are replayed in the order recorded, and no selection is left: anchor and caret
    // both land after the last inserted text.
    const Step& s = steps_[done_++];
    for (const Edit& e : s.edits)
        Apply(e.at, e.at + int(e.removed.size()), e.inserted);
    *anchor = *caret = s.caretAfter;
    return true;
}

} // namespace platform
