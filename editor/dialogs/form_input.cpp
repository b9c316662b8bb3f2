/*
 * Turns one pool of generic fields into the start tag of whichever form field the hidden
 * txtInputType names. That kind steers nearly everything here: which boxes CheckRequired demands
 * before OK is enabled, whether chkInput1 affects the file types, and which attributes
 * AppendFields writes. It must therefore be set before the other handlers can give a meaningful
 * result. On OK, btnInputOK_Click opens the tag, lets AppendFields add or refuse the fields, and
 * finishes through FinishOK.
 */
#include "editor/dialogs/form_input.h"

#include "editor/window/common_window.h"
#include "editor/dialogs/dialog_protocol.h"

namespace quillet {

namespace {

constexpr const char* kImageOtherDrive = "Image file must be located on the same drive as the HTML file.";
constexpr const char* kRangeBoundsMissing =
    "For a Range Field, the upper and lower bounds must be Integer or Real numbers";
constexpr const char* kImageFileMissing = "An Image File must be specified";

// The match is exact and case-sensitive, so the kind has to be written in capitals.
bool OneOf(std::string_view kind, std::initializer_list<std::string_view> kinds) {
    for (std::string_view k : kinds) {
        if (k == kind) return true;
    }
    return false;
}

}  // namespace

FormInputDialog::FormInputDialog(Quillet& ql)
    : forms::Form(ql.app, "frmInput",
                  {.caption = "Input Type Properties", .clientWidth = 6840, .clientHeight = 1455,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    WireDialogUnload(ql, *this);
    txtInputType.Change = [this] { txtInputType_Change(); };
    txtInput1.Change = [this] { txtInput1_Change(); };
    txtInput2.Change = [this] { txtInput2_Change(); };
    chkInput1.Click = [this] { chkInput1_Click(); };
    lstInput1.Click = [this] { lstInput1_Click(); };
    btnInputImage.Click = [this] { btnInputImage_Click(); };
    btnInputOK.Click = [this] { btnInputOK_Click(); };
    btnInputNO.Click = [this] { btnInputNO_Click(); };
    btnHelp.Click = [this] { btnHelp_Click(); };
    SelectAllOnFocus({&txtInput1, &txtInput2, &txtInput3, &txtInput4});
}

// ---- OK enabling and the file attachment's types -----------------------------------

void FormInputDialog::txtInput1_Change() { CheckRequired(); }
void FormInputDialog::txtInput2_Change() { CheckRequired(); }

// A field needs its name; a check box or radio button also its value. Option,
// submit and reset buttons can do without both, and their OK stays enabled.
void FormInputDialog::CheckRequired() {
    const std::string& kind = txtInputType.Text();
    // Returning here leaves the button as it was; nothing in this method enables it for these
    // kinds.
    if (OneOf(kind, {"OPTION", "SUBMIT", "RESET"})) return;
    bool required = !txtInput1.Text().empty();
    if (OneOf(kind, {"CHECKBOX", "RADIO"})) required = required && !txtInput2.Text().empty();
    EnableWhen(btnInputOK, required);
}

void FormInputDialog::chkInput1_Click() {
    // Other kinds use the same check box for checked, selected or multiple, where it must not
    // touch the list or the text box.
    if (txtInputType.Text() != "FILE") return;
    const bool acceptAll = chkInput1.Value() != 0;
    lstInput1.Enabled(!acceptAll);
    txtInput4.Enabled(!acceptAll);
}

void FormInputDialog::lstInput1_Click() {
    // The text is rebuilt from the whole selection on each click, replacing anything typed into
    // the box. Selecting the first and third of a, b, c gives "a,c", and selecting none empties
    // it.
    std::string types;
    for (int i = 0; i < lstInput1.ListCount(); ++i) {
        if (!lstInput1.Selected(i)) continue;
        if (!types.empty()) types += ',';
        types += *lstInput1.List(i);
    }
    txtInput4.Text(types);
}

void FormInputDialog::btnInputImage_Click() {
    // Any outcome other than a chosen file leaves the focus where it was.
    if (BrowseForFile(ql, ql.Common->CMDialogPIC, txtInput4, kImageOtherDrive) != BrowseOutcome::Chosen) return;
    // The focus lands on OK when it is enabled, else on the name box.
    txtInput1.SetFocus();
    btnInputOK.SetFocus();
}

// ---- OK -----------------------------------------------------------------------------

void FormInputDialog::btnInputOK_Click() {
    const std::string kind = txtInputType.Text();
    // SELECT and OPTION are elements of their own; any other kind becomes the TYPE of an INPUT, so
    // RADIO starts as "<INPUT TYPE=RADIO".
    std::string tag = kind == "SELECT" ? "<SELECT" : kind == "OPTION" ? "<OPTION" : "<INPUT TYPE=" + kind;
    // A refused field ends OK here, before FinishOK. The partly built tag is local and is simply
    // dropped.
    if (!AppendFields(kind, tag)) return;
    if (chkInputEnable.Value() == 0) AppendFlag(tag, "DISABLED");
    AppendExtraAttributes(ql, tag);
    tag += ">";
    // Only a new SELECT gets an end tag, set on its own line so that the options can stand
    // between. The other kinds, and a SELECT being edited, deliver the start tag alone.
    if (kind == "SELECT" && !InEditMode(ql)) {
        FinishOK(ql, *this, tag + ql.NewLine, ql.NewLine + "</SELECT>");
    } else {
        FinishOK(ql, *this, tag, "");
    }
}

bool FormInputDialog::AppendFields(const std::string& kind, std::string& tag) {
    const std::string& name = txtInput1.Text();
    const std::string& value = txtInput2.Text();
    // The last two boxes change meaning with the kind: the third is SIZE or MAX, the fourth
    // MAXLENGTH, MIN, SRC or ACCEPT.
    const std::string& third = txtInput3.Text();
    const std::string& fourth = txtInput4.Text();
    if (OneOf(kind, {"TEXT", "PASSWORD", "HIDDEN"})) {
        AppendAttribute(tag, "NAME", name);
        if (!value.empty()) AppendQuotedAttribute(ql, tag, "VALUE", value);
        if (!third.empty()) AppendAttribute(tag, "SIZE", third);
        if (!fourth.empty()) AppendAttribute(tag, "MAXLENGTH", fourth);
    } else if (OneOf(kind, {"CHECKBOX", "RADIO"})) {
        AppendAttribute(tag, "NAME", name);
        AppendAttribute(tag, "VALUE", value);
        if (chkInput1.Value() != 0) AppendFlag(tag, "CHECKED");
    } else if (kind == "OPTION") {
        if (!value.empty()) AppendAttribute(tag, "VALUE", value);
        if (chkInput1.Value() != 0) AppendFlag(tag, "SELECTED");
    } else if (kind == "SELECT") {
        AppendAttribute(tag, "NAME", name);
        if (chkInput1.Value() != 0) AppendFlag(tag, "MULTIPLE");
    } else if (kind == "RANGE") {
        // Both bounds are required. If both are empty, the refusal concerns the third box, the
        // upper bound.
        if (third.empty() || fourth.empty()) {
            RefuseField(ql, third.empty() ? txtInput3 : txtInput4, kRangeBoundsMissing);
            return false;
        }
        AppendAttribute(tag, "NAME", name);
        // The boxes are read in reverse, because the upper bound sits in the third: 10 there and 1
        // in the fourth give MIN 1 and MAX 10.
        AppendAttribute(tag, "MIN", fourth);
        AppendAttribute(tag, "MAX", third);
        if (!value.empty()) AppendAttribute(tag, "VALUE", value);
    } else if (OneOf(kind, {"SCRIBBLE", "IMAGE", "RESET", "SUBMIT"})) {
        if (!name.empty()) AppendAttribute(tag, "NAME", name);
        // Only these two kinds need a picture; RESET and SUBMIT go on without SRC when the box is
        // empty.
        if (OneOf(kind, {"SCRIBBLE", "IMAGE"}) && fourth.empty()) {
            RefuseField(ql, txtInput4, kImageFileMissing);
            return false;
        }
        if (!fourth.empty()) AppendQuotedAttribute(ql, tag, "SRC", fourth);
        if (!value.empty()) AppendAttribute(tag, "VALUE", value);
        if (!cmbInput1.Text().empty()) AppendAttribute(tag, "ALIGN", cmbInput1.Text());
    } else if (kind == "FILE") {
        AppendAttribute(tag, "NAME", name);
        // With accept-all on, ACCEPT is left out even though the disabled box may still hold
        // types.
        if (chkInput1.Value() == 0) AppendQuotedAttribute(ql, tag, "ACCEPT", fourth);
    }
    // A kind that matches no branch also ends here, with no attributes of its own.
    return true;
}

// ---- the other buttons ------------------------------------------------------------

void FormInputDialog::btnInputNO_Click() { CancelDialog(ql, *this); }

void FormInputDialog::btnHelp_Click() { ShowDialogHelp(ql, *this); }

}  // namespace quillet
