/*
 * Runs the dialog for one AREA tag, from filling its lists to handing over the finished text. The
 * constructor wires the events first, because loading selects a shape and relies on that shape's
 * Click to show the matching co-ordinate pattern. While the dialog is open, the handlers keep the
 * hint, the OK button and the destination fields in step with what is entered. OK then reads the
 * controls directly, builds the tag in a fixed attribute order and passes it to the shared dialog
 * routines, which also handle Cancel and Help.
 */
#include "editor/dialogs/area_dialog.h"

#include <string>
#include <string_view>

#include "editor/dialogs/dialog_protocol.h"

namespace quillet {

namespace {

struct ShapePattern {
    std::string_view shape;
    const char* pattern;
};

// The shape names have to equal the items added in Form_Load, case included, since
// ShowShapePattern compares them exactly.
constexpr ShapePattern kShapePatterns[] = {
    {"RECT", "x1, y1, x2, y2"},
    {"CIRCLE", "x1, y1, radius"},
    {"POLYGON", "x1,y1,x2,y2,...xn,yn"},
};

}  // namespace

AreaDialog::AreaDialog(Quillet& ql)
    : forms::Form(ql.app, "frmArea",
                  {.caption = "Client Side ImageMap - Area Properties", .clientWidth = 6210, .clientHeight = 2280,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 869,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    // Unload is assigned here to the shared handler; a later assignment to Unload would replace it
    // and leave main's pointer as it was.
    WireDialogUnload(ql, *this);
    cmbAreaShape.Click = [this] { cmbAreaShape_Click(); };
    cmbAreaShape.Change = [this] { cmbAreaShape_Change(); };
    cmbAreaShape.DblClick = [this] { cmbAreaShape_DblClick(); };
    cmbAreaShape.KeyPress = [this](int& keyAscii) { cmbAreaShape_KeyPress(keyAscii); };
    txtAreaCoordinates.Change = [this] { txtAreaCoordinates_Change(); };
    chkAreaNoHref.Click = [this] { chkAreaNoHref_Click(); };
    btnAreaOK.Click = [this] { btnAreaOK_Click(); };
    btnAreaNo.Click = [this] { btnAreaNo_Click(); };
    btnAreaHelp.Click = [this] { btnAreaHelp_Click(); };
    SelectAllOnFocus({&txtAreaCoordinates, &txtAreaDestination, &txtAreaAlt});
}

// Selecting the first shape runs its Click, so the pattern matches from the start.
void AreaDialog::Form_Load() {
    // The order matters: Edit Current Tag picks a shape by its index, so a new shape belongs at
    // the end.
    for (const char* shape : {"RECT", "CIRCLE", "POLYGON"}) cmbAreaShape.AddItem(shape);
    // The empty first entry is the one selected at load, and it means that no TARGET is written.
    for (const char* target : {"", "_blank", "_self", "_parent", "_top"}) cmbAreaTarget.AddItem(target);
    cmbAreaShape.ListIndex(0);
    cmbAreaTarget.ListIndex(0);
    // The alternate text moves down by one row of 420 (1920 to 2340, 1860 to 2280), and the frame
    // grows by the same amount, 2295 to 2715.
    if (EnhancedEnabled(ql)) {
        // The target row takes the alternate text's place; that row moves below it.
        lblAreaTarget.Visible(true);
        cmbAreaTarget.Visible(true);
        lblAreaAlt.Top(2340);
        txtAreaAlt.Top(2280);
        Frame1.Height(2715);
        Height(3135);
    }
}

// A text that matches no row leaves the hint as it was.
void AreaDialog::ShowShapePattern() {
    for (const ShapePattern& row : kShapePatterns) {
        if (cmbAreaShape.Text() == row.shape) lblAreaHelp.Caption(row.pattern);
    }
}

void AreaDialog::cmbAreaShape_Click() { ShowShapePattern(); }
void AreaDialog::cmbAreaShape_Change() { ShowShapePattern(); }
void AreaDialog::cmbAreaShape_DblClick() { ShowShapePattern(); }
void AreaDialog::cmbAreaShape_KeyPress(int&) { ShowShapePattern(); }

// Any text counts, a single blank included; the co-ordinates are not parsed.
void AreaDialog::txtAreaCoordinates_Change() { EnableWhen(btnAreaOK, !txtAreaCoordinates.Text().empty()); }

// With no action there is no destination; what the fields hold is kept for
// when the flag is cleared again.
void AreaDialog::chkAreaNoHref_Click() {
    const bool destination = chkAreaNoHref.Value() != 1;
    lblAreaDestination.Enabled(destination);
    txtAreaDestination.Enabled(destination);
    lblAreaTarget.Enabled(destination);
    cmbAreaTarget.Enabled(destination);
}

// With RECT, "0,0,10,10" and the no-action box ticked, the tag becomes <AREA SHAPE=RECT
// COORDS="0,0,10,10" NOHREF>.
void AreaDialog::btnAreaOK_Click() {
    std::string tag = "<AREA";
    AppendAttribute(tag, "SHAPE", cmbAreaShape.Text());
    AppendQuotedAttribute(ql, tag, "COORDS", txtAreaCoordinates.Text());
    if (chkAreaNoHref.Value() == 1) {
        AppendFlag(tag, "NOHREF");
    } else {
        if (!txtAreaDestination.Text().empty()) AppendQuotedAttribute(ql, tag, "HREF", txtAreaDestination.Text());
        // The switch is tested again because the target list is filled even while its row is
        // hidden.
        if (EnhancedEnabled(ql) && !cmbAreaTarget.Text().empty()) {
            AppendQuotedAttribute(ql, tag, "TARGET", cmbAreaTarget.Text());
        }
    }
    if (!txtAreaAlt.Text().empty()) AppendQuotedAttribute(ql, tag, "ALT", txtAreaAlt.Text());
    // Has to come before the ">", as it adds the edited tag's remaining attributes and its closing
    // slash.
    AppendExtraAttributes(ql, tag);
    tag += ">";
    // In edit mode the tag replaces the old one where it stands, so no line break.
    FinishOK(ql, *this, InEditMode(ql) ? tag : tag + ql.NewLine, "");
}

void AreaDialog::btnAreaNo_Click() { CancelDialog(ql, *this); }

void AreaDialog::btnAreaHelp_Click() { ShowDialogHelp(ql, *this); }

}  // namespace quillet
