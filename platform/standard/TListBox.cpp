/*
 * Runs a list box on top of QListView: the rows live in a text store behind a small model, while
 * Qt's selection model holds the selection and the focus item. Item changes go through the model's
 * insert, remove and reset notices, so the selection and the persistent anchor follow their rows.
 * Mouse and key input is turned into selection changes inside UserAction(), which then decides
 * whether OnClick is due. Scroll requests made while the view is deferred wait in two pending
 * fields until showEvent(). A left press may arm a drag, which starts once the mouse has moved far
 * enough and ends in FinishDrag().
 */
#include "platform/standard/TListBox.h"

#include "platform/core/CodePage.h"
#include "platform/core/Errors.h"
#include "platform/core/TextRows.h"
#include "platform/services/Keyboard.h"
#include "platform/services/SystemColors.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <numeric>
#include <vector>

// The model the view shows: the store's rows, text only.
class TListBoxItems : public QAbstractListModel {
public:
    explicit TListBoxItems(QObject* parent) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // The list is flat: a valid parent would be an item, and items have no children.
        return parent.isValid() ? 0 : store_.size();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= store_.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QVariant();
        return store_.text(index.row());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    int size() const { return store_.size(); }
    QString text(int row) const { return store_.text(row); }
    QStringList texts() const { return store_.texts(); }
    const platform::TextRows& rows() const { return store_; }

    void setText(int row, const QString& text) {
        store_.set(row, text);
        const QModelIndex i = index(row);
        emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    }
    void insert(int row, const QString& text) {
        // The store must change between the begin and end calls; from them the selection and the
        // persistent indexes learn how far to shift.
        beginInsertRows(QModelIndex(), row, row);
        store_.insert(row, text);
        endInsertRows();
    }
    void remove(int row) {
        beginRemoveRows(QModelIndex(), row, row);
        store_.remove(row);
        endRemoveRows();
    }
    void reset(const QStringList& texts) {
        // A reset drops the selection, the current index and the persistent indexes, so the
        // callers that refill the list give it a focus item again with EnsureCurrent().
        beginResetModel();
        store_.assign(texts);
        endResetModel();
    }
    void reset(platform::TextRows rows) {
        beginResetModel();
        store_ = std::move(rows);
        endResetModel();
    }

private:
    platform::TextRows store_;
};

namespace {

// Every row as wide as the list and one text line high, so that a row is hit
// anywhere across the list and long items are cut at the right edge instead
// of widening the layout (all rows share the first row's size).
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // Never below 1, so that a viewport without any width still gives a usable row size.
        s.setWidth(std::max(1, view_->viewport()->width()));
        s.setHeight(std::max(s.height(), option.fontMetrics.height()));
        return s;
    }

private:
    QAbstractItemView* view_;
};

// The modifiers that handlers get to see; others, such as the keypad flag, are masked out.
constexpr Qt::KeyboardModifiers kShiftState = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

} // namespace

TListBox::TListBox(QWidget* parent)
    : QListView(parent), items_(new TListBoxItems(this)), color_(platform::clWindow),
      fontColor_(platform::clWindowText) {
    setModel(items_);
    // Lets the view measure one row and take that size for the rest, which the row arithmetic
    // below relies on too.
    setUniformItemSizes(true);
    setItemDelegate(new RowDelegate(this));
    setResizeMode(QListView::Adjust);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setAutoScroll(false); // the view moves only where the list says so
    // The mode is also the record of multi-selection: MultiSelect() reads it back, so no separate
    // flag has to be kept in step.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Without tracking, moves with no button held would not arrive and OnMouseMove would be
    // silent.
    viewport()->setMouseTracking(true);

    collator_.setCaseSensitivity(Qt::CaseInsensitive);

    // Selection and focus changes both raise the flag that UserAction() tests. The connections
    // must come after setModel(), which gives the view a new selection model.
    auto touched = [this] { changed_ = true; };
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, touched);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, touched);
    ApplyColors();
}

TListBox::~TListBox() {
    // The override cursor belongs to the whole application and would outlive a list destroyed in
    // the middle of a drag.
    if (dragging_)
        QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------
// Items

QModelIndex TListBox::Index(int row) const { return items_->index(row, 0); }

int TListBox::count() const { return items_->size(); }

int TListBox::Count() const { return count(); }

QString TListBox::Item(int i) const {
    if (i < 0 || i >= count())
        platform::RaiseListIndex(i);
    return items_->text(i);
}

void TListBox::SetItem(int i, const QString& text) {
    if (i < 0 || i >= count())
        platform::RaiseListIndex(i);
    items_->setText(i, platform::FitCodePage(text));
    // An item given a new text loses its selection; the focus item stays where it is.
    selectionModel()->select(Index(i), QItemSelectionModel::Deselect);
}

QStringList TListBox::Items() const { return items_->texts(); }

platform::TextRows TListBox::Rows() const { return items_->rows(); }

void TListBox::SetItems(const QStringList& given) {
    // The lines are fitted before any sorting, so that the order is worked out on the very texts
    // the rows will hold.
    QStringList lines = given;
    for (QString& line : lines)
        line = platform::FitCodePage(line);
    // A new model content: no selection, no focus item, no anchor.
    anchor_ = QPersistentModelIndex();
    if (sorted_) {
        // Equal texts keep their order, as when the lines are added one by one.
        std::vector<int> order(std::size_t(lines.size()));
        // Row numbers are sorted instead of the texts, so each key stays matched to its line: b,
        // a, C gives the order 1, 0, 2 and so the rows a, b, C.
        std::iota(order.begin(), order.end(), 0);
        if (collator_.locale().language() == QLocale::C) {
            // Sort keys of the C locale do not ignore case: compare directly.
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return collator_.compare(lines[a], lines[b]) < 0; });
        } else {
            // Each key is made once per line, which spares the sort a full collation at every
            // comparison.
            std::vector<QCollatorSortKey> keys;
            keys.reserve(std::size_t(lines.size()));
            for (const QString& s : lines)
                keys.push_back(collator_.sortKey(s));
            std::stable_sort(order.begin(), order.end(),
                             [&keys](int a, int b) { return keys[std::size_t(a)].compare(keys[std::size_t(b)]) < 0; });
        }
        QStringList sorted;
        sorted.reserve(lines.size());
        for (int k : order)
            sorted.append(lines[k]);
        items_->reset(sorted);
    } else {
        items_->reset(lines);
    }
    // The reset left no current index; a list with rows gets its first one as the focus item.
    EnsureCurrent();
}

void TListBox::SetItems(platform::TextRows rows) {
    if (sorted_ || !rows.Narrow()) { // to be sorted, or with characters to fit to the code page
        SetItems(rows.texts());
        return;
    }
    anchor_ = QPersistentModelIndex();
    // Rows that need neither sorting nor fitting are moved into the model as they are, without a
    // string made for each.
    items_->reset(std::move(rows));
    EnsureCurrent();
}

int TListBox::SortedPlace(const QString& text) const {
    // After every item that sorts equal, as repeated adds of equal texts keep
    // their order.
    int lo = 0, hi = count();
    // A binary search that needs the rows to be in the collator's order: rows before lo sort at or
    // before the text, rows from hi on sort after it. For b among a, b, b, c, mid 2 moves lo to 3
    // and mid 3 moves hi to 3, so the result is 3, behind both equal items.
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (collator_.compare(text, items_->text(mid)) < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

int TListBox::Add(const QString& given) {
    const QString text = platform::FitCodePage(given);
    // The search uses the fitted text, the form in which the rows are stored. The row returned is
    // therefore the last one only in an unsorted list or when the text sorts there.
    const int at = sorted_ ? SortedPlace(text) : count();
    items_->insert(at, text);
    EnsureCurrent();
    return at;
}

void TListBox::Insert(int i, const QString& text) {
    // Both -1 and count() append: with 3 rows, -1 and 3 add at the end, while 4 throws.
    if (i == -1)
        i = count();
    if (i < 0 || i > count())
        throw platform::EPlatformError(QStringLiteral("Unable to insert a line"));
    items_->insert(i, platform::FitCodePage(text));
    EnsureCurrent();
}

void TListBox::Delete(int i) {
    const int n = count();
    // An index out of range is ignored here, unlike in Item() or Move().
    if (i < 0 || i >= n)
        return;
    // The focus index stays where it is when its own item goes (it then names
    // the next item, or the new last one); otherwise it follows its item.
    if (currentIndex().isValid() && currentRow() == i && n > 1)
        SetCurrent(i + 1 < n ? i + 1 : i - 1);
    // The focus has already moved to the neighbour, and the removal brings its number back:
    // deleting focused row 1 of 3 moves the focus to row 2, which then becomes row 1.
    items_->remove(i);
}

void TListBox::Clear() {
    items_->reset(QStringList());
    anchor_ = QPersistentModelIndex();
}

void TListBox::Move(int from, int to) {
    const int n = count();
    if (from < 0 || from >= n)
        platform::RaiseListIndex(from);
    if (to < -1 || to >= n) // checked before anything moves: no item is lost
        platform::RaiseListIndex(to);
    if (from == to)
        return;
    // The text must be read before its row goes. The target counts in the list without that row:
    // moving row 0 of a, b, c, d to 2 leaves b, c, d and then gives b, c, a, d. The item comes
    // back as a new row, so it is no longer selected.
    const QString text = items_->text(from);
    Delete(from);
    items_->insert(to == -1 ? count() : to, text);
    // Moving the sole item empties the list for a moment, which loses the focus item.
    EnsureCurrent();
}

void TListBox::SetSorted(bool on) {
    if (on == sorted_)
        return;
    sorted_ = on;
    // Turning sorting off leaves the rows in the order they have.
    if (!on)
        return;
    // Focus and top row are kept as row numbers, not as items, so after the sort they may name
    // other texts. They have to be read before SetItems() resets the model.
    const int focus = currentIndex().isValid() ? currentRow() : -1;
    const int top = TopIndex();
    // A single-selection list keeps its selected index: there the selected
    // item is the focus item.
    const int single = MultiSelect() ? -1 : ItemIndex();
    SetItems(Items()); // sorts while sorted_ is set; clears the selection
    if (focus >= 0 && focus < count())
        SetCurrent(focus);
    if (single >= 0)
        SelectOnly(single);
    SetTopIndex(top);
}

// ---------------------------------------------------------------------------
// Focus item and selection

void TListBox::SetCurrent(int row) { selectionModel()->setCurrentIndex(Index(row), QItemSelectionModel::NoUpdate); }

// Keeps the rule that a list with rows has a focus item. The first row takes the focus without
// being selected, because SetCurrent() leaves the selection alone.
void TListBox::EnsureCurrent() {
    if (count() > 0 && !currentIndex().isValid())
        SetCurrent(0);
}

void TListBox::SelectOnly(int row) {
    selectionModel()->select(Index(row), QItemSelectionModel::ClearAndSelect);
    SetCurrent(row);
}

void TListBox::SelectRange(int from, int to, bool keepOthers) {
    // The ends may come in either order: from 5 to 2 selects rows 2 to 5. The focus item is not
    // moved here; callers that want it moved do so themselves.
    const QItemSelection range(Index(std::min(from, to)), Index(std::max(from, to)));
    selectionModel()->select(range, keepOthers ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
}

int TListBox::ItemIndex() const {
    // With single selection this is the selected row, or -1 when there is none. With
    // multi-selection it is the focus row, whether or not that row is selected.
    if (!MultiSelect()) {
        const QModelIndexList sel = selectionModel()->selectedIndexes();
        return sel.isEmpty() ? -1 : sel.first().row();
    }
    if (count() == 0)
        return -1;
    return currentIndex().isValid() ? currentRow() : 0;
}

void TListBox::SetItemIndex(int i) {
    // An index outside the list clears a single selection but changes nothing in a multi-select
    // list, where setting the index moves just the focus.
    const bool inside = i >= 0 && i < count();
    if (!MultiSelect()) {
        if (inside)
            SelectOnly(i);
        else
            selectionModel()->clearSelection();
    } else if (inside) {
        SetCurrent(i);
    }
    if (inside && ViewDeferred()) {
        // TopIndex() already takes an earlier pending item into account. Folding that into the top
        // row first makes requests add up, so each scrolls from where the previous one would have
        // left the view.
        pendingTop_ = TopIndex();
        pendingItem_ = i;
    } else if (inside) {
        pendingTop_ = pendingItem_ = -1;
        // scrollTo() works from item positions, so the layout has to be up to date before it.
        PrepareLayout();
        scrollTo(Index(i), QAbstractItemView::EnsureVisible);
    }
}

bool TListBox::Selected(int i) const {
    if (i < 0 || i >= count())
        platform::RaiseListIndex(i);
    return selectionModel()->isSelected(Index(i));
}

void TListBox::SetSelected(int i, bool on) {
    if (i < 0 || i >= count())
        platform::RaiseListIndex(i);
    // With single selection, selecting a row also moves the focus to it, and deselecting a row
    // that is not selected changes nothing. With multi-selection the focus stays put in both
    // cases.
    if (!MultiSelect()) {
        if (on)
            SelectOnly(i);
        else
            selectionModel()->select(Index(i), QItemSelectionModel::Deselect);
        return;
    }
    selectionModel()->select(Index(i), on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int TListBox::SelCount() const {
    int n = 0;
    // Counting by ranges needs no index for each selected row: rows 0 to 2 and row 5 give 3 + 1 =
    // 4.
    for (const QItemSelectionRange& r : selectionModel()->selection())
        n += r.height();
    return n;
}

bool TListBox::MultiSelect() const { return selectionMode() == QAbstractItemView::ExtendedSelection; }

void TListBox::SetMultiSelect(bool on) {
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// ---------------------------------------------------------------------------
// Geometry

// A list on a page that was never shown has not laid out its viewport yet.
void TListBox::SendPendingResize() const {
    // Getters such as TopIndex() are const but depend on a current layout, hence the cast.
    auto* self = const_cast<TListBox*>(this);
    // Qt marks a widget resized while hidden and sends the event when it is shown. Here it is sent
    // early, and the mark is removed so that it is not sent a second time.
    if (self->testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent e(size(), QSize());
        QCoreApplication::sendEvent(self, &e);
        self->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
}

void TListBox::PrepareLayout() const {
    // The resize goes first, because the item layout is made for the viewport's size.
    SendPendingResize();
    const_cast<TListBox*>(this)->executeDelayedItemsLayout();
}

int TListBox::RowHeightAndTop(int* firstTop) const {
    PrepareLayout();
    const int top = TopIndex();
    // One row is enough to measure, since the rows are equally high. The optional result is that
    // row's top edge in viewport coordinates, from which callers count rows up and down.
    const QRect r = visualRect(Index(top));
    if (firstTop)
        *firstTop = r.top();
    // At least 1, because callers divide by it and an empty list has no rectangle to measure.
    return std::max(1, r.height());
}

int TListBox::VisibleRows() const {
    const int h = RowHeightAndTop(nullptr);
    // Counts whole rows: a viewport of 100 pixels with rows of 16 gives 6. A list lower than one
    // row still counts as 1.
    return std::max(1, viewport()->height() / h);
}

int TListBox::EstimatedVisibleRows() const {
    SendPendingResize();
    // Takes the height from the first row's size hint instead of its laid-out rectangle, so the
    // item layout is not forced while the view is deferred.
    const int h = count() > 0 ? std::max(1, sizeHintForRow(0)) : 1;
    return std::max(1, viewport()->height() / h);
}

void TListBox::showEvent(QShowEvent* e) {
    QListView::showEvent(e);
    // The request kept while hidden, now with the real layout.
    const int top = pendingTop_, item = pendingItem_;
    // The local copies carry the request from here on, as SetTopIndex() clears both fields itself.
    // The top row is set first; the item then scrolls the view only as far as it must.
    pendingTop_ = pendingItem_ = -1;
    if (top >= 0)
        SetTopIndex(top);
    // The item may have been removed since the request was kept.
    if (item >= 0 && item < count())
        scrollTo(Index(item), QAbstractItemView::EnsureVisible);
}

int TListBox::TopIndex() const {
    if (count() == 0)
        return 0;
    if (ViewDeferred()) {
        // While deferred, the answer is where the view would stand once the pending request is
        // carried out.
        int top = pendingTop_ >= 0 ? pendingTop_ : verticalScrollBar()->value();
        if (pendingItem_ >= 0) {
            // Just enough to show that item whole, as scrollTo does.
            const int rows = EstimatedVisibleRows();
            // With top row 0 and 5 rows in view, item 7 gives 7 - 5 + 1 = 3, so rows 3 to 7 show.
            // An item above the top row becomes the top row itself.
            if (pendingItem_ < top)
                top = pendingItem_;
            else if (pendingItem_ >= top + rows)
                top = pendingItem_ - rows + 1;
        }
        return std::clamp(top, 0, EstimatedMaxTop());
    }
    PrepareLayout();
    // With per-item scrolling the bar's value is the number of the top row.
    return std::clamp(verticalScrollBar()->value(), 0, count() - 1);
}

void TListBox::SetTopIndex(int i) {
    if (i < 0)
        return;
    if (ViewDeferred()) {
        // Kept without a check against the count: TopIndex() clamps it when asked, and the scroll
        // bar caps it when the list is shown. An item request kept earlier is dropped, as the new
        // top row replaces it.
        pendingTop_ = i;
        pendingItem_ = -1;
        return;
    }
    pendingTop_ = pendingItem_ = -1; // a later request wins over one kept while hidden
    PrepareLayout();
    QScrollBar* bar = verticalScrollBar();
    // The bar's maximum keeps the last page full, so a row near the end may not reach the top.
    bar->setValue(std::min(i, bar->maximum()));
}

// Finds the nearest row for a point that may lie above or below the rows; -1 comes back only for
// an empty list.
int TListBox::RowAt(QPoint pos) const {
    const int n = count();
    if (n == 0)
        return -1;
    int firstTop = 0;
    const int h = RowHeightAndTop(&firstTop);
    const int dy = pos.y() - firstTop;
    // Above the top row the division has to round away from zero. With rows of 16 pixels, dy -1
    // and -16 both give -1, and -17 gives -2; a plain division would turn -1 into 0, the top row.
    const int offset = dy >= 0 ? dy / h : -((-dy + h - 1) / h);
    return std::clamp(TopIndex() + offset, 0, n - 1);
}

QRect TListBox::ItemRect(int i) const {
    if (i < 0 || i >= count())
        return QRect();
    // The rectangle is in viewport coordinates, so a row scrolled out of view lies outside the
    // viewport.
    PrepareLayout();
    return visualRect(Index(i));
}

int TListBox::ItemAtPos(QPoint pos, bool existing) const {
    const int n = count();
    // Unlike RowAt(), this reports a miss: -1 when an existing item is asked for, otherwise
    // count(), the place behind the last item.
    const int none = existing ? -1 : n;
    if (n == 0 || !viewport()->rect().contains(pos))
        return none;
    int firstTop = 0;
    const int h = RowHeightAndTop(&firstTop);
    if (pos.y() < firstTop)
        return none;
    // With 3 rows of 16 pixels starting at 0, y 60 gives row 3 and so a miss, where RowAt() would
    // answer row 2.
    const int row = TopIndex() + (pos.y() - firstTop) / h;
    return row < n ? row : none;
}

// ---------------------------------------------------------------------------
// Colours

void TListBox::SetColor(TColor c) {
    color_ = c;
    ApplyColors();
}

void TListBox::SetFontColor(TColor c) {
    fontColor_ = c;
    ApplyColors();
}

void TListBox::ApplyColors() {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, platform::ColorToRGB(color_));
    pal.setColor(QPalette::Text, platform::ColorToRGB(fontColor_));
    // The selection keeps its colour when the list loses the focus.
    const QPalette app = QApplication::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Highlight, app.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(group, QPalette::HighlightedText, app.color(QPalette::Active, QPalette::HighlightedText));
    }
    setPalette(pal);
}

bool TListBox::event(QEvent* e) {
    // A list hidden in the middle of a drag ends it as cancelled; otherwise the drag state and the
    // application's override cursor would remain.
    if (e->type() == QEvent::ApplicationPaletteChange)
        ApplyColors(); // system colours follow the palette
    else if (e->type() == QEvent::Hide && dragging_)
        FinishDrag(lastDragPos_, true);
    return QListView::event(e);
}

// ---------------------------------------------------------------------------
// User input

template <class F>
void TListBox::UserAction(F&& change, bool alwaysClick) {
    // Cleared first, so that earlier changes made by code do not count as the user's. OnClick goes
    // out after the change, when handlers can read the new selection and focus.
    changed_ = false;
    change();
    if (changed_ || alwaysClick)
        emit OnClick();
}

void TListBox::PressSelect(int row, Qt::KeyboardModifiers mods) {
    // A single-selection list takes no notice of Shift and Ctrl.
    if (!MultiSelect()) {
        SelectOnly(row);
        anchor_ = Index(row);
        return;
    }
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    if (shift) {
        // The anchor is persistent and becomes invalid when its row is deleted or the list
        // refilled; the pressed row then stands in.
        if (!anchor_.isValid())
            anchor_ = Index(row);
        // The anchor stays for the next Shift press: from anchor 2, a press on 5 selects 2 to 5,
        // and a further one on 1 selects 1 to 2. With Ctrl held as well, the other selected rows
        // are kept.
        SelectRange(anchor_.row(), row, ctrl);
        SetCurrent(row);
    } else if (ctrl) {
        selectionModel()->select(Index(row), QItemSelectionModel::Toggle);
        SetCurrent(row);
        anchor_ = Index(row);
    } else {
        SelectOnly(row);
        anchor_ = Index(row);
    }
}

void TListBox::mousePressEvent(QMouseEvent* e) {
    // QListView's own handler is not called, so that the selection follows PressSelect() and not
    // the view's rules.
    e->accept();
    if (dragging_) // the release of the drag went astray
        FinishDrag(lastDragPos_, true);
    if (e->button() != Qt::LeftButton)
        return; // the right button opens the menu and leaves the selection alone
    armed_ = false;
    const QPoint pos = e->position().toPoint();
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const int row = RowAt(pos);
    // A press on a selected row is held back: the whole selection stays in place for a drag, and
    // if none follows, the release selects that row alone.
    if (autoDrag_ && row >= 0 && selectionModel()->isSelected(Index(row)) &&
        (mods == Qt::NoModifier || mods == Qt::ControlModifier)) {
        Arm(pos, false); // the press itself changes nothing
        return;
    }
    // A press on a row counts as a click even if that row was already selected and nothing
    // changes.
    if (row >= 0)
        UserAction([&] { PressSelect(row, mods); }, true);
    if (autoDrag_ && mods == Qt::NoModifier)
        Arm(pos, row >= 0);
}

void TListBox::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    const QPoint pos = e->position().toPoint();
    if ((armed_ || dragging_) && !(e->buttons() & Qt::LeftButton)) {
        // The button came up where this list did not hear it.
        if (dragging_)
            FinishDrag(e->globalPosition().toPoint(), true);
        armed_ = false;
    }
    // Small jitters do not start a drag: with a start distance of 10, a move of 6 across and 5
    // down (11 in all) does, and one of 5 and 4 does not.
    if (armed_ && !dragging_ && (e->buttons() & Qt::LeftButton) &&
        (pos - pressPos_).manhattanLength() >= QApplication::startDragDistance())
        StartDrag();
    if (dragging_) {
        // While dragging, the moves go to the target's OnDragOver, and OnMouseMove is not emitted.
        UpdateDrag(e->globalPosition().toPoint());
        return;
    }
    emit OnMouseMove(e->modifiers() & kShiftState, pos.x(), pos.y());
}

void TListBox::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    if (dragging_) {
        FinishDrag(e->globalPosition().toPoint(), false);
    } else if (armed_) {
        armed_ = false;
        // If the press was held back, its click is made up for now in any case. If it already sent
        // OnClick, another follows only when the selection or focus changes.
        PlainClickAt(e->position().toPoint(), !pressClicked_);
    }
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton || dragging_)
        return;
    // The second press of a double click selects as a press does but arms
    // no drag.
    armed_ = false;
    const int row = RowAt(e->position().toPoint());
    if (row >= 0) {
        const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
        // The first press has already clicked, so this one emits OnClick only if it changes
        // something, as a Ctrl toggle does. OnDblClick follows either way.
        UserAction([&] { PressSelect(row, mods); }, false);
    }
    emit OnDblClick();
}

bool TListBox::Navigate(QKeyEvent* e) {
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers() & kShiftState;
    if (mods & Qt::AltModifier)
        return false;
    const int n = count();
    const bool space = key == Qt::Key_Space;
    int target = 0;
    // Keys start from the item index. A single-selection list with nothing selected starts from
    // its focus row instead.
    const int cur = ItemIndex() >= 0 ? ItemIndex() : (currentIndex().isValid() ? currentRow() : 0);
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left: target = cur - 1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: target = cur + 1; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = n - 1; break;
    // A page step is one row short of the view, so a row of the old page stays in sight: with 6
    // visible rows, Page Down takes row 10 to row 15.
    case Qt::Key_PageUp: target = cur - std::max(1, VisibleRows() - 1); break;
    case Qt::Key_PageDown: target = cur + std::max(1, VisibleRows() - 1); break;
    case Qt::Key_Space: target = cur; break;
    default: return false;
    }
    // From here the key counts as handled, even in an empty list, and does not reach the view's
    // own key handling.
    e->accept();
    if (n == 0)
        return true;
    // At either end the target stays on the last row reachable, so nothing changes and OnClick is
    // not sent.
    target = std::clamp(target, 0, n - 1);
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    UserAction(
        [&] {
            if (!MultiSelect()) {
                // Space leaves a single selection as it is and just sets the anchor.
                if (!space)
                    SelectOnly(target);
                anchor_ = Index(target);
                return;
            }
            if (!anchor_.isValid())
                anchor_ = Index(cur);
            // Space works on the focus row without moving it: Ctrl toggles it, Shift selects from
            // the anchor to it, and alone it becomes the sole selection.
            if (space) {
                if (ctrl && !shift)
                    selectionModel()->select(Index(target), QItemSelectionModel::Toggle);
                else if (shift)
                    SelectRange(anchor_.row(), target, ctrl);
                else
                    selectionModel()->select(Index(target), QItemSelectionModel::ClearAndSelect);
                if (!shift)
                    anchor_ = Index(target);
            } else if (shift) {
                // The range is rebuilt from the same anchor at each step, so going back with Shift
                // held shrinks it again.
                SelectRange(anchor_.row(), target, ctrl);
                SetCurrent(target);
            } else if (ctrl) {
                SetCurrent(target); // the caret moves, the selection stays
            } else {
                SelectOnly(target);
                anchor_ = Index(target);
            }
        },
        false);
    PrepareLayout();
    scrollTo(Index(target), QAbstractItemView::EnsureVisible);
    return true;
}

void TListBox::keyPressEvent(QKeyEvent* e) {
    // During a drag no key reaches the handlers or the selection; Escape cancels the drag.
    if (dragging_) {
        if (e->key() == Qt::Key_Escape)
            FinishDrag(lastDragPos_, true);
        e->accept();
        return;
    }
    int key = platform::VirtualKey(e->key());
    const int given = key;
    emit OnKeyDown(key, e->modifiers() & kShiftState);
    // A key may have the code 0 from the start, so only a change from another value to 0 means
    // that a handler took it.
    if (given != 0 && key == 0) { // a handler took the key
        e->accept();
        return;
    }
    if (Navigate(e))
        return;
    // The list has no select-all and no copy of its own.
    if (e->matches(QKeySequence::SelectAll) || e->matches(QKeySequence::Copy)) {
        e->accept();
        return;
    }
    // Typing jumps to the next item starting with the text typed.
    UserAction([&] { QListView::keyPressEvent(e); }, false);
    // The row reached by typing becomes the start of a later Shift range.
    if (changed_)
        anchor_ = currentIndex();
}

void TListBox::contextMenuEvent(QContextMenuEvent* e) {
    if (popup_ && !dragging_) {
        popup_->popup(e->globalPos());
        e->accept();
    } else {
        // An ignored event is passed on to the parent, which can then show a menu of its own.
        e->ignore();
    }
}

// ---------------------------------------------------------------------------
// Automatic drag

void TListBox::Arm(QPoint pos, bool clicked) {
    armed_ = true;
    // Remembers whether the press already sent OnClick, so that the release or the end of a drag
    // does not force a second one.
    pressClicked_ = clicked;
    pressPos_ = pos;
}

void TListBox::StartDrag() {
    dragging_ = true;
    // With no target yet, the first list the pointer is found over gets DragEnter.
    dragTarget_ = nullptr;
    dragAccept_ = false;
    // Gives a cancel that comes before the first update a position to work with.
    lastDragPos_ = viewport()->mapToGlobal(pressPos_);
    // The mouse stays with this list until the button comes up (the press
    // grabbed it); the cursor shows whether the list below takes the drop.
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
}

// The list under the pointer: anywhere over the control, its scroll bars and
// frame included (a point there names no item).
TListBox* TListBox::ListAt(QPoint globalPos) const {
    auto over = [globalPos](const TListBox* list) {
        return list->isVisible() && list->rect().contains(list->mapFromGlobal(globalPos));
    };
    if (over(this))
        return const_cast<TListBox*>(this);
    // The widget under the pointer is usually a list's viewport or scroll bar, so the search
    // climbs the parents to the nearest list.
    for (QWidget* w = QApplication::widgetAt(globalPos); w; w = w->parentWidget()) {
        if (auto* list = qobject_cast<TListBox*>(w))
            return over(list) ? list : nullptr;
    }
    return nullptr;
}

void TListBox::UpdateDrag(QPoint globalPos) {
    lastDragPos_ = globalPos;
    TListBox* target = ListAt(globalPos);
    int state = DragMove;
    // Crossing from one list to another sends DragLeave to the old one first and then DragEnter to
    // the new one; further moves over the same list send DragMove.
    if (target != dragTarget_) {
        if (dragTarget_) {
            const QPoint p = dragTarget_->viewport()->mapFromGlobal(globalPos);
            bool ignored = false;
            emit dragTarget_->OnDragOver(this, p.x(), p.y(), DragLeave, ignored);
        }
        dragTarget_ = target;
        state = DragEnter;
    }
    bool accept = false;
    // Over no list there is nobody to ask, so the drop stays refused. Handlers get the position in
    // the target's own viewport coordinates.
    if (target) {
        const QPoint p = target->viewport()->mapFromGlobal(globalPos);
        // A list with a drag-over handler accepts unless the handler says no.
        accept = target->isSignalConnected(QMetaMethod::fromSignal(&TListBox::OnDragOver));
        emit target->OnDragOver(this, p.x(), p.y(), state, accept);
    }
    // FinishDrag() goes by this last answer when the button comes up.
    dragAccept_ = accept;
    QApplication::changeOverrideCursor(accept ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void TListBox::FinishDrag(QPoint globalPos, bool cancelled) {
    // One more update at the release point, so that the target and its answer belong to where the
    // button came up.
    if (!cancelled)
        UpdateDrag(globalPos);
    QApplication::restoreOverrideCursor();
    // The drag state is cleared before the last signal goes out, so that a handler that hides this
    // list does not finish the same drag again.
    dragging_ = false;
    armed_ = false;
    QPointer<TListBox> target = dragTarget_;
    dragTarget_ = nullptr;
    if (!cancelled && target && dragAccept_) {
        const QPoint p = target->viewport()->mapFromGlobal(globalPos);
        emit target->OnDragDrop(this, p.x(), p.y());
        return;
    }
    // A cancelled drag still tells the list under it that the pointer has left, so that it can
    // undo any feedback it gave on DragEnter.
    if (cancelled && target) {
        const QPoint p = target->viewport()->mapFromGlobal(globalPos);
        bool ignored = false;
        emit target->OnDragOver(this, p.x(), p.y(), DragLeave, ignored);
    }
    // A drag that ends without a drop counts as a plain click where the pointer is; RowAt() picks
    // the nearest row even if that is outside the list.
    PlainClickAt(viewport()->mapFromGlobal(globalPos), !pressClicked_);
}

void TListBox::PlainClickAt(QPoint pos, bool alwaysClick) {
    const int row = RowAt(pos);
    // In an empty list there is no row to select, but OnClick still goes out when alwaysClick is
    // set.
    UserAction(
        [&] {
            if (row >= 0) {
                SelectOnly(row);
                anchor_ = Index(row);
            }
        },
        alwaysClick);
}
