/*
 * Sets up the folder chooser and its MakeDir button. The constructor links drive list, folder list
 * and label, and BitBtn3Click asks for a name, makes the folder and moves the list to it.
 */
#include "setup/default_dir.h"

#include <memory>

#include "setup/disk.h"
#include "setup/distribution.h"
#include "setup/get_string_form.h"

namespace setup {

TDefaultDir::TDefaultDir(SetupProgram& program)
    : forms::Form(program.app, "DefaultDir",
                  {.caption = "Default Directories", .clientWidth = 305, .clientHeight = 168,
                   .borderStyle = forms::BorderStyle::FixedDialog, .minButton = false, .maxButton = false,
                   .centerOnScreen = true, .font = forms::Font{.name = "System", .size = 9.75}}),
      program(program) {
    // Tab order is set here because it differs from the order in which the buttons are declared.
    DirectoryListBox1.TabIndex(0);
    DriveComboBox1.TabIndex(1);
    BitBtn1.TabIndex(2);
    BitBtn2.TabIndex(3);
    BitBtn3.TabIndex(4);

    DirectoryListBox1.setFolderLabel(&Label1);
    DriveComboBox1.linkFolderList(&DirectoryListBox1);
    BitBtn3.Click = [this] { BitBtn3Click(); };
}

void TDefaultDir::BitBtn3Click() {
    const auto prompt = std::make_unique<TGetStringForm>(program);
    prompt->Caption(Label1.Caption());
    if (prompt->ShowModal() != forms::mrOK) return;
    // The text is appended to the selected folder: "/opt" and "a/b" give "/opt/a/b", and both
    // levels are made.
    const std::string newDir = WithClosingSlash(DirectoryListBox1.Path()) + prompt->Edit1.Text();
    if (!IsFolder(newDir)) MakeFolders(newDir);
    // MakeFolders returns no result, so a second look decides; a folder that already existed is
    // simply selected.
    if (IsFolder(newDir)) {
        DirectoryListBox1.Path(newDir);
    } else {
        program.messages.Error("Unexpected error.");
    }
}

}  // namespace setup
