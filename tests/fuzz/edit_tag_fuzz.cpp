// Edit Current Tag (Ctrl+E) and then OK on random documents, carets and
// settings, through the whole headless program: nothing crashes; OK changes
// nothing before or after the text that Edit Current Tag selected (but for the
// end tag of an edited heading); a dialog that refuses its OK, and Cancel,
// leave the text alone; and one Undo gives back the text byte for byte.
//
// Input: one byte of switches (Netscape, Internet Explorer, ConfirmUnknown,
// the answer to Yes/No questions, a whole-tag selection, a character typed
// first), two bytes of caret, then the document.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/dialogs/tag_insert.h"
#include "editor/window/main_window.h"
#include "editor/quillet.h"
#include "editor/window/title_window.h"
#include "editor/document/undo.h"
#include "platform/forms/driver.h"
#include "platform/forms/forms.h"
#include "platform/runtime/text.h"
#include "platform/services/headless/headless_services.h"
#include "platform/services/headless/unscripted.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

struct DialogButtons {
    std::string_view window, ok, cancel;
};

constexpr DialogButtons kDialogs[] = {
    {"TagInsert", "btnTagOK", "btnTagNO"},       {"frmInput", "btnInputOK", "btnInputNO"},
    {"NewHTML", "btnNewOK", "btnNewNO"},         {"ImageSel", "btnImgOK", "btnImgNO"},
    {"URLLink", "btnLinkOK", "btnLinkNO"},       {"frmTable", "btnTableOK", "btnTableCancel"},
    {"frmFont", "btnFontOK", "btnFontNO"},       {"frmSpace", "btnSpaceOK", "btnSpaceCancel"},
    {"frmMarquee", "btnMarqueeOK", "btnMarqueeNO"}, {"frmApplet", "btnAppletOK", "btnAppletCancel"},
    {"frmArea", "btnAreaOK", "btnAreaNo"},       {"frmMulticol", "btnColOK", "btnColCancel"},
    {"frmFrame", "btnFrameOK", "btnFrameNO"},    {"frmObject", "btnObjectOK", "btnObjectNO"},
    {"frmForm", "btnFormOK", "btnFormNo"},
};

// The profile is read at start-up from a folder of the fuzzer's own.
void UseScratchProfileFolder() {
    static const bool done = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillet-fuzz-XXXXXX").string();
        Check(::mkdtemp(pattern.data()) != nullptr);
        ::setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
        // A box that offers no button of the standing answer takes its safest one.
        platform::headless::SetUnscriptedHandler([](const std::string&) {});
        return true;
    }();
    (void)done;
}

// Outside [start, end) the text after OK is the text before, except that after
// the selection an edited heading may have had one end tag "</H…>" rewritten
// as "</H" and a level.
void CheckOutsideSelection(std::string_view before, std::string_view after, std::size_t start, std::size_t end,
                           bool heading) {
    Check(after.size() >= start && after.substr(0, start) == before.substr(0, start));
    const std::string_view rest = before.substr(end);
    std::size_t common = 0;
    while (common < rest.size() && common < after.size() - start &&
           rest[rest.size() - 1 - common] == after[after.size() - 1 - common]) {
        ++common;
    }
    if (common == rest.size()) return;
    Check(heading);
    const std::string_view oldPart = rest.substr(0, rest.size() - common);
    const std::string_view newPart = after.substr(start, after.size() - common - start);
    const std::size_t endTag = runtime::RFindNoCase(oldPart, "</H");
    Check(endTag != std::string_view::npos && oldPart.find('>', endTag) == std::string_view::npos);
    const std::string expected = std::string(oldPart.substr(0, endTag)) + "</H";
    Check(newPart.size() >= expected.size() + 1);
    const char level = newPart.back();
    Check(level >= '1' && level <= '6');
    Check(newPart.substr(newPart.size() - 1 - expected.size(), expected.size()) == expected);
}

// What is left in the undo store is the typed edit alone, and taking it back
// gives the document as it was loaded.
void CheckTypedEditUndoes(quillet::Quillet& ql, const std::string& document, bool typedFirst) {
    forms::TextBox& Document = ql.main->Document;
    Check(ql.main->lstUndoLastEdit.ListCount() == (typedFirst ? 1 : 0));
    if (!typedFirst) return;
    quillet::Undo(ql);
    Check(Document.Text() == document);
}

struct Program {
    Program() {
        UseScratchProfileFolder();
        fake.commonDialog.CancelFile();
        ql.Start();
        Check(driver.click(ql.QL_Title->btnTitleOpen));
    }
    platform::headless::HeadlessServices fake;
    platform::Services services = fake.Get();
    forms::Application app{services};
    quillet::Quillet ql{app};
    forms::Driver driver{app};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::uint8_t switches = data[0];
    const std::string document(reinterpret_cast<const char*>(data + 3), size - 3);
    const long caret = static_cast<long>((data[1] | (data[2] << 8)) % (document.size() + 1));

    // One program for all inputs, as a user keeps one running; what an OK
    // leaves behind that a later edit reads is put back first.
    static Program program;
    platform::headless::HeadlessServices& fake = program.fake;
    quillet::Quillet& ql = program.ql;
    forms::Driver& driver = program.driver;
    quillet::MainWindow& main = *ql.main;
    forms::TextBox& Document = main.Document;
    fake.messageBox.ClearCalls();
    fake.journal.Clear();
    ql.DocBackground = "Standard";
    ql.DialogDir = "/nonexistent/pages";
    ql.ReturnTarget = "main";

    ql.Settings.NetscapeEnabled = switches & 1;
    ql.Settings.IEEnabled = (switches >> 1) & 1;
    ql.Settings.ConfirmUnknown = (switches >> 2) & 1;
    fake.messageBox.AlwaysAnswer((switches & 8) ? platform::vbYes : platform::vbNo);

    Document.Text(document);
    Check(driver.focus(Document));
    quillet::ClearUndo(ql);
    // An edit typed before: the OK's Undo must leave it to the next Undo.
    const bool typedFirst = (switches & 32) != 0;
    if (typedFirst) {
        Check(driver.select(Document, 0, 0));
        Check(driver.type("x"));
    }
    const std::string before = Document.Text();
    // A tag selected from its "<", as a user selects one to edit it.
    const long at = std::min(caret + (typedFirst ? 1 : 0), static_cast<long>(before.size()));
    const long length = (switches & 16) && at < static_cast<long>(before.size()) ? 2 : 0;
    Check(driver.select(Document, at, length));

    Check(driver.pickMenu(main, "mnuEditTag"));
    Check(ql.TagEdit.EditMode == 0 || ql.TagEdit.EditMode == 1);

    const DialogButtons* open = nullptr;
    for (const DialogButtons& d : kDialogs) {
        forms::Form* dialog = ql.loadedWindow(d.window);
        if (dialog && dialog->Visible()) {
            Check(open == nullptr);
            open = &d;
        }
    }
    if (open == nullptr) {
        // An ending without a dialog: at most the tag stripped of its
        // attributes, which one Undo puts back.
        Check(ql.TagEdit.EditMode == 0 && main.Enabled() && Document.Enabled());
        if (Document.Text() != before) {
            quillet::Undo(ql);
            Check(Document.Text() == before);
        }
        CheckTypedEditUndoes(ql, document, typedFirst);
        return 0;
    }

    Check(ql.TagEdit.EditMode == 1 && !main.Enabled());
    const std::size_t start = static_cast<std::size_t>(Document.SelStart());
    const std::size_t end = start + static_cast<std::size_t>(Document.SelLength());
    Check(end <= before.size());
    const bool heading = open->window == "TagInsert" && ql.TagInsert->txtTagStart.Text() == "<H";
    forms::Form& dialog = *ql.loadedWindow(open->window);
    driver.click(dialog, open->ok);

    if (ql.loadedWindow(open->window) != nullptr) {
        // Refused (a visible field's value) or OK still disabled: Cancel.
        Check(Document.Text() == before);
        Check(driver.click(dialog, open->cancel));
        Check(ql.loadedWindow(open->window) == nullptr);
        Check(Document.Text() == before && ql.TagEdit.EditMode == 0);
        CheckTypedEditUndoes(ql, document, typedFirst);
        return 0;
    }
    Check(ql.TagEdit.EditMode == 0 && main.Enabled() && Document.Enabled());
    CheckOutsideSelection(before, Document.Text(), start, end, heading);
    quillet::Undo(ql);
    Check(Document.Text() == before);
    CheckTypedEditUndoes(ql, document, typedFirst);
    return 0;
}
