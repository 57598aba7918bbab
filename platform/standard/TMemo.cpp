/*
 * Shows and edits a multi-line text held in text_, with a caret, a selection, optional word wrap,
 * undo, input methods and drag and drop. Positions are offsets into text_, where a line break
 * takes two places (CR and LF), and anchor_ and caret_ bound the selection. User input ends in
 * text_.Replace followed by afterEdit, which drops stale measurements and brings the caret into
 * view. Line layouts are built afresh by layoutLine for painting, hit testing and caret moves;
 * relayout drops the cached line height and widest width. topLine_ and the vertical bar's value
 * name the same line, kept in step by updateScrollBars and scrollContentsBy.
 */
#include "platform/standard/TMemo.h"

#include "platform/core/CodePage.h"
#include "platform/core/Errors.h"
#include "platform/services/SystemColors.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Room between the text and the edges of the view, as the platform's text
// fields leave it: on every side while scrolled to the top, at the bottom
// at the end.
constexpr int Margin = 4;
// Sideways, the caret is kept this far from the edges.
constexpr int CaretRoom = 5;
// The clipboard and drags carry lines ended by LF, as other programs expect.
constexpr QStringView OutBreak = u"\n";

} // namespace

TMemo::TMemo(QWidget* parent)
    : QAbstractScrollArea(parent), color_(platform::clWindow), fontColor_(platform::clWindowText) {
    // Drag events over the text arrive through the viewport, so the viewport must accept drops as
    // well as the memo itself.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhMultiLine);
    setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAcceptDrops(true);
    // Text entry for the window's accelerators: plain letters typed here
    // are text, not hot keys.
    setProperty("TakesCharacters", true);
    // The vertical bar counts lines of the text, not pixels or folded rows, so one step is one
    // line; the horizontal bar counts pixels.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(20);
    // A scroll bar with nothing to scroll is shown disabled.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        bar->setEnabled(bar->maximum() > bar->minimum());
        // The ranges change whenever updateScrollBars runs, so the enabled state follows the
        // signal rather than being set at each place that alters a range.
        connect(bar, &QScrollBar::rangeChanged, bar, [bar](int min, int max) { bar->setEnabled(max > min); });
    }
    SetScrollBars(ssNone);
    ApplyColors();
    // The memo is not visible yet, so this only resets the cached measurements; the bars get their
    // ranges in showEvent.
    relayout();
}

TMemo::~TMemo() = default;

void TMemo::SetScrollBars(int bars) {
    // Bits outside ssBoth are dropped. A bar that is switched off still keeps its range and value,
    // and scrolling goes on working through it, because topLine_ is read from the vertical bar
    // whether it is shown or not.
    scrollBars_ = bars & ssBoth;
    setHorizontalScrollBarPolicy(scrollBars_ & ssHorizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scrollBars_ & ssVertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// ---------------------------------------------------------------------------
// Text model

QString TMemo::Text() const { return text_.Text(); }

int TMemo::GetTextLen() const { return text_.Size(); }

void TMemo::SetText(const QString& text) {
    text_.Set(text);
    showNewText();
}

void TMemo::SetTextBytes(const QByteArray& bytes) {
    text_.SetBytes(bytes);
    showNewText();
}

// The caret and topLine_ are reset before the bars move: a bar that changes value calls
// scrollContentsBy, which already works on the new text and must not meet offsets of the old one.
void TMemo::showNewText() {
    anchor_ = caret_ = 0;
    topLine_ = 0; // a new text is shown from its start: both bars too
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    relayout();
}

QStringList TMemo::Lines() const {
    QStringList lines;
    const int n = LineCount();
    lines.reserve(n);
    for (int i = 0; i < n; ++i)
        lines.append(text_.LineText(i));
    return lines;
}

int TMemo::LineCount() const {
    // The empty line after a final line break is not a line of its own.
    const int lines = text_.LineCount();
    // For "abc" with a final line break the model has two lines, the second starting at offset 5,
    // which is also the size, so the result is 1. A text of a single empty line gives 0. Layout
    // and painting use text_.LineCount() instead, since the caret can stand on that last empty
    // line.
    return text_.LineStart(lines - 1) == text_.Size() ? lines - 1 : lines;
}

QString TMemo::Line(int i) const {
    if (i < 0 || i >= LineCount())
        platform::RaiseListIndex(i);
    return text_.LineText(i);
}

bool TMemo::EndsWithLineBreak() const { return text_.Bytes().endsWith("\r\n"); }

int TMemo::SelStart() const { return selFrom(); }

// The length counts places in the text, so each line break inside the selection adds two.
int TMemo::SelLength() const { return selTo() - selFrom(); }

// A selection made by the program is scrolled into view, as one made by
// the user.
void TMemo::SetSelStart(int offset) {
    const int at = text_.Snap(offset);
    // Setting the start collapses the selection, so a program that wants a range sets SelStart
    // first and SelLength after it.
    setSelection(at, at);
    ensureCaretVisible();
}

void TMemo::SetSelLength(int length) {
    const int start = SelStart();
    // The caret goes to the far end and the anchor stays at the start. A negative length puts the
    // caret before the anchor, but not before offset 0: from 5 with length -3 the caret lands at
    // 2.
    setSelection(start, text_.Snap(std::max(0, start + length)));
    ensureCaretVisible();
}

QString TMemo::SelText() const { return text_.Mid(selFrom(), selTo()); }

int TMemo::LineFromOffset(int offset) const { return text_.LineOf(text_.Snap(offset)); }

int TMemo::LineStart(int line) const {
    // Checked against the model's own count, so the empty line after a final line break has a
    // start here although LineCount() leaves it out. Any other line outside the text gives -1.
    if (line < 0 || line >= text_.LineCount())
        return -1;
    return text_.LineStart(line);
}

int TMemo::Find(const QString& needle, int from) const { return text_.Find(needle, from); }

void TMemo::AppendText(const QString& text) {
    // The old end is kept because afterEdit needs the first changed offset: the lines before it
    // keep their measured widths. The append passes through Replace like a user's edit, and it
    // drops the selection and scrolls to the caret that Replace returns.
    const int end = text_.Size();
    const int caret = text_.Replace(end, end, platform::MemoText::Encode(text), Kind::Other, anchor_, caret_);
    afterEdit(caret, end);
}

void TMemo::ScrollCaretIntoView() { ensureCaretVisible(); }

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
    // Works on a copy of the current palette so that the other roles, such as the highlight
    // colours used by paintEvent, stay as they are.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, platform::ColorToRGB(color_));
    pal.setColor(QPalette::Text, platform::ColorToRGB(fontColor_));
    setPalette(pal);
}

// topLine_ is a line number and not a row number, so it still names the same line after the
// change; only the measurements are thrown away. Setting the same value again returns early and
// keeps them.
void TMemo::SetWordWrap(bool on) {
    if (wordWrap_ == on)
        return;
    wordWrap_ = on;
    relayout();
}

bool TMemo::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::ApplicationPaletteChange:
        // setPalette raises a PaletteChange for the widget, not this event, so the call does not
        // bring control back here.
        ApplyColors(); // system colours follow the palette
        break;
    case QEvent::ShortcutOverride: {
        // The keys the memo edits with are its own, not the window's
        // shortcuts.
        auto* k = static_cast<QKeyEvent*>(e);
        // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary key press instead
        // of firing a shortcut. Ctrl+S is neither printable here nor listed, so it stays with the
        // window, while Ctrl+Z or a plain letter comes to keyPressEvent.
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        const bool ctrl = mods & Qt::ControlModifier;
        const bool printable = !k->text().isEmpty() && k->text().front().isPrint() && !ctrl &&
                               !(mods & (Qt::AltModifier | Qt::MetaModifier));
        switch (k->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Insert:
        case Qt::Key_Return:
        case Qt::Key_Enter: k->accept(); break;
        case Qt::Key_A:
        case Qt::Key_C:
        case Qt::Key_V:
        case Qt::Key_X:
        case Qt::Key_Y:
        case Qt::Key_Z:
            // Ctrl with these letters is an editing command and a plain letter is text; Alt with a
            // letter is neither, so it stays free for menu accelerators.
            if (ctrl || printable)
                k->accept();
            break;
        default:
            if (printable)
                k->accept();
        }
        break;
    }
    default: break;
    }
    return QAbstractScrollArea::event(e);
}

void TMemo::changeEvent(QEvent* e) {
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        relayout();
}

// ---------------------------------------------------------------------------
// Layout: only the lines in sight, each time they are needed.

std::unique_ptr<QTextLayout> TMemo::layoutLine(int line, int caretColumnForPreedit) const {
    // Builds the layout of one line in coordinates relative to the line's top, with the left
    // margin already included in x. paintEvent alone passes a column, so that uncommitted input
    // method text shows at the caret; the other callers measure the stored text without it.
    auto layout = std::make_unique<QTextLayout>(text_.LineText(line), font());
    QTextOption option;
    option.setWrapMode(wordWrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(option);
    if (caretColumnForPreedit >= 0 && !preedit_.isEmpty()) {
        layout->setPreeditArea(caretColumnForPreedit, preedit_);
        QTextLayout::FormatRange underline;
        underline.start = caretColumnForPreedit;
        underline.length = int(preedit_.size());
        underline.format.setFontUnderline(true);
        layout->setFormats({underline});
    }
    // Without wrapping the row still needs a width, so it gets one of 16777216 pixels, far wider
    // than the view.
    const qreal width = wordWrap_ ? qreal(textWidth()) : qreal(1 << 24);
    layout->beginLayout();
    for (int row = 0;; ++row) {
        QTextLine l = layout->createLine();
        if (!l.isValid())
            break;
        l.setLeadingIncluded(true);
        l.setLineWidth(width);
        // Rows are placed at whole multiples of lineHeight() and not at their natural heights.
        // offsetAt, lineTop and paintEvent all divide or multiply by that one height, so changing
        // the spacing here alone would make clicks miss the drawn text.
        l.setPosition(QPointF(Margin, row * lineHeight()));
    }
    layout->endLayout();
    return layout;
}

int TMemo::textWidth() const { return std::max(1, viewport()->width() - 2 * Margin); }

// With wrapping, each call lays the line out again, so loops over this should stop as soon as the
// view is filled.
int TMemo::rowsOf(int line) const { return wordWrap_ ? std::max(1, layoutLine(line)->lineCount()) : 1; }

// The top margin belongs to the text and scrolls away with it: once any line is scrolled off, the
// first line in sight starts at y 0.
int TMemo::topY() const { return topLine_ == 0 ? Margin : 0; }

int TMemo::lineTop(int line) const {
    if (line <= topLine_ || !wordWrap_)
        return topY() + (line - topLine_) * lineHeight();
    int y = topY();
    const int bottom = viewport()->height();
    for (int i = topLine_; i < line; ++i) {
        y += rowsOf(i) * lineHeight();
        if (y > bottom)
            return y + (line - i - 1) * lineHeight(); // out of sight: near enough
    }
    return y;
}

// Whole rows that fit in the view with the margins of the last line.
int TMemo::rowsInView() const {
    // A view 100 pixels high with rows of 16 gives (100 - 8 - 1) / 16 = 5. A very low view gives
    // 0, which is why callers that move by this count raise it to at least 1.
    return std::max(0, (viewport()->height() - 2 * Margin - 1) / std::max(1, lineHeight()));
}

// The first line in sight when the view is scrolled to the end.
int TMemo::lastTopLine() const {
    const int lines = text_.LineCount();
    const int rows = rowsInView();
    if (!wordWrap_)
        return std::max(0, lines - rows);
    int used = 0, line = lines;
    while (line > 0 && used + rowsOf(line - 1) <= rows)
        used += rowsOf(--line);
    return line;
}

// widest_ only grows here and is reset by relayout, so the horizontal range does not shrink as
// wide lines scroll out of sight. With wrapping there is nothing to scroll sideways and the line
// is not measured.
void TMemo::noteWidth(int line) const {
    if (wordWrap_)
        return;
    const std::unique_ptr<QTextLayout> l = layoutLine(line);
    const int w = int(l->lineAt(0).naturalTextWidth() + 2 * Margin);
    if (w > widest_)
        widest_ = w;
}

void TMemo::updateScrollBars() {
    QScrollBar* v = verticalScrollBar();
    const int lastTop = lastTopLine();
    // Fewer lines or a higher view may leave topLine_ beyond the last useful top line, so it is
    // brought back before the bar sees it.
    topLine_ = std::clamp(topLine_, 0, lastTop);
    // In the order where neither step clamps the other: a range shrinking
    // under the bar's old value would scroll the view to the text's end.
    if (topLine_ <= v->maximum()) {
        // Either setValue below can call scrollContentsBy, which may run this method again; that
        // ends because topLine_ already equals the new value. If the maximum falls from 50 to 10,
        // the value goes to 10 first and the range shrinks after. If topLine_ is 30 and the old
        // maximum 10, the range must grow first.
        v->setValue(topLine_);
        v->setRange(0, lastTop);
    } else {
        v->setRange(0, lastTop);
        v->setValue(topLine_);
    }
    v->setPageStep(std::max(1, rowsInView()));

    QScrollBar* h = horizontalScrollBar();
    if (wordWrap_) {
        h->setRange(0, 0);
    } else {
        // The widest line seen: the lines in sight now, and those before
        // (each measured once while it stays as it is).
        const int bottom = viewport()->height();
        int line = topLine_;
        for (int y = topY(); line < text_.LineCount() && y < bottom; ++line, y += lineHeight())
            if (line < measuredFrom_ || line >= measuredTo_)
                noteWidth(line);
        measuredFrom_ = topLine_;
        measuredTo_ = line;
        h->setRange(0, std::max(0, widest_ - viewport()->width()));
        h->setPageStep(viewport()->width());
    }
}

// The line height of the memo's font, measured when first needed: a memo
// that is never shown (or only after its font and text are set) loads no
// font until then.
int TMemo::lineHeight() const {
    // Zero means not measured yet; relayout sets it back when the font may have changed. The
    // height is rounded up to whole pixels and is at least 1, so the divisions by it elsewhere
    // cannot divide by zero.
    if (lineHeight_ == 0) {
        QTextLayout probe(QString(), font());
        probe.beginLayout();
        QTextLine l = probe.createLine();
        l.setLeadingIncluded(true);
        probe.endLayout();
        lineHeight_ = std::max(1, int(std::ceil(l.height())));
    }
    return lineHeight_;
}

void TMemo::relayout() {
    // Needed whenever the text as a whole, the font or the wrapping changes, as each of the values
    // below depends on them. wantedX_ goes too, since an x position from the old layout means
    // nothing in the new one.
    lineHeight_ = 0;
    widest_ = 0;
    measuredFrom_ = measuredTo_ = 0;
    wantedX_ = -1;
    // Out of sight the scroll bars are set when the memo is shown, or by
    // the first call that needs them.
    if (!isVisible())
        return;
    updateScrollBars();
    viewport()->update();
}

void TMemo::showEvent(QShowEvent* e) {
    QAbstractScrollArea::showEvent(e);
    updateScrollBars();
    // A selection set or a text appended while the memo was hidden could not be scrolled reliably
    // without the final view size, so the caret is brought into view here, after the ranges are
    // right.
    ensureCaretVisible();
}

void TMemo::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // Wrapped rows need no reset, because layoutLine reads the viewport's width each time; the
    // number of rows in view and both ranges do depend on the new size.
    updateScrollBars();
}

void TMemo::scrollContentsBy(int, int) {
    // The distances passed in are ignored and the bar's value is taken as it stands, since the
    // vertical bar counts lines. Without wrapping, the lines that have just come into sight may be
    // wider than those seen before, so the horizontal range is worked out again.
    topLine_ = verticalScrollBar()->value();
    if (!wordWrap_) {
        const int before = horizontalScrollBar()->maximum();
        updateScrollBars();
        if (horizontalScrollBar()->maximum() != before)
            return; // the range grew for a wider line; the value follows
    }
    viewport()->update();
}

void TMemo::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    const QRect clip = e->rect();
    const QPalette pal = palette();
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const int dx = horizontalScrollBar()->value();
    const int from = selFrom(), to = selTo();
    const int caretLine = text_.LineOf(caret_);
    const int bottom = viewport()->height();
    p.setPen(pal.color(QPalette::Text));
    for (int line = topLine_, y = topY(); line < text_.LineCount() && y < bottom; ++line) {
        const int start = text_.LineStart(line), end = text_.LineEnd(line);
        const bool withCaret = line == caretLine;
        // Only the caret's line gets a preedit column; -1 leaves the uncommitted text out of the
        // others. Lines outside the clip are still laid out, because their height decides where
        // the next one starts.
        const std::unique_ptr<QTextLayout> layout = layoutLine(line, withCaret ? caret_ - start : -1);
        const int height = std::max(1, layout->lineCount()) * lineHeight();
        if (y + height > clip.top() && y <= clip.bottom()) {
            QList<QTextLayout::FormatRange> selections;
            if (from < to && from <= end && to > start) {
                // A selection that goes on past the line's end takes its
                // line break with it: one place more.
                QTextLayout::FormatRange r;
                r.start = std::max(from, start) - start;
                // For a line from 10 to 15 and a selection from 12 to 30, the start is 2 and the
                // length min(30, 16) - 10 - 2 = 4: three characters and the place for the line
                // break. A selection that starts right at the line's end still marks that one
                // place.
                r.length = std::min(to, end + 1) - start - r.start;
                r.format.setBackground(pal.brush(group, QPalette::Highlight));
                r.format.setForeground(pal.brush(group, QPalette::HighlightedText));
                selections.append(r);
            }
            const QPointF at(-dx, y);
            layout->draw(&p, at, selections, clip);
            // The caret stands after the uncommitted text, which the layout holds at the caret's
            // column although text_ does not contain it.
            if (withCaret && caretOn_)
                layout->drawCursor(&p, at, caret_ - start + int(preedit_.size()), 1);
            // dropAt_ is -1 while nothing is dragged over the memo, and no line's start is below
            // 0, so no drop caret is drawn then.
            if (dropAt_ >= start && dropAt_ <= end)
                layout->drawCursor(&p, at, dropAt_ - start, 1);
        }
        y += height;
    }
}

// ---------------------------------------------------------------------------
// Offsets and the screen

int TMemo::offsetAt(QPoint pos) const {
    const int lines = text_.LineCount();
    int line = topLine_, y = topY();
    if (pos.y() < y) {
        // Above the first line in sight: the line before it.
        line = std::max(0, topLine_ - 1);
        y = pos.y();
    } else if (!wordWrap_) {
        // With topLine_ 3, rows of 16 and the pointer at y 40, the line is 3 + 40 / 16 = 5 and its
        // top is 32. A point below the text is held to the last line.
        line = std::min(lines - 1, topLine_ + (pos.y() - y) / lineHeight());
        y += (line - topLine_) * lineHeight();
    } else {
        // Stops at the line under the pointer, at the first line reaching past the view, or at the
        // last line, so a long text is not laid out to its end.
        for (const int bottom = viewport()->height(); line + 1 < lines; ++line) {
            const int height = rowsOf(line) * lineHeight();
            if (pos.y() < y + height || y + height > bottom)
                break;
            y += height;
        }
    }
    const std::unique_ptr<QTextLayout> layout = layoutLine(line);
    const int row = std::clamp((pos.y() - y) / lineHeight(), 0, std::max(0, layout->lineCount() - 1));
    const QTextLine l = layout->lineAt(row);
    const qreal x = pos.x() + horizontalScrollBar()->value();
    const int column = l.isValid() ? l.xToCursor(x, QTextLine::CursorBetweenCharacters) : 0;
    // The column is held within the line's text, which keeps the offset from falling between CR
    // and LF or onto the next line.
    return text_.LineStart(line) + std::clamp(column, 0, text_.LineLength(line));
}

QRect TMemo::CaretRect() const {
    const int line = text_.LineOf(caret_);
    const std::unique_ptr<QTextLayout> layout = layoutLine(line);
    const int column = caret_ - text_.LineStart(line);
    const QTextLine l = layout->lineForTextPosition(column);
    const qreal x = l.isValid() ? l.cursorToX(column) : Margin;
    // The result is in viewport coordinates: lineTop gives the top of the whole line, and the
    // layout's y adds the folded rows above the caret.
    const int y = lineTop(line) + (l.isValid() ? int(l.y()) : 0);
    return QRect(int(x) - horizontalScrollBar()->value(), y, 1, lineHeight());
}

void TMemo::ensureCaretVisible() {
    const int line = text_.LineOf(caret_);
    int top = topLine_;
    if (line < top) {
        top = line;
    } else if (!wordWrap_) {
        top = std::max(top, line - std::max(1, rowsInView()) + 1);
    } else {
        // The caret's row must be in sight: the lines above it that fit.
        const std::unique_ptr<QTextLayout> layout = layoutLine(line);
        const QTextLine l = layout->lineForTextPosition(caret_ - text_.LineStart(line));
        // Starts with the caret's own row and the folded rows above it in the same line, then adds
        // whole lines above while they fit. The first line that fits is the smallest top that
        // still shows the caret.
        int used = (l.isValid() ? l.lineNumber() : 0) + 1;
        int first = line;
        while (first > top && used + rowsOf(first - 1) <= std::max(1, rowsInView()))
            used += rowsOf(--first);
        top = std::max(top, first);
    }
    topLine_ = std::min(top, lastTopLine());
    // The caret's line is measured before the bars are set, because it may have just become the
    // widest and the horizontal value below is limited by the range.
    noteWidth(line);
    updateScrollBars();
    if (!wordWrap_) {
        QScrollBar* h = horizontalScrollBar();
        // Adding the bar's value turns the viewport x into a position in the text. In a view 200
        // wide at value 0, a caret at 250 sets the bar to 250 + 1 + 5 - 200 = 56 and then stands
        // at 194.
        const int x = CaretRect().x() + h->value();
        if (x - CaretRoom < h->value())
            h->setValue(x - CaretRoom);
        else if (x + 1 + CaretRoom > h->value() + viewport()->width())
            h->setValue(x + 1 + CaretRoom - viewport()->width());
    }
    viewport()->update();
}

void TMemo::updateCaret() { viewport()->update(CaretRect().adjusted(-2, 0, 2, 0)); }

// ---------------------------------------------------------------------------
// The caret and the selection

void TMemo::setSelection(int anchor, int caret, bool keepColumn) {
    const bool changed = anchor != anchor_ || caret != caret_;
    // Both ends are snapped to valid offsets. wantedX_ is dropped unless the caller moves
    // vertically, so that the next Up or Down starts from the caret's new column.
    anchor_ = text_.Snap(anchor);
    caret_ = text_.Snap(caret);
    if (!keepColumn)
        wantedX_ = -1;
    if (changed)
        viewport()->update();
    // Restarting here shows the caret at once after each move instead of leaving it in the dark
    // half of a blink.
    restartBlink();
}

void TMemo::moveCaret(int to, bool select, bool keepColumn) {
    // With select the anchor stays and only the caret moves; otherwise both ends meet at the
    // target and the selection is gone.
    setSelection(select ? anchor_ : to, to, keepColumn);
    ensureCaretVisible();
    if (select)
        showSelectionToX11();
}

// The offset `rows` screen rows above (negative) or below the caret, at the
// column Up and Down keep; the same row at the first and the last.
int TMemo::verticalTarget(int rows) const {
    int line = text_.LineOf(caret_);
    std::unique_ptr<QTextLayout> layout = layoutLine(line);
    const int column = caret_ - text_.LineStart(line);
    QTextLine l = layout->lineForTextPosition(column);
    int row = l.isValid() ? l.lineNumber() : 0;
    // The x position is remembered, not the column, and only if none is kept. Passing through a
    // short line therefore does not lose it: the caret returns to its old x on the next long line.
    if (wantedX_ < 0)
        wantedX_ = l.isValid() ? l.cursorToX(column) : Margin;
    // Each step moves one screen row, going into the neighbouring line when the folded rows of
    // this one run out. At the first or last row the loop stops early, which makes a page move
    // near an end go as far as it can.
    for (; rows < 0; ++rows) {
        if (row > 0) {
            --row;
        } else if (line > 0) {
            layout = layoutLine(--line);
            row = std::max(0, layout->lineCount() - 1);
        } else {
            break;
        }
    }
    for (; rows > 0; --rows) {
        if (row + 1 < layout->lineCount()) {
            ++row;
        } else if (line + 1 < text_.LineCount()) {
            layout = layoutLine(++line);
            row = 0;
        } else {
            break;
        }
    }
    const QTextLine target = layout->lineAt(row);
    const int c = target.isValid() ? target.xToCursor(wantedX_, QTextLine::CursorBetweenCharacters) : 0;
    return text_.LineStart(line) + std::clamp(c, 0, text_.LineLength(line));
}

// The start or the end of the screen row holding the offset.
int TMemo::rowStart(int offset, bool end) const {
    const int line = text_.LineOf(offset);
    if (!wordWrap_)
        return end ? text_.LineEnd(line) : text_.LineStart(line);
    const std::unique_ptr<QTextLayout> layout = layoutLine(line);
    const QTextLine l = layout->lineForTextPosition(offset - text_.LineStart(line));
    if (!l.isValid())
        return end ? text_.LineEnd(line) : text_.LineStart(line);
    // A folded row covering columns 0 to 6 shares offset 6 with the start of the next row, and a
    // caret there would show on that next row. Taking one off gives 5, which still belongs to this
    // row.
    int column = end ? l.textStart() + l.textLength() : l.textStart();
    // A folded row ends before the blank it was folded at.
    if (end && l.lineNumber() + 1 < layout->lineCount() && column > l.textStart())
        --column;
    return text_.LineStart(line) + column;
}

// ---------------------------------------------------------------------------
// Edits

void TMemo::afterEdit(int caret, int changedFrom) {
    // The lines from the edit on are other lines now.
    measuredTo_ = std::min(measuredTo_, text_.LineOf(changedFrom));
    // The caret offset must already be one in the changed text. Whatever was selected is dropped,
    // so Undo has to set its selection after calling this.
    anchor_ = caret_ = caret;
    wantedX_ = -1;
    ensureCaretVisible();
    restartBlink();
}

void TMemo::replaceSelection(const QByteArray& encoded, Kind kind) {
    // Without a selection this inserts at the caret, and with empty bytes it only deletes. The
    // start is read first because afterEdit measures again from there, and the old anchor and
    // caret go to Replace along with the change.
    const int from = selFrom();
    afterEdit(text_.Replace(from, selTo(), encoded, kind, anchor_, caret_), from);
}

void TMemo::typeText(const QString& text) {
    // Typing over a selection starts a typing step, as typing elsewhere.
    replaceSelection(platform::MemoText::Encode(text), Kind::Typing);
}

void TMemo::insertMime(const QMimeData* source) {
    // A null source or one without text, such as a copied picture, leaves both text and selection
    // alone.
    if (source && source->hasText())
        replaceSelection(platform::MemoText::Encode(source->text()), Kind::Other);
}

void TMemo::deleteBack(bool word) {
    // With a selection, the word flag does not matter: exactly the selected text goes. At offset 0
    // there is nothing to delete and no edit is made.
    if (hasSelection()) {
        replaceSelection({}, Kind::Other);
        return;
    }
    if (caret_ == 0)
        return;
    // A line break goes whole, CR and LF together.
    const int from = word                                          ? text_.PreviousWordStart(caret_)
                     : caret_ >= 2 && text_.At(caret_ - 1) == '\n' ? caret_ - 2
                                                                   : caret_ - 1;
    afterEdit(text_.Replace(from, caret_, {}, word ? Kind::Other : Kind::DeleteBack, anchor_, caret_), from);
}

void TMemo::deleteForward(bool word) {
    if (hasSelection()) {
        replaceSelection({}, Kind::Other);
        return;
    }
    if (caret_ >= text_.Size())
        return;
    // In "ab", line break, "cd" with the caret at 2, the character there is CR, so the deletion
    // runs to 4 and joins the two lines.
    const int to = word ? text_.NextWordStart(caret_) : text_.At(caret_) == '\r' ? caret_ + 2 : caret_ + 1;
    const int from = caret_;
    afterEdit(text_.Replace(from, to, {}, word ? Kind::Other : Kind::DeleteForward, anchor_, caret_), from);
}

void TMemo::Undo() {
    int anchor = 0, caret = 0;
    if (text_.Undo(&anchor, &caret)) {
        // An undone step may have changed any part of the text, so 0 is given as the first changed
        // offset and the widths are measured again. afterEdit collapses the selection, so the
        // restored one is set only afterwards.
        afterEdit(caret, 0);
        setSelection(anchor, caret);
    }
}

void TMemo::Redo() {
    int anchor = 0, caret = 0;
    if (text_.Redo(&anchor, &caret))
        afterEdit(caret, 0);
}

void TMemo::CopyToClipboard() const {
    // Without a selection the clipboard keeps what it holds.
    if (hasSelection())
        QGuiApplication::clipboard()->setText(text_.Mid(selFrom(), selTo(), OutBreak));
}

void TMemo::CutToClipboard() {
    if (!hasSelection())
        return;
    // The copy must come first, because replaceSelection removes the text it reads.
    CopyToClipboard();
    replaceSelection({}, Kind::Other);
}

void TMemo::PasteFromClipboard() { insertMime(QGuiApplication::clipboard()->mimeData()); }

void TMemo::ClearSelection() {
    if (hasSelection())
        replaceSelection({}, Kind::Other);
}

void TMemo::SelectAll() {
    // Uses setSelection and not moveCaret, so the view stays where it is although the caret goes
    // to the end of the text.
    setSelection(0, text_.Size());
    showSelectionToX11();
}

// X11 hands the selected text to a middle click in another program.
void TMemo::showSelectionToX11() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(text_.Mid(selFrom(), selTo(), OutBreak), QClipboard::Selection);
}

// ---------------------------------------------------------------------------
// Keys

void TMemo::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    if (text.size() != 1) {
        // A character beyond the code page's reach (two units, an emoji)
        // enters as '?'.
        if (!handleKey(e, text))
            e->ignore();
        return;
    }
    // ch is what the handlers see and may change, given is what the key brought. Events with no
    // text or more than one unit have already gone to handleKey without raising OnKeyPress.
    QChar ch = platform::FitCodePage(text.front());
    QChar given = text.front();
    // Ctrl with a letter types that letter's control character (Ctrl+V is
    // 22), whatever text the event carries.
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        ch = given = QChar(char16_t(e->key() - Qt::Key_A + 1));
    emit OnKeyPress(ch);
    // A handler drops a key by setting the character to null; the event is accepted so that the
    // key does not travel on to the window.
    if (ch.isNull()) {
        e->accept(); // dropped
        return;
    }
    // A character outside the code page also differs from given here, so its substitute is typed
    // directly. An unchanged character goes on to handleKey, where the key code decides between a
    // command and text.
    if (ch != given && ch.isPrint()) {
        // A printable replacement is typed as itself, whatever key brought it.
        typeText(QString(ch));
        e->accept();
        return;
    }
    if (!handleKey(e, QString(ch)))
        e->ignore();
}

// The key's editing command, or the typed text; false for a key the memo
// leaves to the window.
bool TMemo::handleKey(QKeyEvent* e, const QString& typed) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & (Qt::AltModifier | Qt::MetaModifier);
    const Qt::KeyboardModifiers noShift = mods & ~Qt::ShiftModifier;
    const int key = e->key();
    // With Alt or Meta held no editing command is taken, but typed text is still looked at below.
    // That lets through characters from AltGr that arrive as Ctrl with Alt.
    if (!alt) {
        switch (key) {
        case Qt::Key_Left:
            // A plain Left with a selection goes to its start without moving one further; Right
            // goes to its end in the same way. Otherwise the step takes CR and LF together, as
            // deleteBack does.
            if (!shift && !ctrl && hasSelection())
                moveCaret(selFrom(), false);
            else
                moveCaret(ctrl                                          ? text_.PreviousWordStart(caret_)
                          : caret_ >= 2 && text_.At(caret_ - 1) == '\n' ? caret_ - 2
                                                                        : std::max(0, caret_ - 1),
                          shift);
            return true;
        case Qt::Key_Right:
            if (!shift && !ctrl && hasSelection())
                moveCaret(selTo(), false);
            else
                moveCaret(ctrl                                                ? text_.NextWordStart(caret_)
                          : caret_ < text_.Size() && text_.At(caret_) == '\r' ? caret_ + 2
                                                                              : std::min(text_.Size(), caret_ + 1),
                          shift);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (ctrl)
                return false;
            // keepColumn is true here and for the page keys, so wantedX_ survives a run of
            // vertical moves.
            moveCaret(verticalTarget(key == Qt::Key_Up ? -1 : 1), shift, true);
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            if (ctrl)
                return false;
            const int page = std::max(1, rowsInView());
            const int rows = key == Qt::Key_PageUp ? -page : page;
            // The view and the caret move by the same count, so on unfolded lines the caret keeps
            // its place in the view: with a page of 5 and topLine_ 10, Page Down sets the bar to
            // 15. The bar clamps at the ends, and moveCaret corrects the view where folded lines
            // make the counts differ.
            const int to = verticalTarget(rows);
            verticalScrollBar()->setValue(topLine_ + (key == Qt::Key_PageUp ? -page : page));
            moveCaret(to, shift, true);
            return true;
        }
        case Qt::Key_Home: moveCaret(ctrl ? 0 : rowStart(caret_, false), shift); return true;
        case Qt::Key_End: moveCaret(ctrl ? text_.Size() : rowStart(caret_, true), shift); return true;
        case Qt::Key_Backspace:
            // Shift alone changes nothing about Backspace, Ctrl deletes a word, and both together
            // are left to the window.
            if (shift && !ctrl)
                deleteBack(false);
            else if (!shift)
                deleteBack(ctrl);
            else
                return false;
            return true;
        case Qt::Key_Delete:
            // Shift+Delete cuts, but only with no other modifier; Ctrl+Shift+Delete is left to the
            // window.
            if (noShift == Qt::NoModifier && shift)
                CutToClipboard();
            else if (!shift)
                deleteForward(ctrl);
            else
                return false;
            return true;
        case Qt::Key_Insert:
            if (mods == Qt::ControlModifier)
                CopyToClipboard();
            else if (mods == Qt::ShiftModifier)
                PasteFromClipboard();
            else
                return false;
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (ctrl)
                return false;
            // The break goes in as the CR and LF pair that caret moves and deletions expect; a
            // lone LF would make them step over one character too many.
            replaceSelection(QByteArrayLiteral("\r\n"), Kind::Other);
            return true;
        default: break;
        }
        if (ctrl && key == Qt::Key_Z) {
            if (shift)
                Redo();
            else
                Undo();
            return true;
        }
        if (ctrl && !shift) {
            switch (key) {
            case Qt::Key_A: SelectAll(); return true;
            case Qt::Key_C: CopyToClipboard(); return true;
            case Qt::Key_X: CutToClipboard(); return true;
            case Qt::Key_V: PasteFromClipboard(); return true;
            case Qt::Key_Y: Redo(); return true;
            default: break;
            }
        }
    }
    // Typed text; Ctrl alone or with Shift types nothing.
    if (typed.isEmpty() || (ctrl && !alt))
        return false;
    const QChar c = typed.front();
    // Control characters other than Tab are not text, so an unused Ctrl combination that reaches
    // this point returns false. A high surrogate is let through because the pair enters as a
    // substitute character.
    if (c.isPrint() || c == QLatin1Char('\t') || c.isHighSurrogate()) {
        typeText(typed);
        return true;
    }
    return false;
}

void TMemo::inputMethodEvent(QInputMethodEvent* e) {
    if (!e->commitString().isEmpty() || e->replacementLength() > 0) {
        if (e->replacementLength() > 0 && !hasSelection()) {
            // The replaced stretch is given relative to the caret: at 10 with start -3 and length
            // 3, the places 7 to 10 are selected and then overwritten. An existing selection takes
            // precedence and is replaced instead.
            const int at = text_.Snap(caret_ + e->replacementStart());
            setSelection(at, text_.Snap(at + e->replacementLength()));
        }
        replaceSelection(platform::MemoText::Encode(e->commitString()), Kind::Other);
    }
    // The uncommitted text never enters text_, so it leaves no undo step; it is only drawn, and
    // the next event replaces it.
    preedit_ = platform::FitCodePage(e->preeditString());
    viewport()->update();
    e->accept();
}

QVariant TMemo::inputMethodQuery(Qt::InputMethodQuery query) const {
    const int line = text_.LineOf(caret_);
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImHints: return int(inputMethodHints());
    // The input method expects the memo's own coordinates, so the viewport's position is added.
    case Qt::ImCursorRectangle: return CaretRect().translated(viewport()->pos());
    case Qt::ImFont: return font();
    case Qt::ImCursorPosition: return caret_ - text_.LineStart(line);
    case Qt::ImAnchorPosition:
        // The surrounding text is the caret's line only, so both positions are relative to it. For
        // a line from 40 to 52 an anchor at 12 is reported as 0.
        return std::clamp(anchor_, text_.LineStart(line), text_.LineEnd(line)) - text_.LineStart(line);
    case Qt::ImSurroundingText: return text_.LineText(line);
    case Qt::ImCurrentSelection: return SelText();
    case Qt::ImMaximumTextLength: return QVariant();
    default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// ---------------------------------------------------------------------------
// The caret's blinking: while the memo has the focus, at the platform's
// flash time.

void TMemo::restartBlink() {
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    const bool on = hasFocus();
    // Each phase lasts half the flash time. With a flash time below 2 the timer stays off and the
    // caret is shown steadily.
    if (on && flash >= 2)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
    if (caretOn_ != on) {
        caretOn_ = on;
        viewport()->update();
    } else if (on) {
        updateCaret();
    }
}

void TMemo::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    restartBlink();
    viewport()->update(); // the selection's colours of a focused field
}

void TMemo::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    blink_.stop();
    caretOn_ = false;
    viewport()->update();
}

void TMemo::timerEvent(QTimerEvent* e) {
    if (e->timerId() == blink_.timerId()) {
        caretOn_ = !caretOn_;
        updateCaret();
    } else if (e->timerId() == scrollTimer_.timerId()) {
        autoScroll();
    } else if (e->timerId() == tripleClick_.timerId()) {
        // This timer fires once: while it is active a press near the double click counts as the
        // third one.
        tripleClick_.stop();
    } else {
        QAbstractScrollArea::timerEvent(e);
    }
}

// ---------------------------------------------------------------------------
// Mouse

void TMemo::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::MiddleButton) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection()) {
            const int at = offsetAt(pos);
            // The selection is collapsed at the pointer before the paste, so the middle click
            // inserts there and replaces nothing.
            setSelection(at, at);
            insertMime(clipboard->mimeData(QClipboard::Selection));
        }
        return;
    }
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    pressAt_ = lastMouse_ = pos;
    const int at = offsetAt(pos);
    if (tripleClick_.isActive() && (pos - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        // A third click: the whole line with its line break.
        tripleClick_.stop();
        const int line = text_.LineOf(at);
        // The last line has no next line, so its selection ends at the end of the text.
        const int next = line + 1 < text_.LineCount() ? text_.LineStart(line + 1) : text_.Size();
        setSelection(text_.LineStart(line), next);
        selecting_ = false;
        showSelectionToX11();
        return;
    }
    byWords_ = false;
    // Such a press leaves the selection as it is, because it may be the start of a drag. What it
    // was is decided later: mouseMoveEvent starts the drag past the threshold, and
    // mouseReleaseEvent treats it as a click.
    if (!(e->modifiers() & Qt::ShiftModifier) && hasSelection() && at >= selFrom() && at < selTo() &&
        text_.Size() > 0) {
        mayDrag_ = true; // a drag of the selection, or a click
        return;
    }
    mayDrag_ = false;
    selecting_ = true;
    moveCaret(at, e->modifiers() & Qt::ShiftModifier);
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const QPoint pos = e->position().toPoint();
    // The word is kept as the fixed part of the selection: autoScroll extends from it by whole
    // words while the button stays down.
    wordAnchor_ = text_.WordAt(offsetAt(pos));
    setSelection(wordAnchor_.first, wordAnchor_.second);
    showSelectionToX11();
    selecting_ = true;
    byWords_ = true;
    mayDrag_ = false;
    tripleClickAt_ = pos;
    tripleClick_.start(QApplication::doubleClickInterval(), this);
}

void TMemo::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    lastMouse_ = pos;
    if (!(e->buttons() & Qt::LeftButton))
        return;
    if (mayDrag_) {
        if ((pos - pressAt_).manhattanLength() < QApplication::startDragDistance())
            return;
        mayDrag_ = false;
        auto* mime = new QMimeData;
        mime->setText(text_.Mid(selFrom(), selTo(), OutBreak));
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        // Must be cleared before exec, which returns only after the drop. dropEvent sets it in
        // between when the text was moved within this memo; deleting the selection again would
        // then remove text a second time.
        droppedHere_ = false;
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        // Moved out to another control: the text leaves the memo. A move
        // within the memo was made by the drop.
        if (action == Qt::MoveAction && !droppedHere_)
            ClearSelection();
        return;
    }
    if (!selecting_)
        return;
    // Outside the view the timer repeats autoScroll every 50 milliseconds, so scrolling continues
    // while the pointer is held still.
    if (viewport()->rect().contains(pos))
        scrollTimer_.stop();
    else if (!scrollTimer_.isActive())
        scrollTimer_.start(50, this);
    autoScroll();
}

// Extends the selection to the pointer, scrolling towards it while it is
// outside the view.
void TMemo::autoScroll() {
    if (!selecting_) {
        scrollTimer_.stop();
        return;
    }
    const QRect view = viewport()->rect();
    // The bars change topLine_ at once through scrollContentsBy, so the offset found below already
    // refers to the scrolled view.
    if (lastMouse_.y() < 0)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (lastMouse_.y() >= view.height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    if (lastMouse_.x() < 0)
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (lastMouse_.x() >= view.width())
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const QPoint inside(std::clamp(lastMouse_.x(), 0, view.width() - 1),
                        std::clamp(lastMouse_.y(), 0, view.height() - 1));
    int at = offsetAt(inside);
    // With the double-clicked word at 6 to 10, a pointer in a word starting at 0 selects from 10
    // back to 0, and one in a word ending at 16 selects from 6 to 16. The first word stays
    // selected in either direction.
    if (byWords_) {
        const std::pair<int, int> word = text_.WordAt(at);
        if (at < wordAnchor_.first)
            setSelection(wordAnchor_.second, word.first);
        else
            setSelection(wordAnchor_.first, std::max(word.second, wordAnchor_.second));
    } else {
        setSelection(anchor_, at);
    }
    ensureCaretVisible();
}

void TMemo::mouseReleaseEvent(QMouseEvent* e) {
    scrollTimer_.stop();
    if (e->button() == Qt::LeftButton) {
        if (mayDrag_) {
            // A click in the selection, not a drag: the caret goes there.
            mayDrag_ = false;
            moveCaret(offsetAt(e->position().toPoint()), false);
        }
        if (selecting_)
            showSelectionToX11();
        selecting_ = false;
        // The click counts only if the button comes up over the control, its frame and scroll bars
        // included.
        if (rect().contains(mapFromGlobal(e->globalPosition().toPoint())))
            emit OnClick();
    }
}

void TMemo::contextMenuEvent(QContextMenuEvent* e) {
    auto* menu = new QMenu(this);
    // popup returns at once, so the menu cannot be deleted here and deletes itself on closing. The
    // enabled states are those at the moment of opening.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool selected = hasSelection();
    auto add = [&](const QString& caption, QKeySequence::StandardKey keys, bool enabled, auto slot) {
        // The keys shown beside the command, as the platform's menu shows them.
        const QString shown = keys == QKeySequence::UnknownKey
                                  ? QString()
                                  : QLatin1Char('\t') + QKeySequence(keys).toString(QKeySequence::NativeText);
        // The keys are part of the caption, after a tab, and not set as the action's shortcut:
        // handleKey already acts on them, and a real shortcut could compete with it.
        QAction* a = menu->addAction(caption + shown);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, slot);
    };
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    add(tr("&Undo"), QKeySequence::Undo, CanUndo(), [this] { Undo(); });
    add(tr("&Redo"), QKeySequence::Redo, CanRedo(), [this] { Redo(); });
    menu->addSeparator();
    add(tr("Cu&t"), QKeySequence::Cut, selected, [this] { CutToClipboard(); });
    add(tr("&Copy"), QKeySequence::Copy, selected, [this] { CopyToClipboard(); });
    add(tr("&Paste"), QKeySequence::Paste, clip && clip->hasText(), [this] { PasteFromClipboard(); });
    add(tr("Delete"), QKeySequence::UnknownKey, selected, [this] { ClearSelection(); });
    menu->addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll, text_.Size() > 0, [this] { SelectAll(); });
    menu->popup(e->globalPos());
}

// ---------------------------------------------------------------------------
// Drag and drop

void TMemo::dragEnterEvent(QDragEnterEvent* e) { dragMoveEvent(e); }

// Text is taken where the drop caret stands.
void TMemo::dragMoveEvent(QDragMoveEvent* e) {
    if (!e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    dropAt_ = offsetAt(e->position().toPoint());
    viewport()->update();
    e->acceptProposedAction();
}

void TMemo::dragLeaveEvent(QDragLeaveEvent*) {
    dropAt_ = -1;
    viewport()->update();
}

void TMemo::dropEvent(QDropEvent* e) {
    dropAt_ = -1;
    if (!e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    int at = offsetAt(e->position().toPoint());
    const bool fromHere = e->source() == this;
    // Both edges count as inside, since text dropped at its own start or end would stay where it
    // is.
    if (fromHere && at >= selFrom() && at <= selTo()) {
        // Dropped onto itself: nothing moves.
        e->ignore();
        viewport()->update();
        return;
    }
    const QByteArray encoded = platform::MemoText::Encode(e->mimeData()->text());
    // Both Replace calls get the selection from before the drop, because anchor_ and caret_ are
    // brought up to date only by afterEdit.
    const int anchorBefore = anchor_, caretBefore = caret_;
    text_.BeginStep(); // one undo step for the whole move
    if (fromHere && e->dropAction() == Qt::MoveAction) {
        const int from = selFrom(), to = selTo();
        text_.Replace(from, to, {}, Kind::Other, anchorBefore, caretBefore);
        // Removing the dragged text shifts what follows it. Moving 5 to 10 to offset 20 takes out
        // 5 places first, so the insertion goes to 15.
        if (at > to)
            at -= to - from;
        droppedHere_ = true;
    }
    const int after = text_.Replace(at, at, encoded, Kind::Other, anchorBefore, caretBefore);
    text_.EndStep();
    // The removal and the insertion may lie far apart, so 0 is passed and the line widths are
    // measured again from the top.
    afterEdit(after, 0);
    e->acceptProposedAction();
    setFocus(Qt::MouseFocusReason);
}
