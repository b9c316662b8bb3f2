/*
 * Builds a TABLE start tag, with an optional CAPTION inside it, from the fields of a dialog.
 * Loading fills the lists and turns on the colour controls that the enhanced and IE settings
 * allow; the change and click handlers then keep the enabled state and the preview colours in step
 * with what is entered. OK lets BuildTable turn the fields into one string and passes it to
 * FinishOK, alone when an existing tag is edited and with a closing tag for a new table. A refused
 * width ends that path before FinishOK is reached.
 */
#include "editor/dialogs/table_dialog.h"

#include <array>
#include <initializer_list>

#include "editor/document/conversions.h"
#include "editor/dialogs/dialog_protocol.h"
#include "editor/window/main_window.h"

namespace quillet {
namespace {

// Edit Current Tag picks items of these lists by position.
constexpr std::array<const char*, 4> kEnhancedCaptionAligns = {"", "LEFT", "RIGHT", "CENTER"};
// TOP and BOTTOM stand in this list because the separate vertical list is filled only in enhanced
// mode. Position 3 is CENTER in the enhanced list but TOP here, so a position means something only
// together with the mode that filled the list.
constexpr std::array<const char*, 5> kStandardCaptionAligns = {"", "LEFT", "RIGHT", "TOP", "BOTTOM"};
constexpr std::array<const char*, 3> kCaptionValigns = {"", "TOP", "BOTTOM"};
constexpr std::array<const char*, 5> kTableAligns = {"", "LEFT", "RIGHT", "CENTER", "JUSTIFY"};
constexpr std::array<const char*, 4> kClears = {"", "LEFT", "RIGHT", "ALL"};
constexpr std::array<const char*, 11> kWidths = {"", "100%", "90%", "80%", "70%", "60%",
                                                 "50%", "40%", "30%", "20%", "10%"};

// Appends without clearing first, so it relies on an empty list; a second call would show the
// items twice.
template <std::size_t N>
void Fill(forms::ComboBox& list, const std::array<const char*, N>& items) {
    for (const char* item : items) list.AddItem(item);
}

void EnableAll(std::initializer_list<forms::Control*> controls, bool enabled) {
    for (forms::Control* c : controls) c->Enabled(enabled);
}

}  // namespace

TableDialog::TableDialog(Quillet& ql)
    : forms::Form(ql.app, "frmTable",
                  {.caption = "Insert Table", .clientWidth = 6675, .clientHeight = 3420,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 828,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    WireDialogUnload(ql, *this);
    txtTblCaption.Change = [this] { txtTblCaption_Change(); };
    chkTblFlow.Click = [this] { chkTblFlow_Click(); };
    chkTblBorder.Click = [this] { chkTblBorder_Click(); };
    // One handler serves all four because the boxes colour each other: the background paints the
    // other three, and the border colour is also the text colour of the background box.
    for (forms::TextBox* box : {&txtTblBG, &txtTblBorder, &txtTbl3D1, &txtTbl3D2}) {
        box->Change = [this] { SetColours(); };
    }
    btnTblBG.Click = [this] { btnTblBG_Click(); };
    btnTblBorder.Click = [this] { btnTblBorder_Click(); };
    btnTbl3D1.Click = [this] { btnTbl3D1_Click(); };
    btnTbl3D2.Click = [this] { btnTbl3D2_Click(); };
    btnTableOK.Click = [this] { btnTableOK_Click(); };
    btnTableCancel.Click = [this] { btnTableCancel_Click(); };
    btnTblHelp.Click = [this] { btnTblHelp_Click(); };
    SelectAllOnFocus({&txtTblCaption, &txtTblBG, &txtTblBorder, &txtTbl3D1, &txtTbl3D2});
}

void TableDialog::Form_Load() {
    const bool enhanced = EnhancedEnabled(ql);
    if (enhanced) {
        Fill(cmbTblCaptionAlign, kEnhancedCaptionAligns);
        Fill(cmbTblCaptionValign, kCaptionValigns);
        lblTblCaptionAlign.Caption("Horiz. &Align.");
    } else {
        Fill(cmbTblCaptionAlign, kStandardCaptionAligns);
    }
    Fill(cmbTblAlign, kTableAligns);
    Fill(cmbTblClear, kClears);
    Fill(cmbTblWidth, kWidths);

    // These calls only switch controls on. Without the setting, the controls keep the state they
    // were designed with.
    if (enhanced) EnableAll({&lbltblBG, &txtTblBG, &btnTblBG}, true);
    if (IEEnabled(ql)) {
        EnableAll({&lblTblborder, &lblTbl3D1, &lblTbl3D2, &txtTblBorder, &txtTbl3D1, &txtTbl3D2, &btnTblBorder,
                   &btnTbl3D1, &btnTbl3D2},
                  true);
    }
    if (enhanced) {
        // Gives the still empty colour boxes the document's look; once one of them changes,
        // SetColours takes over the painting.
        for (forms::TextBox* box : {&txtTblBG, &txtTblBorder, &txtTbl3D1, &txtTbl3D2}) {
            if (ql.DocBackground == "Standard") {
                box->BackColor(ql.main->Document.BackColor());
            } else {
                TintWithDocBackground(ql, *box);
            }
        }
    }
}

// Emptying a box keeps the text colour it had; emptying the background box
// paints with the window background, not the document's.
void TableDialog::SetColours() {
    // This runs at every change, so HexToColour also gets unfinished text, such as "FF" on the way
    // to "FF8000".
    const forms::Color background =
        txtTblBG.Text().empty() ? forms::vbWindowBackground : HexToColour(txtTblBG.Text());
    txtTblBG.BackColor(background);
    if (IEEnabled(ql)) {
        for (forms::TextBox* box : {&txtTblBorder, &txtTbl3D1, &txtTbl3D2}) box->BackColor(background);
    }
    if (!txtTblBorder.Text().empty()) {
        // The border colour is shown as text on the background colour, in both boxes, so the user
        // sees the pair together.
        const forms::Color border = HexToColour(txtTblBorder.Text());
        txtTblBorder.ForeColor(border);
        txtTblBG.ForeColor(border);
    }
    if (!txtTbl3D1.Text().empty()) txtTbl3D1.ForeColor(HexToColour(txtTbl3D1.Text()));
    if (!txtTbl3D2.Text().empty()) txtTbl3D2.ForeColor(HexToColour(txtTbl3D2.Text()));
}

void TableDialog::txtTblCaption_Change() {
    // Alignment means nothing without a caption, so emptying the text disables both lists. The
    // vertical list comes back only in enhanced mode, the one mode in which Form_Load gives it
    // items.
    const bool captioned = !txtTblCaption.Text().empty();
    EnableAll({&cmbTblCaptionAlign, &lblTblCaptionAlign}, captioned);
    if (!captioned || EnhancedEnabled(ql)) EnableAll({&cmbTblCaptionValign, &lblTblCaptionValign}, captioned);
}

// Disabling the list does not empty it: the choice returns when the box is ticked again, and
// BuildTable asks whether the list is enabled before it writes CLEAR.
void TableDialog::chkTblFlow_Click() { EnableAll({&cmbTblClear, &lblTblClear}, chkTblFlow.Value() != 0); }

// The labels stay as they are.
void TableDialog::chkTblBorder_Click() {
    EnableAll({&txtTblBorder, &btnTblBorder, &txtTbl3D1, &btnTbl3D1, &txtTbl3D2, &btnTbl3D2},
              IEEnabled(ql) && chkTblBorder.Value() != 0);
}

void TableDialog::btnTblBG_Click() {
    // An empty result means there is no colour to show, and the box keeps its present one.
    if (const std::optional<forms::Color> colour = PickColour(ql, txtTblBG)) txtTblBG.BackColor(*colour);
}

void TableDialog::btnTblBorder_Click() { PickColour(ql, txtTblBorder); }
void TableDialog::btnTbl3D1_Click() { PickColour(ql, txtTbl3D1); }
void TableDialog::btnTbl3D2_Click() { PickColour(ql, txtTbl3D2); }

bool TableDialog::PassesWidthTest() {
    // A percentage and a plain number have different limits: "50%" is tested as 50 against 1 to
    // 100, while "400" only has to be positive. "120%" is refused although "120" passes. The
    // caller skips an empty width, which means no WIDTH attribute.
    const std::string& width = cmbTblWidth.Text();
    if (EndsInPercent(width)) {
        return CheckNumberField(ql, cmbTblWidth, WithoutPercent(width), NumberBounds{1, 100},
                                "The percentage width must be greater" + ql.NewLine + "than 0% and less than 100%");
    }
    return CheckNumberField(ql, cmbTblWidth, width, kPositive, "The width must be greater that 0.");
}

// Returns nothing only when the width is refused, and it changes no document text itself. With
// CENTER, 50% and all three boxes ticked, the tag gets ALIGN, WIDTH and BORDER in that order, and
// neither NOFLOW nor NOWRAP.
std::optional<std::string> TableDialog::BuildTable() {
    const bool enhanced = EnhancedEnabled(ql);
    const bool ie = IEEnabled(ql);
    std::string tag = "<TABLE";
    if (!cmbTblAlign.Text().empty()) AppendAttribute(tag, "ALIGN", cmbTblAlign.Text());
    // A clear choice made before the flow box was cleared no longer counts.
    if (!cmbTblClear.Text().empty() && cmbTblClear.Enabled()) AppendAttribute(tag, "CLEAR", cmbTblClear.Text());
    if (!cmbTblWidth.Text().empty()) {
        if (!PassesWidthTest()) return std::nullopt;
        AppendAttribute(tag, "WIDTH", cmbTblWidth.Text());
    }
    // The settings are asked again here, so a colour held in a box whose setting is off is left
    // out of the tag.
    if (!txtTblBG.Text().empty() && enhanced) AppendColourAttribute(tag, "BGCOLOR", txtTblBG.Text());
    if (!txtTblBorder.Text().empty() && ie) AppendColourAttribute(tag, "BORDERCOLOR", txtTblBorder.Text());
    if (!txtTbl3D1.Text().empty() && ie) AppendColourAttribute(tag, "BORDERCOLORLIGHT", txtTbl3D1.Text());
    if (!txtTbl3D2.Text().empty() && ie) AppendColourAttribute(tag, "BORDERCOLORDARK", txtTbl3D2.Text());
    if (chkTblBorder.Value() == 1) AppendFlag(tag, "BORDER");
    // Flow and wrap work the other way round from the border: the cleared box is the one that
    // writes an attribute.
    if (chkTblFlow.Value() == 0) AppendFlag(tag, "NOFLOW");
    if (chkTblWrap.Value() == 0) AppendFlag(tag, "NOWRAP");
    AppendExtraAttributes(ql, tag);
    tag += '>';
    if (!txtTblCaption.Text().empty()) {
        // The caption joins the same string after the start tag's ">", so FinishOK gets both in
        // one piece.
        AppendInnerTagLead(ql, tag);
        tag += "<CAPTION";
        if (!cmbTblCaptionAlign.Text().empty()) AppendAttribute(tag, "ALIGN", cmbTblCaptionAlign.Text());
        if (!cmbTblCaptionValign.Text().empty()) AppendAttribute(tag, "VALIGN", cmbTblCaptionValign.Text());
        AppendCaptionAttributes(ql, tag);
        tag += '>';
        tag += txtTblCaption.Text();
        tag += EndTagAsWritten(ql, "</CAPTION>");
    }
    return tag;
}

void TableDialog::btnTableOK_Click() {
    const std::optional<std::string> table = BuildTable();
    if (!table) return;
    if (InEditMode(ql)) {
        // An edited table already has its content and end tag, so the end text is empty. A new one
        // gets a line break after the start tag and another before "</TABLE>", which leaves the
        // content on lines of its own.
        FinishOK(ql, *this, *table, "");
    } else {
        FinishOK(ql, *this, *table + ql.NewLine, ql.NewLine + "</TABLE>");
    }
}

void TableDialog::btnTableCancel_Click() { CancelDialog(ql, *this); }

void TableDialog::btnTblHelp_Click() { ShowDialogHelp(ql, *this); }

}  // namespace quillet
