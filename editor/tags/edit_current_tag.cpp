/*
 * Finds the tag around the caret, looks its name up in a dispatch table and then strips the tag's
 * attributes, opens a dialog filled from it, or moves the caret and scans again. The scan helpers
 * and the actions work through shared state: the document box's selection, which marks the tag in
 * hand, and ql.TagEdit and ql.TagKeeps, which hold what was gathered from it. The document box is
 * disabled for the whole run, and each ending without a dialog goes through EndWithoutDialog to
 * enable it again. When a dialog does open, EditMode stays 1 and the main window is disabled too.
 */
#include "editor/tags/edit_current_tag.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "editor/tags/document_head.h"
#include "editor/tags/edit_tag_fill.h"
#include "editor/window/main_window.h"
#include "editor/quillet.h"
#include "editor/tags/tag_scan_document.h"
#include "editor/document/undo.h"
#include "platform/runtime/text.h"
#include "platform/services/services.h"

namespace quillet {
namespace {

constexpr const char* kTitle = "Quillet";
constexpr int kExclamation = 48;
// The sum of 32, the question icon, and 4, the Yes and No buttons; AskYes depends on a Yes button
// being there.
constexpr int kQuestion = 36;

// These values are the gates in the dispatch table and the eType argument of EditEnhanced, so both
// sides must keep the same numbering.
constexpr int kNetscapeSwitch = 0;
constexpr int kExplorerSwitch = 1;
constexpr int kEitherSwitch = 2;

// NoAttributes and Dialog end the command. Restart runs another turn of the loop in
// EditCurrentTag, and Head does so at most once before it ends in the frameset dialog.
enum class Action {
    NoAttributes,   // the tag is stripped of any attributes
    Dialog,         // the element's dialog opens in edit mode
    Restart,        // the element around this tag is edited instead
    Head,           // the body is edited instead, or the head of a frameset document
};

struct DispatchRow {
    std::initializer_list<std::string_view> tags;
    // Empty means the tag is edited without a question. Test for presence, not for a nonzero
    // value, since kNetscapeSwitch is 0.
    std::optional<int> gate;
    Action action;
    // The name handed to hasWindow and window; only Dialog rows need it.
    std::string_view window = {};
    ElementKind kind = ElementKind::Generic;
};

// In the order of comparison; the first row naming the tag applies.
const DispatchRow kDispatch[] = {
    {{"<B", "<STRONG", "<EM", "<I", "<SUB", "<SUP", "<Q", "<U", "<AU", "<VAR", "<S", "<XMP", "<!--", "<CODE",
      "<SAMP"},
     std::nullopt, Action::NoAttributes},
    {{"<WBR", "<NOBR", "<NOFRAMES", "<CENTER"}, kEitherSwitch, Action::NoAttributes},
    {{"<P", "<DIV"}, std::nullopt, Action::Dialog, "TagInsert"},
    {{"<MARQUEE"}, kExplorerSwitch, Action::Dialog, "frmMarquee", ElementKind::Marquee},
    {{"<ADDRESS", "<BLOCKQUOTE"}, std::nullopt, Action::Dialog, "TagInsert"},
    {{"<HR"}, std::nullopt, Action::Dialog, "TagInsert"},
    {{"<BGSOUND"}, kExplorerSwitch, Action::Dialog, "TagInsert"},
    {{"<PRE", "<DD", "<DT", "<BR"}, std::nullopt, Action::Dialog, "TagInsert"},
    {{"<LI"}, std::nullopt, Action::Dialog, "TagInsert"},
    {{"<CAPTION", "<TITLE", "<META"}, std::nullopt, Action::Restart},
    {{"<TABLE"}, std::nullopt, Action::Dialog, "frmTable", ElementKind::Table},
    {{"<TR"}, std::nullopt, Action::Dialog, "TagInsert"},
    {{"<TH", "<TD"}, std::nullopt, Action::Dialog, "TagInsert"},
    {{"<A"}, std::nullopt, Action::Dialog, "URLLink", ElementKind::Link},
    {{"<IMG"}, std::nullopt, Action::Dialog, "ImageSel", ElementKind::Image},
    {{"<EMBED"}, kNetscapeSwitch, Action::Dialog, "frmObject", ElementKind::Object},
    {{"<LH"}, std::nullopt, Action::Restart},
    {{"<UL"}, std::nullopt, Action::Dialog, "TagInsert", ElementKind::List},
    {{"<OL"}, std::nullopt, Action::Dialog, "TagInsert", ElementKind::List},
    {{"<DL"}, std::nullopt, Action::Dialog, "TagInsert", ElementKind::List},
    {{"<FORM"}, std::nullopt, Action::Dialog, "frmForm", ElementKind::Form},
    {{"<INPUT"}, std::nullopt, Action::Dialog, "frmInput", ElementKind::Input},
    {{"<SELECT"}, std::nullopt, Action::Dialog, "frmInput", ElementKind::Select},
    {{"<OPTION"}, std::nullopt, Action::Dialog, "frmInput", ElementKind::Option},
    {{"<TEXTAREA"}, std::nullopt, Action::Dialog, "TagInsert"},
    {{"<FONT", "<BASEFONT"}, kEitherSwitch, Action::Dialog, "frmFont", ElementKind::Font},
    {{"<H1", "<H2", "<H3", "<H4", "<H5", "<H6", "<H7"}, std::nullopt, Action::Dialog, "TagInsert",
     ElementKind::Heading},
    {{"<HEAD", "<HTML", "<BASE"}, std::nullopt, Action::Head},
    {{"<BODY"}, std::nullopt, Action::Dialog, "NewHTML", ElementKind::Body},
    {{"<FRAMESET"}, kEitherSwitch, Action::Dialog, "frmFrame", ElementKind::Frameset},
    {{"<FRAME"}, kEitherSwitch, Action::Dialog, "TagInsert"},
    {{"<APPLET"}, kEitherSwitch, Action::Dialog, "frmApplet", ElementKind::Applet},
    {{"<PARAM"}, kEitherSwitch, Action::Dialog, "TagInsert"},
    {{"<MAP"}, std::nullopt, Action::Dialog, "TagInsert"},
    {{"<AREA"}, std::nullopt, Action::Dialog, "frmArea", ElementKind::Area},
    {{"<SPACER"}, kNetscapeSwitch, Action::Dialog, "frmSpace", ElementKind::Spacer},
    {{"<MULTICOL"}, kNetscapeSwitch, Action::Dialog, "frmMulticol", ElementKind::Multicol},
};

// The whole name must match exactly, "<" and letter case included, so "<B" does not catch "<BR" or
// "<BODY". The result points into the static table and stays valid; null means no row lists the
// tag.
const DispatchRow* RowOf(std::string_view tag) {
    for (const DispatchRow& row : kDispatch) {
        if (std::find(row.tags.begin(), row.tags.end(), tag) != row.tags.end()) return &row;
    }
    return nullptr;
}

// The selection when the command was chosen, in full.
struct KeptSelection {
    long start;
    long length;
};

void Restore(Quillet& ql, KeptSelection kept) { ql.main->Document.select(kept.start, kept.length); }

// Every ending that shows no dialog.
void EndWithoutDialog(Quillet& ql) {
    MainWindow& main = *ql.main;
    // Enabling comes before SetFocus because a disabled control cannot take the focus.
    main.Document.Enabled(true);
    main.Document.SetFocus();
    main.MousePointer(platform::vbDefault);
    ql.TagEdit.EditMode = 0;
}

// Asks whatever ConfirmUnknown says; EditEnhanced calls it directly, so that setting does not
// silence its questions.
bool AskYes(Quillet& ql, const std::string& question) {
    return ql.app.MsgBox(question, kQuestion, kTitle) == platform::vbYes;
}

// Without ConfirmUnknown the answer is Yes without asking.
bool RemovalConfirmed(Quillet& ql, const std::string& question) {
    return ql.Settings.ConfirmUnknown != 1 || AskYes(ql, question);
}

// A comment's words are its text, not attributes: stripping them would
// replace the whole comment by "<!-->", losing its text and leaving a comment
// open that swallows the rest of the page.
void StripAttributes(Quillet& ql, const std::string& tag, std::string word, KeptSelection kept) {
    if (tag != "<!--") {
        // The first word was already read by EditCurrentTag, so the loop starts with it and
        // fetches the next one only afterwards. An empty word ends the tag.
        for (; !word.empty(); word = NextTagWord(ql)) {
            std::string written;
            // A word ending in "=" has a value still to be read, and it must be taken before the
            // next NextTagWord call. For ID=x CLASS, "ID=" reads a value, while "CLASS" leaves
            // written empty.
            if (word.ends_with('=')) ReadTagValue(ql, &written);
            CollectAttribute(ql, word, written);
        }
    }
    std::string& extra = ql.TagEdit.ExtraAttributes;
    if (!extra.empty()) {
        const std::string question = "The " + tag + "> Tag can contain no attributes!" + ql.NewLine +
                                     "The following attributes were found:" + ql.NewLine + extra + ql.NewLine +
                                     "Do you want to remove them?";
        // With ConfirmUnknown off the attributes go without any message. After a No the document
        // keeps the tag as it was.
        if (RemovalConfirmed(ql, question)) {
            // Recorded, so that Undo brings the attributes back and the older
            // undo pieces keep pointing at the right text.
            forms::TextBox& Document = ql.main->Document;
            // The selection must still span the whole tag as the scan left it, through its ">",
            // because all of it is replaced: <B ID=x> becomes <B>. Nothing before this point may
            // move the caret.
            ReplaceRecorded(ql, static_cast<std::int32_t>(Document.SelStart()),
                            static_cast<std::int32_t>(Document.SelLength()), tag + ">");
            extra.clear();
        }
    } else {
        ql.app.MsgBox("The " + tag + "> Tag can contain no attributes", kExclamation, kTitle);
    }
    EndWithoutDialog(ql);
    Restore(ql, kept);
}

// Changes only the two gathered strings, never the document. Both have to be filled first, so it
// runs after FillFromTag.
void AskAboutUnknownAttributes(Quillet& ql) {
    std::string& extra = ql.TagEdit.ExtraAttributes;
    std::string& caption = ql.TagKeeps.CaptionAttributes;
    if (extra.empty() && caption.empty()) return;
    const std::string question = "The following unknown or unsupported attributes were found:" + ql.NewLine +
                                 extra + caption + ql.NewLine + "Do you want to remove them?";
    // A No keeps both strings for the edit in progress. When ConfirmUnknown is not 1 they are
    // emptied silently.
    if (RemovalConfirmed(ql, question)) {
        extra.clear();
        caption.clear();
    }
}

void OpenDialog(Quillet& ql, const DispatchRow& row, const std::string& tag, std::string word,
                KeptSelection kept) {
    // A dialog that has not come yet leaves the document as the command found it.
    if (!ql.hasWindow(row.window)) {
        Restore(ql, kept);
        EndWithoutDialog(ql);
        return;
    }
    forms::Form& dialog = *ql.window(row.window);
    // The word already read is passed along, since the scan has moved past it and the filling
    // would otherwise miss the first attribute.
    if (!FillFromTag(ql, dialog, row.kind, tag, std::move(word))) {
        dialog.unload();
        // Put back before the message, so the user's own selection is in place while the box is
        // up.
        Restore(ql, kept);
        ql.app.MsgBox("Unknown Input Type!", kExclamation, kTitle);
        EndWithoutDialog(ql);
        return;
    }
    // Keeps the user from changing the document behind the dialog, whose edit relies on the stored
    // selection offsets.
    ql.main->Enabled(false);
    dialog.Show();
    AskAboutUnknownAttributes(ql);
}

// Uses the same window as the "<BODY" row but fills it with FillFramesetHead, so no tag words are
// passed and no question about unknown attributes follows.
void OpenFramesetHead(Quillet& ql) {
    if (!ql.hasWindow("NewHTML")) {
        EndWithoutDialog(ql);
        return;
    }
    forms::Form& dialog = *ql.window("NewHTML");
    FillFramesetHead(ql, dialog);
    ql.main->Enabled(false);
    dialog.Show();
}

std::string EnhancedQuestion(const std::string& tagType, std::string_view what, std::string_view switches,
                             const std::string& newLine) {
    // Tag names are carried without their ">", so it is added here: "<FONT" reads as "The <FONT>
    // is an Enhanced Tag!".
    return "The " + tagType + "> is " + std::string(what) + newLine + "You currently have " +
           std::string(switches) + " turned off." + newLine + "Are you sure you want to edit this?";
}

}  // namespace

// True means the edit may go on, either because the setting allows it or because the user said
// Yes. An eType outside the three switches is let through.
bool EditEnhanced(Quillet& ql, std::string_view tagType, int eType) {
    const std::string tag(tagType);
    const EditorSettings& settings = ql.Settings;
    switch (eType) {
    case kNetscapeSwitch:
        if (settings.NetscapeEnabled != 0) return true;
        return AskYes(ql, EnhancedQuestion(tag, "a Netscape Enhanced Tag!", "Netscape Enhanced Tags", ql.NewLine));
    case kExplorerSwitch:
        if (settings.IEEnabled != 0) return true;
        return AskYes(ql, EnhancedQuestion(tag, "an IE Explorer Enhanced Tag!", "IE Explorer Enhanced Tags",
                                           ql.NewLine));
    case kEitherSwitch:
        // One of the two settings is enough: with Netscape off and IE on, "<FONT" passes unasked,
        // and only with both off does the question come.
        if (settings.NetscapeEnabled != 0 || settings.IEEnabled != 0) return true;
        return AskYes(ql, EnhancedQuestion(tag, "an Enhanced Tag!", "Enhanced Tags", ql.NewLine));
    default: return true;
    }
}

void EditCurrentTag(Quillet& ql) {
    MainWindow& main = *ql.main;
    forms::TextBox& Document = main.Document;
    main.MousePointer(platform::vbHourglass);
    Document.Enabled(false);
    ql.TagEdit.EditMode = 1;
    // Both stores outlive a single command, so leftovers from an earlier edit would be reported as
    // attributes of this tag.
    ql.TagEdit.ExtraAttributes.clear();
    ql.TagKeeps = EditedTagKeeps{};
    bool headPassed = false;

    // Taken before anything moves the caret, because Restore needs the user's own selection and
    // each turn of the loop may change it.
    const KeptSelection kept{Document.SelStart(), Document.SelLength()};
    ql.TagEdit.EditSelStart = static_cast<std::int32_t>(kept.start);
    ql.TagEdit.EditSelLength = static_cast<std::int32_t>(kept.length);
    // A selected tag from its "<" is the tag found.
    if (kept.length > 1) Document.select(kept.start + 1, 0);

    for (;;) {
        const std::string tag = EnclosingTagName(ql);
        if (tag.empty()) {
            Restore(ql, kept);
            ql.app.MsgBox("You are not inside a valid HTML Tag", kExclamation, kTitle);
            EndWithoutDialog(ql);
            return;
        }
        // Read before the row is known and handed to the action. Restart and Head drop it, as the
        // next turn scans a different tag.
        std::string word = NextTagWord(ql);
        const DispatchRow* row = RowOf(tag);
        if (!row) {
            ql.app.MsgBox("An unknown HTML Tag was found", kExclamation, kTitle);
            EndWithoutDialog(ql);
            return;
        }
        // The gate is checked before any action, so a refusal leaves the text untouched.
        if (row->gate && !EditEnhanced(ql, tag, *row->gate)) {
            Restore(ql, kept);
            EndWithoutDialog(ql);
            return;
        }
        switch (row->action) {
        case Action::NoAttributes: StripAttributes(ql, tag, std::move(word), kept); return;
        case Action::Dialog: OpenDialog(ql, *row, tag, std::move(word), kept); return;
        case Action::Restart:
            // From the tag's "<" the scan finds the element around it.
            Document.SelLength(0);
            // Leaves only the switch, so the loop scans again. A caret in "<CAPTION" inside a
            // table reaches the "<TABLE" row on the next turn.
            break;
        case Action::Head: {
            // The body's edit covers the head. A document without a body is a
            // frameset document, whatever comes first in it (a DOCTYPE, a
            // comment): its head is edited alone.
            const std::size_t body = FindBodyTag(Document.Text(), static_cast<std::size_t>(Document.SelStart()));
            // headPassed stops an endless loop: if the scan names a head tag again after the caret
            // was moved to the body, the head is edited alone instead of jumping once more.
            if (headPassed || body == std::string::npos) {
                OpenFramesetHead(ql);
                return;
            }
            // Puts the caret inside the tag's name so that the next scan finds "<BODY" itself.
            // With "<" at 120, the caret lands at 124, just before the "Y".
            Document.select(static_cast<long>(body) + 4, 0);
            headPassed = true;
            break;
        }
        }
    }
}

void MainWindow::mnuEditTag_Click() { EditCurrentTag(ql); }

}  // namespace quillet
