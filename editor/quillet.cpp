/*
 * Builds the program object, starts it and finds its windows by name. The constructor gives every
 * slot the application and this object, then files each slot in a map under a text name. Start
 * loads the title window, while the lookups go through the map to the two functions stored for
 * each slot, one that loads and one that only looks.
 */
#include "editor/quillet.h"

#include "editor/window/about_window.h"
#include "editor/window/common_window.h"
#include "editor/dialogs/tag_insert.h"
#include "editor/dialogs/image_dialog.h"
#include "editor/dialogs/link_dialog.h"
#include "editor/dialogs/new_document.h"
#include "editor/dialogs/table_dialog.h"
#include "editor/dialogs/object_dialog.h"
#include "editor/dialogs/applet_dialog.h"
#include "editor/dialogs/frameset_dialog.h"
#include "editor/dialogs/multicol_dialog.h"
#include "editor/dialogs/spacer_dialog.h"
#include "editor/dialogs/form_dialog.h"
#include "editor/dialogs/form_input.h"
#include "editor/dialogs/font_dialog.h"
#include "editor/dialogs/marquee_dialog.h"
#include "editor/dialogs/area_dialog.h"
#include "editor/window/find_window.h"
#include "editor/window/main_window.h"
#include "editor/preferences/macro_dialog.h"
#include "editor/preferences/options_dialog.h"
#include "editor/window/title_window.h"
#include "platform/runtime/file_io.h"

namespace quillet {

Quillet::Quillet(forms::Application& app)
    : app(app), QL_Title(app, *this), main(app, *this), Common(app, *this), About(app, *this), frmFind(app, *this),
      TagInsert(app, *this), ImageSel(app, *this), URLLink(app, *this), frmTable(app, *this), NewHTML(app, *this),
      frmObject(app, *this), frmApplet(app, *this), frmFrame(app, *this), frmMulticol(app, *this), frmSpace(app, *this),
      frmOptions(app, *this), frmMacro(app, *this), frmInput(app, *this), frmForm(app, *this),
      frmFont(app, *this), frmMarquee(app, *this), frmArea(app, *this) {
    // Registering stores functions that refer to the slot and calls neither, so no window is
    // loaded by it. A new window needs a line here besides its slot, or lookups by name will not
    // find it. Registering a name twice would replace the first entry.
    registerWindow("QL_Title", QL_Title);
    registerWindow("main", main);
    registerWindow("Common", Common);
    registerWindow("About", About);
    registerWindow("frmFind", frmFind);
    registerWindow("TagInsert", TagInsert);
    registerWindow("ImageSel", ImageSel);
    registerWindow("URLLink", URLLink);
    registerWindow("frmTable", frmTable);
    registerWindow("NewHTML", NewHTML);
    registerWindow("frmObject", frmObject);
    registerWindow("frmApplet", frmApplet);
    registerWindow("frmFrame", frmFrame);
    registerWindow("frmMulticol", frmMulticol);
    registerWindow("frmSpace", frmSpace);
    registerWindow("frmOptions", frmOptions);
    registerWindow("frmMacro", frmMacro);
    registerWindow("frmInput", frmInput);
    registerWindow("frmForm", frmForm);
    registerWindow("frmFont", frmFont);
    registerWindow("frmMarquee", frmMarquee);
    registerWindow("frmArea", frmArea);
}

// Defined here because the header only declares the window classes, while the includes above
// supply the full types for destroying the slots.
Quillet::~Quillet() = default;

void Quillet::Start() {
    // A save past the file size limit must fail as any other failed save does,
    // leaving the unsaved text in the window.
    runtime::FailWritesPastTheFileSizeLimit();
    QL_Title.get();
}

bool Quillet::hasWindow(std::string_view name) const { return windows_.find(name) != windows_.end(); }

// Names must match exactly, including case: "main" is found, "Main" gives null. Asking for a known
// window loads it, so use loadedWindow just to look.
forms::Form* Quillet::window(std::string_view name) {
    auto found = windows_.find(name);
    return found == windows_.end() ? nullptr : &found->second.load();
}

// Null means either an unknown name or a window not loaded; hasWindow tells the two apart.
forms::Form* Quillet::loadedWindow(std::string_view name) const {
    auto found = windows_.find(name);
    return found == windows_.end() ? nullptr : found->second.loaded();
}

}  // namespace quillet
