/*
 * Runs the dialog that creates a page or rewrites the head and body tag of the open one. The
 * constructor ties control events to methods, Form_Load sets the starting state, and the handlers
 * then keep the enabled fields in step with the title, the path and the frameset box. OK either
 * builds a skeleton and starts the document afresh or, in edit mode, collects replacements and
 * applies them together. Typing a path already changes the shared ql.DialogDir, so Form_Load saves
 * the old value and Cancel puts it back.
 */
#include "editor/dialogs/new_document.h"

#include <initializer_list>
#include <optional>
#include <vector>

#include "editor/window/common_window.h"
#include "editor/document/conversions.h"
#include "editor/dialogs/dialog_protocol.h"
#include "editor/tags/document_head.h"
#include "editor/document/edit_routines.h"
#include "editor/window/main_window.h"
#include "editor/document/undo.h"
#include "platform/runtime/numbers.h"

namespace quillet {
namespace {

// Left edges of the heading panel for the two window widths. Width and panel position are set
// together, when the folder picker opens and when it closes.
constexpr int kInfoLeftNarrow = 1500;
constexpr int kInfoLeftWide = 2460;
constexpr int kHourglass = 11;

// Where the caret goes, counted back from the end of the document: just after
// the first two of the four line breaks that the end text starts with.
constexpr long kCaretFromEndWithBody = 22;
// With two-character line breaks the text after the caret is two breaks (4), "</BODY>" and a break
// (9), and "</HTML>" with two spaces (9), which makes 22; without the body part it is 4 + 9 = 13.
// A change to endText in btnNewOK_Click has to be matched in both numbers.
constexpr long kCaretFromEndFrameset = 13;

// Base-class pointers let one list mix labels, boxes and buttons. Each pointer is used unchecked,
// so none may be null.
void EnableAll(std::initializer_list<forms::Control*> controls, bool enabled) {
    for (forms::Control* c : controls) c->Enabled(enabled);
}

}  // namespace

// The client area is wide enough for the folder picker; Form_Load narrows the window. The handlers
// capture this, so the dialog must stay at one address while they are in use.
NewDocumentDialog::NewDocumentDialog(Quillet& ql)
    : forms::Form(ql.app, "NewHTML",
                  {.caption = "New HTML Document...", .clientWidth = 8925, .clientHeight = 5235,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 804,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    WireDialogUnload(ql, *this);
    txtNewTitle.Change = [this] { txtNewTitle_Change(); };
    txtNewPath.Change = [this] { txtNewPath_Change(); };
    chkFrameset.Click = [this] { chkFrameset_Click(); };
    btnNewPath.Click = [this] { btnNewPath_Click(); };
    Drive1.Change = [this] { Drive1_Change(); };
    btnPathOK.Click = [this] { btnPathOK_Click(); };
    btnNewBGImage.Click = [this] { btnNewBGImage_Click(); };
    btnNewBg.Click = [this] { btnNewBg_Click(); };
    btnNewText.Click = [this] { btnNewText_Click(); };
    btnNewUnfollow.Click = [this] { btnNewUnfollow_Click(); };
    btnNewClick.Click = [this] { btnNewClick_Click(); };
    btnNewFollow.Click = [this] { btnNewFollow_Click(); };
    // A change in one box repaints all five, because the background colour is shared by the whole
    // preview.
    for (forms::TextBox* box : {&txtNewBG, &txtNewText, &txtNewUnfollow, &txtNewClick, &txtNewFollow}) {
        box->Change = [this] { SetColours(); };
    }
    btnOptions.Click = [this] { btnOptions_Click(); };
    btnNewOK.Click = [this] { btnNewOK_Click(); };
    btnNewNO.Click = [this] { btnNewNO_Click(); };
    btnHelp.Click = [this] { btnHelp_Click(); };
    SelectAllOnFocus({&txtNewTitle, &txtNewPath, &txtNewBase, &txtNewBG, &txtNewText, &txtNewUnfollow, &txtNewClick,
                      &txtNewFollow, &txtNewBGImage, &txtLeftMargin, &txtTopMargin});
}

// Only turns switched fields on. With a switch off, its fields keep the disabled state they were
// declared with.
void NewDocumentDialog::Form_Load() {
    // Taken before the path box is filled, since txtNewPath_Change can write DialogDir.
    SavedDir = ql.DialogDir;
    // Selects the whole starting title, so that the first keystroke replaces it.
    txtNewTitle.SelStart(0);
    txtNewTitle.SelLength(static_cast<long>(txtNewTitle.Text().size()));
    txtNewPath.Text(ql.DialogDir);
    Width(kNewDocNarrowWidth);
    pnlNewInfo.Left(kInfoLeftNarrow);
    // The title and path handlers enable this button only while the frameset box is 0. When that
    // box is grayed at 2, a folder that is already known has to enable the button here.
    if (!txtNewPath.Text().empty()) btnNewBGImage.Enabled(true);
    if (EnhancedEnabled(ql)) {
        chkFrameset.Enabled(true);
        // Moves the box from grayed (2) to a real, unticked choice.
        chkFrameset.Value(0);
        lblNewNote.Caption("Note: Leaving a field blank will give the default for that field.");
        // The boxes start on the editor's own background colour; SetColours takes over at the
        // first colour change.
        const forms::Color documentBackground = ql.main->Document.BackColor();
        for (forms::TextBox* box : {&txtNewBG, &txtNewText, &txtNewUnfollow, &txtNewClick, &txtNewFollow}) {
            box->Enabled(true);
            box->BackColor(documentBackground);
        }
        EnableAll({&btnNewBg, &btnNewText, &btnNewUnfollow, &btnNewClick, &btnNewFollow}, true);
    }
    if (IEEnabled(ql)) {
        chkWaterMark.Enabled(true);
        chkWaterMark.Value(0);
        EnableAll({&lblLeftMargin, &lblTopMargin, &txtLeftMargin, &txtTopMargin}, true);
    }
}

// A box that is emptied keeps its last text colour.
void NewDocumentDialog::SetColours() {
    // This runs while a colour is being typed, so HexToColour also gets unfinished values such as
    // "FF".
    const forms::Color background =
        txtNewBG.Text().empty() ? forms::vbWindowBackground : HexToColour(txtNewBG.Text());
    for (forms::TextBox* box : {&txtNewBG, &txtNewText, &txtNewUnfollow, &txtNewClick, &txtNewFollow}) {
        box->BackColor(background);
    }
    if (!txtNewText.Text().empty()) {
        const forms::Color text = HexToColour(txtNewText.Text());
        txtNewBG.ForeColor(text);
        txtNewText.ForeColor(text);
    }
    for (forms::TextBox* box : {&txtNewUnfollow, &txtNewClick, &txtNewFollow}) {
        if (!box->Text().empty()) box->ForeColor(HexToColour(box->Text()));
    }
}

// Only emptiness is tested, so a title of one space counts as filled.
bool NewDocumentDialog::TitleAndPathFilled() const {
    return !txtNewTitle.Text().empty() && !txtNewPath.Text().empty();
}

// Grayed means no enhanced switch is on: such a page always has a body.
bool NewDocumentDialog::HasBody() const { return chkFrameset.Value() != 1; }

// Emptying the title takes away OK and the image browse button together, even when a path is
// present.
void NewDocumentDialog::txtNewTitle_Change() {
    if (TitleAndPathFilled()) {
        btnNewOK.Enabled(true);
        // A ticked frameset (1) has no body to carry an image, so a new title must not bring the
        // image button back.
        if (chkFrameset.Value() == 0) {
            btnNewBGImage.Enabled(true);
            if (IEEnabled(ql)) chkWaterMark.Enabled(true);
        }
    } else {
        btnNewOK.Enabled(false);
        btnNewBGImage.Enabled(false);
        if (IEEnabled(ql)) chkWaterMark.Enabled(false);
    }
}

// DialogDir follows the box keystroke by keystroke while a title is present.
void NewDocumentDialog::txtNewPath_Change() {
    if (TitleAndPathFilled()) {
        btnNewOK.Enabled(true);
        if (chkFrameset.Value() == 0) {
            btnNewBGImage.Enabled(true);
            if (IEEnabled(ql)) chkWaterMark.Enabled(true);
        }
        // Emptying the box skips this line: deleting "/pages" from the end leaves DialogDir at
        // "/", the last text that was not empty. OK and Cancel both set DialogDir again.
        ql.DialogDir = txtNewPath.Text();
    } else {
        EnableAll({&btnNewOK, &txtNewBGImage, &lblNewBGImage, &btnNewBGImage}, false);
        if (IEEnabled(ql)) chkWaterMark.Enabled(false);
    }
}

// Serves ticking and clearing alike: the new state is read once and applied to each group of body
// fields. The colour and page groups are touched only when their switch is on, so a click cannot
// enable fields that the options keep off.
void NewDocumentDialog::chkFrameset_Click() {
    const bool body = HasBody();
    EnableAll({&txtNewBGImage, &lblNewBGImage}, body);
    // The button needs a body to hold the image and also a folder to make its path relative to.
    btnNewBGImage.Enabled(body && !txtNewPath.Text().empty());
    if (EnhancedEnabled(ql)) {
        EnableAll({&lblNewBg, &txtNewBG, &btnNewBg, &lblNewText, &txtNewText, &btnNewText, &lblNewUnfollow,
                   &txtNewUnfollow, &btnNewUnfollow, &lblNewClick, &txtNewClick, &btnNewClick, &lblNewFollow,
                   &txtNewFollow, &btnNewFollow},
                  body);
    }
    if (IEEnabled(ql)) {
        chkWaterMark.Enabled(body);
        // Ticking the frameset box grays the watermark (2) and clearing it gives 0, so an earlier
        // watermark tick is lost. BodyTag looks for 1, so neither value writes the attribute.
        chkWaterMark.Value(body ? 0 : 2);
        EnableAll({&lblLeftMargin, &txtLeftMargin, &lblTopMargin, &txtTopMargin}, body);
    }
}

// Opens the folder picker; btnPathOK_Click reverses these settings.
void NewDocumentDialog::btnNewPath_Click() {
    Width(kNewDocWideWidth);
    pnlNewInfo.Left(kInfoLeftWide);
    EnableAll({&btnPathOK, &Drive1, &Dir1}, true);
    // Enter now accepts the folder. OK is disabled as well, so the page is not created halfway
    // through picking.
    btnPathOK.Default(true);
    EnableAll({&btnNewOK, &btnNewPath}, false);
    // A path that is no folder leaves the list where it is.
    Dir1.Path(txtNewPath.Text());
}

void NewDocumentDialog::Drive1_Change() {
    // A true result means the folder list has moved to the new drive and nothing more is needed.
    if (Dir1.Path(Drive1.Drive())) {
        Drive1.SetFocus();
        return;
    }
    ql.app.MsgBox("Drive is not valid!", kRefusalStyle, kDialogTitle);
    // The list did not move, so its path still names the last good drive: "C:/pages" gives "C",
    // and the drive box agrees with the list again.
    Drive1.Drive(Dir1.Path().substr(0, 1));
    Drive1.SetFocus();
}

// The folder keeps its spelling: names here are case-sensitive, and a
// lower-cased path would name another, usually missing, folder.
void NewDocumentDialog::btnPathOK_Click() {
    txtNewPath.Text(Dir1.Path());
    Width(kNewDocNarrowWidth);
    pnlNewInfo.Left(kInfoLeftNarrow);
    btnNewOK.Enabled(true);
    // Enter belongs to the page's own OK again once the picker is closed.
    btnNewOK.Default(true);
    EnableAll({&Drive1, &Dir1, &btnPathOK}, false);
    btnNewPath.Enabled(true);
}

void NewDocumentDialog::btnNewBGImage_Click() {
    // Any outcome other than a chosen file returns before the focus moves.
    if (BrowseForFile(ql, ql.Common->CMDialogPIC, txtNewBGImage,
                      "Image file must be located on the same drive as the HTML file.") != BrowseOutcome::Chosen) {
        return;
    }
    btnNewPath.SetFocus();
    // The focus ends on OK, ready to accept the page.
    btnNewOK.SetFocus();
}

void NewDocumentDialog::btnNewBg_Click() { PickColour(ql, txtNewBG); }

void NewDocumentDialog::btnNewText_Click() {
    // An empty result leaves the text colour of the box as it was.
    if (const std::optional<forms::Color> colour = PickColour(ql, txtNewText)) txtNewText.ForeColor(*colour);
}

void NewDocumentDialog::btnNewUnfollow_Click() { PickColour(ql, txtNewUnfollow); }
void NewDocumentDialog::btnNewClick_Click() { PickColour(ql, txtNewClick); }
void NewDocumentDialog::btnNewFollow_Click() { PickColour(ql, txtNewFollow); }

// The Options dialog enables this window again when it closes, and its OK
// writes the path box and the switched fields of this window by name.
void NewDocumentDialog::btnOptions_Click() {
    Enabled(false);
    MousePointer(kHourglass);
    // The same name that the constructor gives this form; the two strings have to stay equal.
    ql.ReturnTarget = "NewHTML";
    if (forms::Form* options = ql.window("frmOptions")) options->Show();
}

// An empty box adds no attribute, so the browser's default applies. The method also records the
// page background in ql.DocBackground, so it should be called only for a tag that is going into
// the document.
std::string NewDocumentDialog::BodyTag() {
    std::string tag = "<BODY";
    if (!txtNewBGImage.Text().empty()) {
        AppendQuotedAttribute(ql, tag, "BACKGROUND", txtNewBGImage.Text());
        // Written only along with an image: a ticked watermark without a background image leaves
        // no trace in the tag.
        if (chkWaterMark.Value() == 1) AppendAttribute(tag, "BGPROPERTIES", "FIXED");
    }
    if (!txtNewBG.Text().empty()) AppendColourAttribute(tag, "BGCOLOR", txtNewBG.Text());
    if (!txtNewText.Text().empty()) AppendColourAttribute(tag, "TEXT", txtNewText.Text());
    if (!txtNewUnfollow.Text().empty()) AppendColourAttribute(tag, "LINK", txtNewUnfollow.Text());
    if (!txtNewClick.Text().empty()) AppendColourAttribute(tag, "ALINK", txtNewClick.Text());
    if (!txtNewFollow.Text().empty()) AppendColourAttribute(tag, "VLINK", txtNewFollow.Text());
    if (!txtLeftMargin.Text().empty()) AppendAttribute(tag, "LEFTMARGIN", txtLeftMargin.Text());
    if (!txtTopMargin.Text().empty()) AppendAttribute(tag, "TOPMARGIN", txtTopMargin.Text());
    AppendExtraAttributes(ql, tag);
    tag += '>';
    // A page without a colour is recorded as the word "Standard", so readers of this value must
    // expect more than hex digits.
    ql.DocBackground = txtNewBG.Text().empty() ? std::string("Standard") : txtNewBG.Text();
    return tag;
}

// For the title "Home" and no base, the lines are HTML, HEAD, the generator tag, the title and the
// closing HEAD, followed by the body tag unless the page is a frameset.
std::string NewDocumentDialog::BuildSkeleton() {
    const std::string& nl = ql.NewLine;
    const std::string& q = ql.Quote;
    std::string text = "<HTML>" + nl + "<HEAD>" + nl + std::string(kGeneratorTag) + nl;
    if (!txtNewTitle.Text().empty()) text += "<TITLE>" + txtNewTitle.Text() + "</TITLE>" + nl;
    if (!txtNewBase.Text().empty()) text += "<BASE HREF=" + q + txtNewBase.Text() + q + ">" + nl;
    text += "</HEAD>" + nl;
    // No line break follows the body tag, because the end text begins with its own.
    if (HasBody()) text += BodyTag();
    return text;
}

// Edit mode: the head's title, base and generator lines are rewritten in
// place and the body tag replaced, as one undo operation; every other byte of
// the head, and of what lies between it and the body, stays as it is.
void NewDocumentDialog::RewriteHeadAndBody() {
    forms::TextBox& Document = ql.main->Document;
    // Every offset below refers to the text as it stands now, so all edits are collected before
    // the first is applied.
    const std::string& text = Document.Text();
    const auto start = static_cast<std::size_t>(Document.SelStart());
    const std::size_t end = start + static_cast<std::size_t>(Document.SelLength());
    // The body tag runs from the offset Edit Current Tag kept to the end of the selection.
    std::size_t bodyStart = end;
    if (HasBody()) {
        const std::optional<std::int32_t> kept = runtime::TextToInt32(Tag());
        // The kept offset counts only if it is a number inside the selection. With a selection
        // from 0 to 200, a kept 150 makes 0 to 150 the head and 150 to 200 the body tag; a kept
        // 250 falls back to 0. A frameset skips this, and the whole selection is read as head.
        bodyStart = kept && *kept >= 0 && static_cast<std::size_t>(*kept) >= start && static_cast<std::size_t>(*kept) <= end
                        ? static_cast<std::size_t>(*kept)
                        : start;
    }
    std::vector<Replacement> edits =
        HeadEdits(text, ReadHead(text, start, bodyStart), txtNewTitle.Text(), txtNewBase.Text());
    if (HasBody()) {
        edits.push_back({static_cast<std::int32_t>(bodyStart), static_cast<std::int32_t>(end - bodyStart), BodyTag()});
    }
    long grown = 0;
    // Sums the change in length over all edits, and must run before the list is moved away below.
    for (const Replacement& edit : edits) grown += static_cast<long>(edit.text.size()) - edit.length;
    ReturnToDocument(ql);
    Hide();
    ReplaceRangesRecorded(ql, std::move(edits));
    // Puts the caret just behind the rewritten part. If the selection ended at 200, the body tag
    // grew by 10 and the title line shrank by 5, the caret goes to 205.
    Document.select(static_cast<long>(end) + grown, 0);
    ql.TagEdit.EditMode = 0;
    unload();
}

void NewDocumentDialog::btnNewOK_Click() {
    // Needed although typing sets it too: a path typed while the title was empty has not reached
    // DialogDir, and typing the title afterwards does not copy it.
    ql.DialogDir = txtNewPath.Text();
    if (InEditMode(ql)) {
        RewriteHeadAndBody();
        return;
    }
    // Built from the boxes before the document is cleared and the dialog is closed.
    const std::string skeleton = BuildSkeleton();
    const bool body = HasBody();
    const std::string& nl = ql.NewLine;
    const std::string endText = nl + nl + nl + nl + (body ? "</BODY>" + nl : std::string()) + "</HTML>  ";
    MainWindow& main = *ql.main;
    // The document starts afresh: the undo store is emptied below, once the
    // skeleton is in, so no older piece is left to point into the old text.
    main.Document.Text("");
    ReturnToDocument(ql);
    Hide();
    WrapSelection(ql, skeleton, endText);
    const long length = static_cast<long>(main.Document.Text().size());
    // With a 100-character skeleton and two-character line breaks, the body end text has 26
    // characters. The length is then 126 and the caret goes to 126 - 22 = 104, two line breaks
    // behind the body tag.
    main.Document.SelStart(length - (body ? kCaretFromEndWithBody : kCaretFromEndFrameset));
    main.Document.SelLength(0);
    main.mnuFileSave.Enabled(false);
    main.Caption("Quillet - " + ql.DialogDir + " - Not Saved Yet");
    ClearUndo(ql);
    unload();
}

void NewDocumentDialog::btnNewNO_Click() {
    // Takes back what typing in the path box did to the shared folder. After OK the new folder
    // stays.
    ql.DialogDir = SavedDir;
    CancelDialog(ql, *this);
}

void NewDocumentDialog::btnHelp_Click() { ShowDialogHelp(ql, *this); }

}  // namespace quillet
