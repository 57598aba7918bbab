#pragma once
// The item list: a list box with extended multi-selection, a focus item apart
// from the selection, an optional sorted mode and an automatic drag that
// reorders items within the list.
//
// Every item holds only characters the data files can hold: any other
// becomes '?' as the item is set, added or inserted.
//
// Events:
//   OnClick      one per user action that is a mouse click on the list or
//                that changes its selection or focus item with the keyboard;
//                none for what the program does through the methods below.
//                A press that arms a drag on an item already selected raises
//                nothing itself: the plain click at the end of the drag does.
//   OnDblClick   a double click of the left button.
//   OnKeyDown    before the list's own key handling, which runs afterwards
//                unless a handler sets the key to 0. The key is the
//                virtual-key number (see platform::VirtualKey): Delete 46, letters 65-90.
//   OnDragOver / OnDragDrop   on the list under the pointer (anywhere over
//                the control, scroll bars and frame included) during and at the
//                end of an automatic drag, with its client coordinates; the
//                source is the list the drag began in. A list with a drag-over
//                handler accepts unless the handler clears the flag.
//   OnMouseMove  every mouse move over the list outside a drag.
//
// Automatic drag (AutoDrag): a left press on a selected item, with Ctrl or
// with neither Ctrl nor Shift, arms a drag and changes nothing; a plain press
// elsewhere selects that item alone, makes it the focus item and arms a drag.
// Shift, or Ctrl on an unselected item, selects by the ordinary rules and arms
// none. The drag starts after the application's drag distance with the button
// held; if the button comes up before, or the drag ends without a drop on a
// list that accepts, or Escape cancels it, the list takes one plain click at
// the pointer. A press below the last item counts as a press on the last one.
#include "platform/core/TColor.h"
#include "platform/core/TextRows.h"

#include <QCollator>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QStringList>

class QMenu;
class TListBoxItems;

class TListBox : public QListView {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect)
    Q_PROPERTY(bool AutoDrag READ AutoDrag WRITE SetAutoDrag)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)

public:
    explicit TListBox(QWidget* parent = nullptr);
    ~TListBox() override;

    // Items
    int Count() const;
    QString Item(int i) const; // raises "List index out of bounds (%d)"
    void SetItem(int i, const QString& text);
    QStringList Items() const;
    platform::TextRows Rows() const; // the items as kept: no string per item
    void SetItems(const QStringList& lines);
    void SetItems(platform::TextRows rows); // the same, taking rows as they are
    int Add(const QString& text);           // index of the new item
    void Insert(int i, const QString& text);
    void Delete(int i); // outside the list: nothing
    void Clear();
    void Move(int from, int to); // to = -1: last

    bool Sorted() const { return sorted_; }
    void SetSorted(bool on);

    // Focus item and selection. With MultiSelect off the focus item is the
    // selected item: ItemIndex is -1 while none is selected, and setting it
    // selects that item alone (-1 selects none).
    int ItemIndex() const;
    void SetItemIndex(int i);
    bool Selected(int i) const;
    void SetSelected(int i, bool on);
    int SelCount() const;

    int TopIndex() const;
    void SetTopIndex(int i);
    int ItemAtPos(QPoint pos, bool existing) const;
    // Where item i stands, in the list's client (viewport) coordinates;
    // an empty rectangle for an item outside the list.
    QRect ItemRect(int i) const;

    // Properties
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor c);
    bool MultiSelect() const;
    void SetMultiSelect(bool on);
    bool AutoDrag() const { return autoDrag_; }
    void SetAutoDrag(bool on) { autoDrag_ = on; }

    void SetPopupMenu(QMenu* menu) { popup_ = menu; }
    QMenu* PopupMenu() const { return popup_; }

    // True while an automatic drag runs (between the threshold and the drop).
    bool Dragging() const { return dragging_; }

    // The state OnDragOver reports.
    enum DragState { DragEnter = 0, DragLeave = 1, DragMove = 2 };

signals:
    void OnClick();
    void OnDblClick();
    void OnKeyDown(int& key, Qt::KeyboardModifiers shift);
    void OnDragOver(QObject* source, int x, int y, int state, bool& accept);
    void OnDragDrop(QObject* source, int x, int y);
    void OnMouseMove(Qt::KeyboardModifiers shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The texts live in one model of plain strings, one uniform row each.
    int count() const;
    int currentRow() const { return currentIndex().row(); } // -1: none
    QModelIndex Index(int row) const;
    int SortedPlace(const QString& text) const;
    int RowHeightAndTop(int* firstTop) const;
    int VisibleRows() const;
    int RowAt(QPoint pos) const; // nearest row, -1 in an empty list
    void SetCurrent(int row);    // focus only, selection untouched
    void SelectOnly(int row);
    void SelectRange(int from, int to, bool keepOthers);
    void PressSelect(int row, Qt::KeyboardModifiers mods);
    bool Navigate(QKeyEvent* e);
    void EnsureCurrent();
    void SendPendingResize() const;
    void PrepareLayout() const;
    // A list that is not shown keeps the top index it is asked for and takes
    // it when shown: a long list is laid out once then, not at every change
    // made while it is out of sight (a routed click adds to lists on other
    // pages). The estimate uses the uniform row height.
    bool ViewDeferred() const { return !isVisible(); }
    int EstimatedVisibleRows() const;
    int EstimatedMaxTop() const { return std::max(0, count() - EstimatedVisibleRows()); }
    void ApplyColors();
    template <class F>
    void UserAction(F&& change, bool alwaysClick);

    void Arm(QPoint pos, bool clicked);
    void StartDrag();
    void UpdateDrag(QPoint globalPos);
    void FinishDrag(QPoint globalPos, bool cancelled);
    void PlainClickAt(QPoint pos, bool alwaysClick);
    TListBox* ListAt(QPoint globalPos) const;

    TListBoxItems* items_;
    TColor color_;
    TColor fontColor_;
    bool sorted_ = false;
    bool autoDrag_ = false;
    QMenu* popup_ = nullptr;
    QCollator collator_;
    // Kept while hidden, taken when shown (-1: none): a top index, and an
    // item to bring into view after it.
    int pendingTop_ = -1;
    int pendingItem_ = -1;
    QPersistentModelIndex anchor_;
    bool changed_ = false; // selection or focus changed since the user action began

    // Automatic drag
    bool armed_ = false;        // left button down, drag not yet started
    bool pressClicked_ = false; // the press that armed it raised OnClick already
    bool dragging_ = false;
    QPoint pressPos_;
    QPointer<TListBox> dragTarget_;
    bool dragAccept_ = false;
    QPoint lastDragPos_; // global
};
