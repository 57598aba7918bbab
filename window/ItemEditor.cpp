// The item editor in the bottom bar: open it, build a text with times, dates
// and the clock, write it over the focus item (Rep) or add it (Add), close it.
#include "window/KALDENS.h"

#include "window/Wiring.h"

#include "platform/services/Hints.h"
#include "window/data/ItemText.h"

namespace {
// Pages 0 to 6 are the ones ListForPage has a list for; on pages 7 to 10 it gives nullptr.
bool IsListPage(int page) { return page >= 0 && page <= 6; }
} // namespace

void TMWform::OpenEditor() { new9->setVisible(true); }

void TMWform::AppendToEditor(const QString& piece) {
    // Always one blank before the piece, also in an empty field.
    fix->SetText(fix->Text() + QLatin1Char(' ') + piece);
}

// Replaces whatever the field holds, while the handlers for times, dates and the clock append to
// it.
void TMWform::STATDblClick(QObject*) {
    if (!IsListPage(PageIndex()))
        return;
    PlayConfirmation();
    OpenEditor();
    fix->SetText(STAT->Caption());
    fix->setFocus();
    // With the cursor at the start and nothing selected, typing goes in front of the caption
    // instead of replacing it.
    fix->setCursorPosition(0);
    fix->deselect();
}

void TMWform::TSHOWClick(QObject*) {
    PlayConfirmation();
    AppendToEditor(TSHOW->Text());
}

void TMWform::tolvyDblClick(QObject*) {
    PlayConfirmation();
    OpenEditor();
    AppendToEditor(platform::ShortDate(tolvy->Date(), Dates));
}

// The clock's text goes in only on a list page and while the field is enabled; otherwise the
// editor stays as it was and no sound plays.
void TMWform::newansDblClick(QObject*) {
    if (!IsListPage(PageIndex()) || !fix->isEnabled())
        return;
    OpenEditor();
    PlayConfirmation();
    AppendToEditor(newans->Caption());
}

void TMWform::fixbuttClick(QObject*) {
    PlayConfirmation();
    TListBox* list = ListForPage(PageIndex());
    // The null test comes first because pages 7 to 10 have no list to ask for its index; a
    // negative index means there is no focus item to overwrite.
    if (!list || !data::IsAboveBlank(fix->Text()) || list->ItemIndex() < 0)
        return;
    list->SetItem(list->ItemIndex(), fix->Text());
}

// Needs no focus item, so it also works on an empty list. The field keeps its text, so a second
// click adds the same item again.
void TMWform::addtoClick(QObject*) {
    PlayConfirmation();
    TListBox* list = ListForPage(PageIndex());
    if (!list || !data::IsAboveBlank(fix->Text()))
        return;
    list->Add(fix->Text());
}

void TMWform::fixDblClick(QObject*) {
    fix->SetText(QString());
    STAT->SetCaption(QString());
}

// Only hides the panel: the text stays in the field, and a later date or clock double-click
// appends to it.
void TMWform::utuClick(QObject*) {
    PlayConfirmation();
    new9->setVisible(false);
    if (PageIndex() == 1)
        Listinclude->setFocus();
    else if (PageIndex() == 0)
        Listshow->setFocus();
}

void TMWform::MWpanelMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {
    static const QStringList noEditor = {QStringLiteral("CONFIGURE"), QStringLiteral("HELP"), QStringLiteral("LOG"),
                                         QStringLiteral("SEARCH/EDIT")};
    platform::SetHint(MWpanel,
                      noEditor.contains(CAPSHOW->Caption()) ? QString() : QStringLiteral("CTRL + i  for Item Editor"));
}

void TMWform::fixMouseMove(QObject*, Qt::KeyboardModifiers, int, int) { platform::SetHint(MWpanel, QString()); }

// Runs at creation and again from BuildPages; WiringReaches tells which controls each pass
// connects.
void TMWform::wireItemEditor() {
    using namespace wiring;
    On(this, STAT, &TLabel::OnDblClick, &TMWform::STATDblClick);
    On(this, TSHOW, &TComboBox::OnClick, &TMWform::TSHOWClick);
    On(this, tolvy, &TMonthCalendar::OnDblClick, &TMWform::tolvyDblClick);
    On(this, newans, &TNewPanel::OnDblClick, &TMWform::newansDblClick);
    On(this, fixbutt, &TColorButton::OnClick, &TMWform::fixbuttClick);
    On(this, addto, &TColorButton::OnClick, &TMWform::addtoClick);
    On(this, fix, &TEdit::OnDblClick, &TMWform::fixDblClick);
    On(this, utu, &TColorButton::OnClick, &TMWform::utuClick);
    On(this, MWpanel, &TNewPanel::OnMouseMove, &TMWform::MWpanelMouseMove);
    On(this, fix, &TEdit::OnMouseMove, &TMWform::fixMouseMove);
}
