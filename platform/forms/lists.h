// List boxes and combo boxes.
#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/edit_control.h"

namespace forms {

// A list's items in order. A deque, since lists kept as records (the undo
// store's) drop their oldest entry from the front on every key once full;
// it compares with and turns into a vector of strings.
class ItemList {
public:
    using const_iterator = std::deque<std::string>::const_iterator;
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const std::string& operator[](std::size_t i) const { return items_[i]; }
    const std::string& at(std::size_t i) const { return items_.at(i); }
    const std::string& front() const { return items_.front(); }
    const std::string& back() const { return items_.back(); }
    operator std::vector<std::string>() const { return {items_.begin(), items_.end()}; }
    friend bool operator==(const ItemList& list, const std::vector<std::string>& items) {
        return std::equal(list.begin(), list.end(), items.begin(), items.end());
    }

private:
    friend class ListItems;
    std::deque<std::string> items_;
};

// The items of a list or combo box with the number each carries (ItemData):
// the accessors both kinds share. An item is any string (CR LF included); ""
// is a real item. Inserting, removing and clearing leave the peer to the
// control, which tells it once its own selection is up to date.
class ListItems {
public:
    explicit ListItems(Control& owner) : owner_(owner) {}
    int count() const { return static_cast<int>(items_.size()); }
    bool has(int i) const { return i >= 0 && i < count(); }
    const std::string& at(int i) const { return items_[static_cast<std::size_t>(i)]; }
    const ItemList& all() const { return items_; }

    // Nothing for an index outside the list.
    std::optional<std::string> get(int i) const;
    // Replaces an item and shows it; fails outside the list.
    bool set(int i, std::string item);
    // 0 outside the list.
    long data(int i) const;
    bool setData(int i, long data);

    // At `index`, else in sorted order or at the end; nothing for an `index`
    // outside 0..count. Gives the item's place.
    std::optional<int> insert(std::string item, std::optional<int> index, bool sorted);
    void erase(int i);
    void clear();

private:
    Control& owner_;
    ItemList items_;
    std::deque<long> data_;
};

class ListBox : public Control {
public:
    struct Design {
        std::vector<std::string> list = {};
        bool sorted = false;
        int multiSelect = 0;  // 0 none, 1 simple, 2 extended
        FORMS_COMMON_DESIGN(vbWindowText, vbWindowBackground, true);
    };
    ListBox(Container& parent, std::string name, Design design, int index = -1);
    ListBox(Container& parent, std::string name);

    // Appends (a sorted list puts it in order) or inserts at `index`; fails when
    // `index` lies outside 0..ListCount.
    bool AddItem(std::string item, std::optional<int> index = std::nullopt);
    bool RemoveItem(int index);
    void Clear();
    // Nothing for an index outside the list.
    std::optional<std::string> List(int index) const { return items_.get(index); }
    bool List(int index, std::string item) { return items_.set(index, std::move(item)); }
    int ListCount() const { return items_.count(); }
    const ItemList& items() const { return items_.all(); }
    int ListIndex() const { return listIndex_; }
    // -1 clears the selection. Raises Click when it changes; an index outside
    // -1..ListCount-1 fails and changes nothing.
    bool ListIndex(int index);
    bool Selected(int index) const;
    bool Selected(int index, bool selected);
    int SelCount() const;
    int MultiSelect() const { return multiSelect_; }
    bool Sorted() const { return sorted_; }
    int TopIndex() const { return topIndex_; }
    bool TopIndex(int index);
    long ItemData(int index) const { return items_.data(index); }
    bool ItemData(int index, long data) { return items_.setData(index, data); }
    int NewIndex() const { return newIndex_; }
    bool focusable() const override { return true; }

private:
    ListItems items_{*this};
    std::deque<bool> selected_;
    int listIndex_ = -1;
    int topIndex_ = 0;
    int newIndex_ = -1;
    bool sorted_;
    int multiSelect_;
};

enum class ComboStyle : int { DropDownCombo = 0, Simple = 1, DropDownList = 2 };

class ComboBox : public EditControl {
public:
    struct Design {
        ComboStyle style = ComboStyle::DropDownCombo;
        std::vector<std::string> list = {};
        bool sorted = false;
        std::string text = {};
        int maxLength = 0;
        FORMS_COMMON_DESIGN(vbWindowText, vbWindowBackground, true);
    };
    ComboBox(Container& parent, std::string name, Design design, int index = -1);
    ComboBox(Container& parent, std::string name);

    ComboStyle Style() const { return style_; }
    bool Sorted() const { return sorted_; }
    bool AddItem(std::string item, std::optional<int> index = std::nullopt);
    bool RemoveItem(int index);
    void Clear();
    std::optional<std::string> List(int index) const { return items_.get(index); }
    bool List(int index, std::string item) { return items_.set(index, std::move(item)); }
    int ListCount() const { return items_.count(); }
    const ItemList& items() const { return items_.all(); }
    int ListIndex() const { return listIndex_; }
    // Selects an item (its text becomes Text) and raises Click when it changes;
    // -1 deselects; outside -1..ListCount-1 fails and changes nothing.
    bool ListIndex(int index);
    int NewIndex() const { return newIndex_; }
    long ItemData(int index) const { return items_.data(index); }
    bool ItemData(int index, long data) { return items_.setData(index, data); }

    // An editable combo takes any text and raises Change; a drop-down list
    // selects the equal item and raises Click, or fails.
    void Text(std::string_view v) override;
    bool setText(std::string_view v);
    using EditControl::Text;

private:
    void textChanged() override;
    ListItems items_{*this};
    int listIndex_ = -1;
    int newIndex_ = -1;
    ComboStyle style_;
    bool sorted_;
    bool selecting_ = false;
};

// Where a sorted list puts a new item: after every item that does not sort
// after it, comparing without regard to ASCII case.
int sortedInsertPlace(const ItemList& items, const std::string& item);

}  // namespace forms
