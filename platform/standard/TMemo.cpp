#include "platform/standard/TMemo.h"

#include "platform/core/CodePage.h"
#include "platform/core/Errors.h"
#include "platform/services/SystemColors.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {
const QString kBreak = QStringLiteral("\r\n");
}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), color_(platform::clWindow), fontColor_(platform::clWindowText) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true); // Tab leaves the memo, as in the platform's memo
    connect(document(), &QTextDocument::contentsChange, this, &TMemo::KeepRawText);
    // A scroll bar with nothing to scroll is shown disabled.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        bar->setEnabled(bar->maximum() > bar->minimum());
        connect(bar, &QScrollBar::rangeChanged, bar, [bar](int min, int max) { bar->setEnabled(max > min); });
    }
    SetScrollBars(ssNone);
    ApplyColors();
}

void TMemo::SetScrollBars(int bars) {
    scrollBars_ = bars & ssBoth;
    setHorizontalScrollBarPolicy(scrollBars_ & ssHorizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scrollBars_ & ssVertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

TMemo::~TMemo() = default;

// ---------------------------------------------------------------------------
// Text model: one block of the document per line. A text that ends with a
// line break ends with an empty block.

namespace {
// True when every line break of the text is already CR LF (files read by
// the board are): then the text is kept as it is, shared, not copied.
bool AllCrLf(QStringView text) {
    const qsizetype n = text.size();
    for (qsizetype at = text.indexOf(QLatin1Char('\n')); at >= 0; at = text.indexOf(QLatin1Char('\n'), at + 1))
        if (at == 0 || text[at - 1] != QLatin1Char('\r'))
            return false;
    for (qsizetype at = text.indexOf(QLatin1Char('\r')); at >= 0; at = text.indexOf(QLatin1Char('\r'), at + 1))
        if (at + 1 >= n || text[at + 1] != QLatin1Char('\n'))
            return false;
    return true;
}

// Every line end of the text as CR LF, as the document gives it back.
QString WithCrLf(const QString& text) {
    if (AllCrLf(text))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 32);
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            out += kBreak;
            if (i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += kBreak;
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

QString TMemo::KeptText::Text() const {
    QString text(bytes_.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes_)
        *out++ = QChar(platform::CodePageChar(uchar(b)));
    return text;
}

qsizetype TMemo::KeptText::IndexOf(const QString& needle, qsizetype from) const {
    QByteArray bytes(needle.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < needle.size(); ++i) {
        const int b = platform::CodePageByteOf(needle[i].unicode());
        if (b < 0)
            return -1; // the kept text holds code page characters only
        bytes[i] = char(b);
    }
    return bytes_.indexOf(bytes, from);
}

void TMemo::KeptText::Append(const QString& text) {
    const qsizetype at = bytes_.size();
    bytes_.resize(at + text.size());
    char* out = bytes_.data() + at;
    for (const QChar c : text) {
        const int b = platform::CodePageByteOf(c.unicode());
        *out++ = b >= 0 ? char(b) : '?';
    }
}

void TMemo::Materialize() const {
    if (!pending_)
        return;
    auto* self = const_cast<TMemo*>(this);
    const QString text = pending_->Text();
    pending_.reset();
    self->setPlainText(text);
    self->SetSelStart(pendingCaret_);
}

void TMemo::showEvent(QShowEvent* e) {
    Materialize();
    QPlainTextEdit::showEvent(e);
    ensureCursorVisible();
}

QString TMemo::Text() const {
    if (pending_)
        return pending_->Text();
    // Raw text: non-breaking spaces stay what they are.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, kBreak);
    return text;
}

int TMemo::GetTextLen() const {
    if (pending_)
        return int(pending_->Size());
    // One position per character and per line break in the document; every
    // break is two characters in the text.
    const QTextDocument* doc = document();
    return doc->characterCount() - 1 + (doc->blockCount() - 1);
}

void TMemo::SetText(const QString& given) {
    const QString text = platform::FitCodePage(given);
    if (!isVisible()) {
        pending_.emplace(WithCrLf(text));
        pendingCaret_ = 0;
        document()->clear();
        return;
    }
    pending_.reset();
    setPlainText(text); // CR LF, LF and CR each end a line
}

QStringList TMemo::Lines() const {
    Materialize();
    QStringList lines;
    const int n = LineCount();
    lines.reserve(n);
    QTextBlock block = document()->firstBlock();
    for (int i = 0; i < n; ++i, block = block.next())
        lines.append(block.text());
    return lines;
}

int TMemo::LineCount() const {
    Materialize();
    const int blocks = document()->blockCount();
    // The empty block after a final line break is not a line of its own.
    return document()->lastBlock().length() == 1 ? blocks - 1 : blocks;
}

QString TMemo::Line(int i) const {
    Materialize();
    if (i < 0 || i >= LineCount())
        platform::RaiseListIndex(i);
    return document()->findBlockByNumber(i).text();
}

bool TMemo::EndsWithLineBreak() const {
    if (pending_)
        return pending_->EndsWithLineBreak();
    return document()->blockCount() > 1 && document()->lastBlock().length() == 1;
}

// ---------------------------------------------------------------------------
// Offsets: the document counts one position per line break, the text two.

int TMemo::FromDocPos(int pos) const {
    const QTextBlock block = document()->findBlock(pos);
    return pos + (block.isValid() ? block.blockNumber() : document()->blockCount() - 1);
}

int TMemo::ToDocPos(int offset) const {
    if (offset <= 0)
        return 0;
    // The last line whose start (in text offsets) is at or before offset.
    const QTextDocument* doc = document();
    int lo = 0, hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (doc->findBlockByNumber(mid).position() + mid <= offset)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(lo);
    const int column = std::min(offset - (block.position() + lo), block.length() - 1);
    return block.position() + column;
}

int TMemo::SelStart() const {
    if (pending_)
        return pendingCaret_;
    return FromDocPos(textCursor().selectionStart());
}

int TMemo::SelLength() const {
    if (pending_)
        return 0;
    const QTextCursor c = textCursor();
    return FromDocPos(c.selectionEnd()) - FromDocPos(c.selectionStart());
}

void TMemo::SetSelStart(int offset) {
    if (pending_) {
        pendingCaret_ = std::clamp(offset, 0, int(pending_->Size()));
        return;
    }
    QTextCursor c = textCursor();
    c.setPosition(ToDocPos(offset));
    setTextCursor(c);
}

void TMemo::SetSelLength(int length) {
    Materialize();
    const int start = SelStart();
    QTextCursor c = textCursor();
    c.setPosition(ToDocPos(start));
    c.setPosition(ToDocPos(std::max(0, start + length)), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

int TMemo::LineFromOffset(int offset) const {
    Materialize();
    return document()->findBlock(ToDocPos(offset)).blockNumber();
}

int TMemo::LineStart(int line) const {
    Materialize();
    if (line < 0 || line >= document()->blockCount())
        return -1;
    return document()->findBlockByNumber(line).position() + line;
}

void TMemo::KeepRawText(int position, int removed, int added) {
    // The text kept for Find takes every change as the document reports it
    // (a line added to the log, a key typed); where the report does not fit
    // the kept text, it is dropped and built anew at the next search.
    if (!rawText_)
        return;
    QString& raw = *rawText_;
    const int length = document()->characterCount() - 1;
    if (position < 0 || removed < 0 || added < 0 || position + removed > raw.size() || position + added > length) {
        rawText_.reset();
        return;
    }
    QTextCursor c(document());
    c.setPosition(position);
    c.setPosition(position + added, QTextCursor::KeepAnchor);
    raw.replace(position, removed, c.selectedText());
    if (raw.size() != length)
        rawText_.reset();
}

int TMemo::Find(const QString& needle, int from) const {
    if (needle.isEmpty())
        return -1;
    from = std::max(0, from);
    if (pending_)
        return int(pending_->IndexOf(needle, from));
    if (needle.contains(QLatin1Char('\r')) || needle.contains(QLatin1Char('\n')))
        return int(Text().indexOf(needle, from));
    // A needle without line breaks lies within one line, so it is searched
    // in the document's own text, where every line break is one character,
    // and the offsets are converted on the way in and out. That text is kept
    // and follows the document's changes: repeated Find Next presses walk
    // through a long log without copying it out again each time.
    if (!rawText_)
        rawText_ = document()->toRawText();
    const int start = ToDocPos(from);
    const qsizetype at = rawText_->indexOf(needle, start + (from > FromDocPos(start) ? 1 : 0));
    return at < 0 ? -1 : FromDocPos(int(at));
}

// ---------------------------------------------------------------------------

void TMemo::AppendText(const QString& given) {
    const QString text = platform::FitCodePage(given);
    if (pending_) {
        pending_->Append(WithCrLf(text));
        pendingCaret_ = int(pending_->Size());
        return;
    }
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    c.insertText(text);
    setTextCursor(c);
    ensureCursorVisible();
}

void TMemo::ScrollCaretIntoView() {
    // A kept text is scrolled to its caret when it is shown.
    if (!pending_)
        ensureCursorVisible();
}

// ---------------------------------------------------------------------------
// Properties

void TMemo::SetColor(TColor c) {
    color_ = c;
    ApplyColors();
}

void TMemo::SetFontColor(TColor c) {
    fontColor_ = c;
    ApplyColors();
}

void TMemo::ApplyColors() {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, platform::ColorToRGB(color_));
    pal.setColor(QPalette::Text, platform::ColorToRGB(fontColor_));
    setPalette(pal);
}

bool TMemo::WordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }

void TMemo::SetWordWrap(bool on) { setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); }

bool TMemo::event(QEvent* e) {
    if (e->type() == QEvent::ApplicationPaletteChange)
        ApplyColors(); // system colours follow the palette
    return QPlainTextEdit::event(e);
}

// ---------------------------------------------------------------------------
// Input

void TMemo::mouseReleaseEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(mapFromGlobal(e->globalPosition().toPoint())))
        emit OnClick();
}

// Pasted and dropped text enters as the files will hold it.
void TMemo::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData fitted;
    fitted.setText(platform::FitCodePage(source->text()));
    QPlainTextEdit::insertFromMimeData(&fitted);
}

void TMemo::inputMethodEvent(QInputMethodEvent* e) {
    const QString commit = platform::FitCodePage(e->commitString());
    if (commit == e->commitString()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent fitted(e->preeditString(), e->attributes());
    fitted.setCommitString(commit, e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&fitted);
}

void TMemo::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    if (text.size() != 1) {
        // A character beyond the code page's reach (two units, an emoji)
        // enters as '?'.
        const QString fitted = platform::FitCodePage(text);
        if (fitted != text) {
            QKeyEvent changed(e->type(), int(Qt::Key_unknown), e->modifiers(), fitted, e->isAutoRepeat(),
                              ushort(e->count()));
            QPlainTextEdit::keyPressEvent(&changed);
            e->setAccepted(changed.isAccepted());
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    QChar ch = platform::FitCodePage(text.front());
    QChar given = text.front();
    // Ctrl with a letter types that letter's control character (Ctrl+V is
    // 22), whatever text the event carries.
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        ch = given = QChar(char16_t(e->key() - Qt::Key_A + 1));
    emit OnKeyPress(ch);
    if (ch.isNull()) {
        e->accept(); // dropped
        return;
    }
    if (ch == given) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    // A printable replacement is typed as itself, whatever key brought it.
    const int key = ch.isPrint() ? int(Qt::Key_unknown) : e->key();
    QKeyEvent changed(e->type(), key, e->modifiers(), QString(ch), e->isAutoRepeat(), ushort(e->count()));
    QPlainTextEdit::keyPressEvent(&changed);
    e->setAccepted(changed.isAccepted());
}
