/*
 * Keeps the items of list and combo boxes together with their numbers and the current selection.
 * ListItems holds texts and numbers in two parallel deques; each control calls it first, then
 * shifts its own indexes and tells the peer. A list box also keeps one selected flag for each
 * item, while a combo box ties the chosen item to its edit text. Changes of selection by code run
 * through ListIndex, which stores the index, notifies and then raises Click.
 */
#include "platform/forms/lists.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/runtime/text.h"

namespace forms {

namespace {

// Bytes are compared as unsigned, so those above 127 sort after ASCII whether or not char is
// signed. When one string is the start of the other, the shorter sorts first: "ab" before "abc".
int compareNoCase(const std::string& a, const std::string& b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto ca = static_cast<unsigned char>(runtime::AsciiLower(a[i]));
        auto cb = static_cast<unsigned char>(runtime::AsciiLower(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

// The binary search relies on the items already being in this order. Adding "b" to "a", "B", "c"
// gives 2, behind its equal.
int sortedInsertPlace(const ItemList& items, const std::string& item) {
    auto it = std::upper_bound(items.begin(), items.end(), item,
                               [](const std::string& a, const std::string& b) { return compareNoCase(a, b) < 0; });
    return static_cast<int>(it - items.begin());
}

// ---- ListItems ----------------------------------------------------------------------------------

std::optional<std::string> ListItems::get(int i) const {
    if (!has(i)) return std::nullopt;
    return at(i);
}

// The peer protocol has no call for replacing an item, so the peer hears of a removal and an
// insertion at the same place. The text is stored first, so the peer can read the new one; the
// item's number stays.
bool ListItems::set(int i, std::string item) {
    if (!has(i)) return false;
    items_.items_[static_cast<std::size_t>(i)] = std::move(item);
    if (Peer* peer = owner_.peer()) {
        peer->listRemoved(i);
        peer->listInserted(i);
    }
    return true;
}

long ListItems::data(int i) const { return has(i) ? data_[static_cast<std::size_t>(i)] : 0; }

bool ListItems::setData(int i, long data) {
    if (!has(i)) return false;
    data_[static_cast<std::size_t>(i)] = data;
    return true;
}

// An explicit index wins over sorting. The place is worked out before the item is moved from, and
// the number 0 goes in at the same place to keep both deques in step.
std::optional<int> ListItems::insert(std::string item, std::optional<int> index, bool sorted) {
    if (index && (*index < 0 || *index > count())) return std::nullopt;
    const int place = index ? *index : (sorted ? sortedInsertPlace(items_, item) : count());
    items_.items_.insert(items_.items_.begin() + place, std::move(item));
    data_.insert(data_.begin() + place, 0);
    return place;
}

// Does no range check: the caller must have tested the index with has().
void ListItems::erase(int i) {
    items_.items_.erase(items_.items_.begin() + i);
    data_.erase(data_.begin() + i);
}

void ListItems::clear() {
    items_.items_.clear();
    data_.clear();
}

// ---- ListBox ------------------------------------------------------------------------------------

ListBox::ListBox(Container& parent, std::string name) : ListBox(parent, std::move(name), Design{}) {}
ListBox::ListBox(Container& parent, std::string name, Design d, int index)
    : Control(parent, std::move(name), commonOf(d), ControlKind::ListBox, index),
      sorted_(d.sorted),
      multiSelect_(d.multiSelect) {
    // Going through AddItem sorts the design's items where asked and gives each its selected flag.
    for (auto& item : d.list) AddItem(std::move(item));
}

bool ListBox::AddItem(std::string item, std::optional<int> index) {
    const std::optional<int> place = items_.insert(std::move(item), index, sorted_);
    if (!place) return false;
    const int at = *place;
    selected_.insert(selected_.begin() + at, false);
    newIndex_ = at;
    // Keeps the same item current: with index 2 current, an insertion at 2 makes it 3.
    if (listIndex_ >= at) ++listIndex_;
    // Unlike the current index, the top index stays when the insertion is exactly there, so the
    // new item becomes the top one.
    if (topIndex_ > at) ++topIndex_;
    if (peer()) peer()->listInserted(at);
    return true;
}

bool ListBox::RemoveItem(int index) {
    if (!items_.has(index)) return false;
    items_.erase(index);
    selected_.erase(selected_.begin() + index);
    // Removing the current item leaves none current, and no Click is raised for it.
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    if (topIndex_ > index) --topIndex_;
    if (peer()) peer()->listRemoved(index);
    return true;
}

void ListBox::Clear() {
    items_.clear();
    selected_.clear();
    listIndex_ = -1;
    topIndex_ = 0;
    if (peer()) peer()->listCleared();
}

bool ListBox::ListIndex(int index) {
    if (index < -1 || index >= ListCount()) return false;
    if (index == listIndex_) return true;
    listIndex_ = index;
    // With single selection the flags mirror the current index; with multiple selection they are
    // independent of it and stay as they are.
    if (multiSelect_ == 0) {
        std::fill(selected_.begin(), selected_.end(), false);
        if (index >= 0) selected_[static_cast<std::size_t>(index)] = true;
    }
    notify(Property::ListIndex);
    app().raise(Click);
    return true;
}

bool ListBox::Selected(int index) const {
    if (index < 0 || index >= ListCount()) return false;
    return selected_[static_cast<std::size_t>(index)];
}

bool ListBox::Selected(int index, bool selected) {
    if (index < 0 || index >= ListCount()) return false;
    // With single selection the request becomes a change of ListIndex. Deselecting an item that is
    // not current already holds, so it succeeds without an event.
    if (multiSelect_ == 0) {
        if (selected) return ListIndex(index);
        if (listIndex_ == index) return ListIndex(-1);
        return true;
    }
    auto i = static_cast<std::size_t>(index);
    if (selected_[i] == selected) return true;
    selected_[i] = selected;
    notify(Property::Selected);
    app().raise(Click);
    return true;
}

int ListBox::SelCount() const { return static_cast<int>(std::count(selected_.begin(), selected_.end(), true)); }

bool ListBox::TopIndex(int index) {
    // The max lets 0 pass on an empty list, where it is the resting value.
    if (index < 0 || index >= std::max(1, ListCount())) return false;
    if (index == topIndex_) return true;
    topIndex_ = index;
    notify(Property::TopIndex);
    return true;
}

// ---- ComboBox ------------------------------------------------------------------------------------

ComboBox::ComboBox(Container& parent, std::string name) : ComboBox(parent, std::move(name), Design{}) {}
// A drop-down list ignores the design's text, since its text comes only from a chosen item.
ComboBox::ComboBox(Container& parent, std::string name, Design d, int index)
    : EditControl(parent, std::move(name), commonOf(d), ControlKind::ComboBox, index,
                  d.style == ComboStyle::DropDownList ? std::string() : std::move(d.text), d.maxLength, false),
      style_(d.style),
      sorted_(d.sorted) {
    for (auto& item : d.list) AddItem(std::move(item));
}

bool ComboBox::AddItem(std::string item, std::optional<int> index) {
    const std::optional<int> place = items_.insert(std::move(item), index, sorted_);
    if (!place) return false;
    const int at = *place;
    newIndex_ = at;
    if (listIndex_ >= at) ++listIndex_;
    if (peer()) peer()->listInserted(at);
    return true;
}

bool ComboBox::RemoveItem(int index) {
    if (!items_.has(index)) return false;
    items_.erase(index);
    if (peer()) peer()->listRemoved(index);
    if (listIndex_ == index) {
        listIndex_ = -1;
        notify(Property::ListIndex);
        // Editable styles keep their text when the chosen item goes; a drop-down list may not show
        // text that belongs to no item, so it is emptied.
        if (style_ == ComboStyle::DropDownList) {
            selecting_ = true;
            replaceQuietly(0, length(), "");
            selecting_ = false;
        }
    } else if (listIndex_ > index) {
        --listIndex_;
    }
    return true;
}

// Empties the edit text in every style, unlike RemoveItem.
void ComboBox::Clear() {
    items_.clear();
    listIndex_ = -1;
    if (peer()) peer()->listCleared();
    selecting_ = true;
    replaceQuietly(0, length(), "");
    selecting_ = false;
}

bool ComboBox::ListIndex(int index) {
    if (index < -1 || index >= ListCount()) return false;
    if (index == listIndex_) return true;
    listIndex_ = index;
    // Choosing an item shows its text in the edit part; that is no Change.
    selecting_ = true;
    replaceQuietly(0, length(), index >= 0 ? std::string_view(items_.at(index)) : std::string_view());
    selecting_ = false;
    notify(Property::ListIndex);
    app().raise(Click);
    return true;
}

// Drops the result; a caller that must know whether a drop-down list had the item uses setText.
void ComboBox::Text(std::string_view v) { setText(v); }

bool ComboBox::setText(std::string_view v) {
    if (style_ != ComboStyle::DropDownList) {
        EditControl::Text(v);
        return true;
    }
    const auto& all = items_.all();
    // The match is exact, case included, and the first of equal items wins. Finding the item
    // already chosen succeeds without a Click.
    auto it = std::find(all.begin(), all.end(), v);
    if (it == all.end()) return false;
    return ListIndex(static_cast<int>(it - all.begin()));
}

void ComboBox::textChanged() {
    // Text typed or set in the edit part no longer names the chosen item.
    if (selecting_ || listIndex_ < 0) return;
    // With "Red" chosen, editing the text to "Re" sets the index to -1 and notifies, but raises no
    // Click.
    if (Text() == items_.at(listIndex_)) return;
    listIndex_ = -1;
    notify(Property::ListIndex);
}

}  // namespace forms
