/*
 * Turns list box calls into operations on the ListStore held by the attached widget's ListModel.
 * Each call looks the model up first; without a ListView it reports LB_ERR, 0 or an empty text, or
 * does nothing. Calls that change entries write to the store at once and then mark the model
 * changed. The view can lag behind the store, so SetCurSel has it publish before it selects a row.
 */
#include "listbox.h"

#include <climits>
#include <typeinfo>

#include "list_view.h"

namespace {

// Runs for every entry added or read, hence the exact type (ListView is
// final) rather than a qobject_cast.
ListModel* ModelOf(QWidget* widget) {
    // Null is tested first because typeid(*widget) throws std::bad_typeid on a null pointer.
    if (widget == nullptr || typeid(*widget) != typeid(ListView)) return nullptr;
    return &static_cast<ListView*>(widget)->listModel();
}

// Larger values stop at INT_MAX instead of wrapping to a negative number, which callers could take
// for LB_ERR.
int ToInt(std::size_t value) {
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

}  // namespace

ListStore* CListBox::Store() const {
    ListModel* model = ModelOf(widget_);
    return model ? &model->store() : nullptr;
}

int CListBox::AddString(std::string_view text) {
    ListModel* model = ModelOf(widget_);
    if (model == nullptr) return LB_ERR;
    ListStore& store = model->store();
    const std::size_t index =
        model->sorted() ? store.AddSorted(text) : store.InsertAt(store.size(), text);
    model->MarkChanged();
    return ToInt(index);
}

int CListBox::InsertString(int index, std::string_view text) {
    ListModel* model = ModelOf(widget_);
    if (model == nullptr) return LB_ERR;
    ListStore& store = model->store();
    // An index equal to the size is accepted and appends, as -1 does: with 3 entries, -1 to 3 are
    // valid and 4 gives LB_ERR. InsertAt alone would clamp 4 to the end.
    if (index < -1 || (index >= 0 && static_cast<std::size_t>(index) > store.size())) return LB_ERR;
    const std::size_t at = index == -1 ? store.size() : static_cast<std::size_t>(index);
    store.InsertAt(at, text);
    model->MarkChanged();
    return index == -1 ? ToInt(at) : index;
}

int CListBox::DeleteString(int index) {
    ListModel* model = ModelOf(widget_);
    if (model == nullptr || index < 0 || !model->store().Erase(static_cast<std::size_t>(index))) {
        return LB_ERR;
    }
    model->MarkChanged();
    return ToInt(model->store().size());
}

int CListBox::GetCount() const {
    const ListStore* store = Store();
    return store ? ToInt(store->size()) : 0;
}

// An empty view means either an entry without text or no such entry; only the index against
// GetCount tells them apart.
std::string_view CListBox::GetTextView(int index) const {
    const ListStore* store = Store();
    if (store == nullptr || index < 0 || static_cast<std::size_t>(index) >= store->size())
        return {};
    return store->at(static_cast<std::size_t>(index));
}

void CListBox::GetText(int index, std::string& text) const {
    text = GetTextView(index);
}

void CListBox::ResetContent() {
    if (ListModel* model = ModelOf(widget_)) {
        model->store().Clear();
        model->MarkChanged();
    }
}

int CListBox::InitStorage(int items, int) {
    ListStore* store = Store();
    if (store == nullptr || items < 0) return LB_ERR;
    store->Reserve(static_cast<std::size_t>(items));
    // The room comes on top of the entries present: with 100 entries and items 50, the result is
    // 150. No entry changes, so the model is not marked.
    return GetCount() + items;
}

std::size_t CListBox::MemoryUsed() const {
    const ListStore* store = Store();
    return store ? store->MemoryUsed() : 0;
}

void CListBox::SetEntryDescriber(std::function<std::string(std::string_view entry)> describer) {
    // Wrapped as a marker that leaves bold and standsOut at their defaults, so describer and
    // marker share one slot and the later call wins.
    SetEntryMarker([describer = std::move(describer)](std::string_view entry) {
        EntryMarks marks;
        marks.description = describer(entry);
        return marks;
    });
}

void CListBox::SetEntryMarker(std::function<EntryMarks(std::string_view entry)> marker) {
    if (ListModel* model = ModelOf(widget_)) model->SetMarker(std::move(marker));
}

int CListBox::GetCurSel() const {
    auto* view = static_cast<ListView*>(ModelOf(widget_) ? widget_ : nullptr);
    if (view == nullptr) return LB_ERR;
    const QModelIndex current = view->currentIndex();
    // Qt keeps the current index apart from the selection, so a current row counts only while it
    // is selected too.
    const bool selected = current.isValid() && view->selectionModel()->isSelected(current);
    return selected ? current.row() : LB_ERR;
}

int CListBox::SetCurSel(int index) {
    auto* view = static_cast<ListView*>(ModelOf(widget_) ? widget_ : nullptr);
    if (view == nullptr) return LB_ERR;
    view->Publish();  // the entry must be in the view to be selected
    view->SelectRow(index);
    // Clearing with -1 therefore returns LB_ERR although it worked.
    return index >= 0 && index < GetCount() ? index : LB_ERR;
}

int CListBox::FindStringExact(int start, std::string_view text) const {
    const ListStore* store = Store();
    if (store == nullptr) return LB_ERR;
    const ListModel* model = ModelOf(widget_);
    const std::size_t from = start < 0 ? 0 : static_cast<std::size_t>(start) + 1;
    const auto equal = [&](std::size_t i) { return ListStore::Compare(store->at(i), text) == 0; };
    if (model->sorted()) {
        // Sorted without regard to case: the first equal entry is where the
        // ordering puts text. Searching on from start, as a list box does,
        // wraps round to it when it lies before start.
        std::size_t low = 0, high = store->size();
        // Entries before low sort before text, and those from high on do not; the two meet at the
        // first candidate.
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (ListStore::Compare(store->at(middle), text) < 0) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        if (low == store->size() || !equal(low)) return LB_ERR;
        // With equal entries at 4, 5 and 6, start 4 makes from 5 and the walk stops at 5. Start 6
        // makes from 7, the walk ends at 6, still short of from, and the result wraps to 4.
        std::size_t found = low;
        while (found < from && found + 1 < store->size() && equal(found + 1)) ++found;
        return ToInt(found < from ? low : found);
    }
    // Tries every entry once, start itself last: with 5 entries and start 3 the order is 4, 0, 1,
    // 2, 3. An empty store never enters the loop, so the remainder is never taken by zero.
    for (std::size_t n = 0; n < store->size(); ++n) {
        const std::size_t i = (from + n) % store->size();
        if (equal(i)) return ToInt(i);
    }
    return LB_ERR;
}
