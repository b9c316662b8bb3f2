// Drive and folder lists, and the folder label that shows a shortened path.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class Label;
class DirListBox;

// On this host the drive list holds the one drive "/".
class DriveListBox : public Control {
public:
    struct Design {
        FORMS_COMMON_DESIGN(vbWindowText, vbWindowBackground, true);
    };
    DriveListBox(Container& parent, std::string name, Design design, int index = -1);
    DriveListBox(Container& parent, std::string name);

    const std::string& Drive() const { return drive_; }
    // A drive is the first character of a path; "/" is the only one. Raises
    // Change when it changes, moves a linked folder list; fails for others.
    bool Drive(std::string_view v);
    int ListCount() const { return 1; }
    std::optional<std::string> List(int index) const;
    int ListIndex() const { return 0; }
    // The folder list that follows this box's drive.
    void linkFolderList(DirListBox* list) { linked_ = list; }
    bool focusable() const override { return true; }

    Event<> Change;

private:
    std::string drive_ = "/";
    DirListBox* linked_ = nullptr;
};

// The folders of a path: its ancestors and its subfolders.
//
// Indexes as the run time numbers them: List(-1) is the path itself, -2 its
// parent and so on up to the root; 0..ListCount-1 are the subfolders (sorted by
// name). ListIndex -1 is the path itself.
class DirListBox : public Control {
public:
    struct Design {
        std::string path = {};  // empty: the process's current folder
        FORMS_COMMON_DESIGN(vbWindowText, vbWindowBackground, true);
    };
    DirListBox(Container& parent, std::string name, Design design, int index = -1);
    DirListBox(Container& parent, std::string name);

    const std::string& Path() const { return path_; }
    // Moves to an existing folder: re-reads the list, ListIndex -1, raises
    // Change when the path changed. Fails (and changes nothing) for a path that
    // is no folder.
    bool Path(std::string_view v);
    // Re-reads the subfolders of the current path.
    void Refresh();
    int ListCount() const { return static_cast<int>(subfolders_.size()); }
    std::optional<std::string> List(int index) const;
    int ListIndex() const { return listIndex_; }
    // Highlights an entry (no change of Path); raises Click when it changes.
    bool ListIndex(int index);
    // The number of ancestor entries shown above the subfolders (root..path).
    int ancestorCount() const { return static_cast<int>(ancestors_.size()); }
    // Double-click or Enter: the highlighted entry becomes Path.
    bool openSelected();
    // Keeps a label's caption showing the current path, shortened with "..."
    // when it is wider than the label.
    void setFolderLabel(Label* label);
    Label* folderLabel() const { return folderLabel_; }
    bool focusable() const override { return true; }

    Event<> Change;

private:
    void read();
    void updateLabel();
    std::string path_;
    std::vector<std::string> ancestors_;   // root first, ending with path_
    std::vector<std::string> subfolders_;  // full paths
    int listIndex_ = -1;
    Label* folderLabel_ = nullptr;
};

// Shortens a path to fit `fits`: the first folder stays, folders after it are
// replaced by "..." one at a time from the left, and at last only the name is
// left. ("/home/ann/projects/site" -> "/home/.../site").
std::string shortenPath(const std::string& path, const std::function<bool(const std::string&)>& fits);

}  // namespace forms
