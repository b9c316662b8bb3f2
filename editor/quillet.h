// The Quillet program object: its one instance of every window, reached by
// name (`ql.main->Document`), and the program-wide variables of the two code
// modules, EditRoutines and FileRoutines.
//
// Every window and routine is handed this object; windows never call each
// other's procedures, they meet through controls, these variables and the
// shared routines.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "editor/document/text_search.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace quillet {

class TitleWindow;
class MainWindow;
class CommonWindow;
class AboutWindow;
class FindWindow;
class TagInsertDialog;
class ImageDialog;
class LinkDialog;
class TableDialog;
class NewDocumentDialog;
class ObjectDialog;
class AppletDialog;
class FramesetDialog;
class MulticolDialog;
class SpacerDialog;
class OptionsDialog;
class MacroDialog;
class FormInputDialog;
class FormDialog;
class FontDialog;
class MarqueeDialog;
class AreaDialog;

// The state of a dialog that edits an existing tag instead of inserting one.
struct TagEditState {
    std::int16_t EditMode = 0;  // 1 while a dialog edits the tag selected by Edit Current Tag
    // The selection before Edit Current Tag, put back by Cancel. Held in 32
    // bits: a 16-bit copy would send Cancel to the wrong place in a document
    // over 32 KB.
    std::int32_t EditSelStart = 0;
    std::int32_t EditSelLength = 0;
    std::string ExtraAttributes;  // attribute text of the edited tag its dialog has no field for
};

// What else of the edited tag the rebuilt one keeps, beside ExtraAttributes.
struct EditedTagKeeps {
    // The attributes of an edited table's caption tag that no field takes,
    // each with its leading blank, for the rebuilt caption tag.
    std::string CaptionAttributes;
    // The text between an edited table's or list's tag and the caption or
    // list header rebuilt with it (a line break, an indent), put back between
    // the rebuilt ones.
    std::string InnerTagLead;
    // The edited tag closed itself ("<br/>"), and so does the rebuilt one.
    bool ClosesItself = false;
    // The attributes of the edited tag written with an empty value that a
    // field took (alt=""): each goes back as written while its field is still
    // empty at OK and the rebuilt tag has no attribute of that name.
    struct EmptyValue {
        std::string window;
        std::string field;
        std::string name;     // as the tag writes it, without the "="
        std::string written;  // name, "=" and the value, quotes and all
    };
    std::vector<EmptyValue> EmptyValues;
    // The end tag of the element rebuilt with the edited tag (a link's, a
    // caption's, a list header's), as the page writes it ("</A" CR LF ">").
    std::string EndTag;
};

// The main section of the profile, held for the life of the program. The font
// name and size go straight to the document box instead.
struct EditorSettings {
    std::int16_t NetscapeEnabled = 0;
    std::int16_t IEEnabled = 0;
    std::int16_t ConfirmDelete = 0;
    std::int16_t ConfirmUnknown = 0;
    std::string BrowserPath;
    std::string SaveDir;  // the default folder: where Open starts
    std::string EmailAddress;
    std::string ToolCodes;  // the toolbar's layout, two-digit tool codes run together
};

inline constexpr int kMacroCount = 5;

class Quillet {
public:
    explicit Quillet(forms::Application& app);
    Quillet(const Quillet&) = delete;
    Quillet& operator=(const Quillet&) = delete;
    ~Quillet();

    forms::Application& app;

    // Starts the program: the title window is the first form, and its Load
    // brings up the rest behind it.
    void Start();

    // ---- EditRoutines' variables ------------------------------------------
    std::int16_t FileSaved = 1;  // 1: no unsaved changes
    std::string NewLine;         // CR LF, set by main's Load
    std::string Quote;           // the double quote, set by main's Load
    std::array<std::string, kMacroCount> MacroStart;
    std::array<std::string, kMacroCount> MacroEnd;
    // The texts of the last insertion outside edit mode, for Redo Last Insert.
    std::string LastStartTag;
    std::string LastEndTag;
    TagEditState TagEdit;
    EditedTagKeeps TagKeeps;
    EditorSettings Settings;
    std::string DialogDir;    // folder of the current document, no closing "/"
    std::string CurrentFile;  // full path; empty until opened or saved under a name
    std::string DocBackground;  // "Standard", or the RRGGBB the new document's body was given
    // Where an open dialog hands its result: "main", "NewHTML", "main.Document",
    // "URLLink.txtLinkText".
    std::string ReturnTarget;
    std::int16_t ToolbarOffset = 0;  // twips, 0 or negative: how far the strip is scrolled left
    std::int16_t ToolbarExtent = 0;  // twips: width of the strip as last laid out
    // Find's text, direction, Match Case and where the last search left off.
    FindState Search;

    // ---- the windows ---------------------------------------------------------
    forms::FormSlot<TitleWindow> QL_Title;
    forms::FormSlot<MainWindow> main;
    forms::FormSlot<CommonWindow> Common;
    forms::FormSlot<AboutWindow> About;
    forms::FormSlot<FindWindow> frmFind;
    forms::FormSlot<TagInsertDialog> TagInsert;
    forms::FormSlot<ImageDialog> ImageSel;
    forms::FormSlot<LinkDialog> URLLink;
    forms::FormSlot<TableDialog> frmTable;
    forms::FormSlot<NewDocumentDialog> NewHTML;
    forms::FormSlot<ObjectDialog> frmObject;
    forms::FormSlot<AppletDialog> frmApplet;
    forms::FormSlot<FramesetDialog> frmFrame;
    forms::FormSlot<MulticolDialog> frmMulticol;
    forms::FormSlot<SpacerDialog> frmSpace;
    forms::FormSlot<OptionsDialog> frmOptions;
    forms::FormSlot<MacroDialog> frmMacro;
    forms::FormSlot<FormInputDialog> frmInput;
    forms::FormSlot<FormDialog> frmForm;
    forms::FormSlot<FontDialog> frmFont;
    forms::FormSlot<MarqueeDialog> frmMarquee;
    forms::FormSlot<AreaDialog> frmArea;
    // Each window has its slot here and is registered by its design name in
    // the constructor, which is how the menu commands find it.

    // ---- windows by name -------------------------------------------------------
    // The command table names the window each command opens; a window that
    // is not registered leaves its command doing nothing.
    bool hasWindow(std::string_view name) const;
    // Loads the named window (its Load runs on first use); null when unknown.
    forms::Form* window(std::string_view name);
    // The named window if it is loaded, without loading it.
    forms::Form* loadedWindow(std::string_view name) const;
    // Registers a window slot under its design name.
    template <class T>
    void registerWindow(std::string name, forms::FormSlot<T>& slot) {
        windows_[std::move(name)] = {[&slot]() -> forms::Form& { return slot.get(); },
                                     [&slot]() -> forms::Form* { return slot.loaded(); }};
    }

private:
    struct WindowEntry {
        std::function<forms::Form&()> load;
        std::function<forms::Form*()> loaded;
    };
    std::map<std::string, WindowEntry, std::less<>> windows_;
};

}  // namespace quillet
