#include "listbox.h"

#include <QListView>
#include <climits>

#include "qt_controls.h"

namespace {

ListModel* ModelOf(QWidget* widget) {
    auto* view = qobject_cast<QListView*>(widget);
    return view ? dynamic_cast<ListModel*>(view->model()) : nullptr;
}

int ToInt(std::size_t value) { return value > INT_MAX ? INT_MAX : static_cast<int>(value); }

}  // namespace

ListStore* CListBox::Store() const {
    ListModel* model = ModelOf(widget_);
    return model ? &model->store() : nullptr;
}

void CListBox::Changed() {
    if (ListModel* model = ModelOf(widget_)) model->MarkChanged();
}

int CListBox::AddString(std::string_view text) {
    ListStore* store = Store();
    if (store == nullptr) return LB_ERR;
    const bool sorted = widget_->property("sorted").toBool();
    const std::size_t index = sorted ? store->AddSorted(text) : store->InsertAt(store->size(), text);
    Changed();
    return ToInt(index);
}

int CListBox::InsertString(int index, std::string_view text) {
    ListStore* store = Store();
    if (store == nullptr) return LB_ERR;
    if (index < -1 || (index >= 0 && static_cast<std::size_t>(index) > store->size())) return LB_ERR;
    const std::size_t at = index == -1 ? store->size() : static_cast<std::size_t>(index);
    store->InsertAt(at, text);
    Changed();
    return index == -1 ? ToInt(at) : index;
}

int CListBox::DeleteString(int index) {
    ListStore* store = Store();
    if (store == nullptr || index < 0 || !store->Erase(static_cast<std::size_t>(index))) {
        return LB_ERR;
    }
    Changed();
    return ToInt(store->size());
}

int CListBox::GetCount() const {
    const ListStore* store = Store();
    return store ? ToInt(store->size()) : 0;
}

std::string_view CListBox::GetTextView(int index) const {
    const ListStore* store = Store();
    if (store == nullptr || index < 0 || static_cast<std::size_t>(index) >= store->size()) return {};
    return store->at(static_cast<std::size_t>(index));
}

void CListBox::GetText(int index, std::string& text) const { text = GetTextView(index); }

void CListBox::ResetContent() {
    if (ListStore* store = Store()) {
        store->Clear();
        Changed();
    }
}

int CListBox::InitStorage(int items, int) {
    ListStore* store = Store();
    if (store == nullptr || items < 0) return LB_ERR;
    store->Reserve(static_cast<std::size_t>(items));
    return GetCount() + items;
}
