// List boxes and combo boxes.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/edit_control.h"

namespace forms {

// The items of a list: strings of any length (CR LF included); "" is a real item.
class ListItems {
public:
    int count() const { return static_cast<int>(items_.size()); }
    const std::string& at(int i) const { return items_[static_cast<std::size_t>(i)]; }
    const std::vector<std::string>& all() const { return items_; }

private:
    friend class ListBox;
    friend class ComboBox;
    friend class DirListBox;
    friend class DriveListBox;
    std::vector<std::string> items_;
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
    std::optional<std::string> List(int index) const;
    bool List(int index, std::string item);
    int ListCount() const { return items_.count(); }
    const std::vector<std::string>& items() const { return items_.all(); }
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
    long ItemData(int index) const;
    bool ItemData(int index, long data);
    int NewIndex() const { return newIndex_; }
    bool focusable() const override { return true; }

private:
    void fixSelectionAfterInsert(int at);
    ListItems items_;
    std::vector<bool> selected_;
    std::vector<long> itemData_;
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
    std::optional<std::string> List(int index) const;
    bool List(int index, std::string item);
    int ListCount() const { return items_.count(); }
    const std::vector<std::string>& items() const { return items_.all(); }
    int ListIndex() const { return listIndex_; }
    // Selects an item (its text becomes Text) and raises Click when it changes;
    // -1 deselects; outside -1..ListCount-1 fails and changes nothing.
    bool ListIndex(int index);
    int NewIndex() const { return newIndex_; }
    long ItemData(int index) const;
    bool ItemData(int index, long data);

    // An editable combo takes any text and raises Change; a drop-down list
    // selects the equal item and raises Click, or fails.
    void Text(std::string_view v) override;
    bool setText(std::string_view v);
    using EditControl::Text;

private:
    void textChanged() override;
    ListItems items_;
    std::vector<long> itemData_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    ComboStyle style_;
    bool sorted_;
    bool selecting_ = false;
};

// Where a sorted list puts a new item: after every item that does not sort
// after it, comparing without regard to ASCII case.
int sortedInsertPlace(const std::vector<std::string>& items, const std::string& item);

}  // namespace forms
