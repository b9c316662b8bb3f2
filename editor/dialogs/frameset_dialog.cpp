/*
 * Turns the dialog's fields into a FRAMESET start tag and passes it on with its end tag. The
 * constructor ties each control's event to a method; the change events keep the two definitions
 * exclusive and decide whether OK is open. OK runs BuildTag, which may refuse the border size, and
 * only a finished tag reaches FinishOK.
 */
#include "editor/dialogs/frameset_dialog.h"

#include <array>
#include <cstdint>

#include "editor/dialogs/dialog_protocol.h"
#include "platform/runtime/numbers.h"

namespace quillet {
namespace {

// The empty first entry is the one Form_Load selects, so no BORDER is written unless a size is
// chosen or typed.
constexpr std::array<const char*, 11> kBorderSizes = {"", "0", "5", "10", "15", "20", "30", "40", "50", "75", "100"};

}  // namespace

FramesetDialog::FramesetDialog(Quillet& ql)
    : forms::Form(ql.app, "frmFrame",
                  {.caption = "FrameSet Properties", .clientWidth = 4845, .clientHeight = 2475,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 860,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    WireDialogUnload(ql, *this);
    txtFrameCols.Change = [this] { txtFrameCols_Change(); };
    txtFrameRows.Change = [this] { txtFrameRows_Change(); };
    txtFrameColour.Change = [this] { txtFrameColour_Change(); };
    btnFrameBorderColour.Click = [this] { btnFrameBorderColour_Click(); };
    btnFrameOK.Click = [this] { btnFrameOK_Click(); };
    btnFrameNO.Click = [this] { btnFrameNO_Click(); };
    btnFrameHelp.Click = [this] { btnFrameHelp_Click(); };
    SelectAllOnFocus({&txtFrameCols, &txtFrameRows, &txtFrameColour});
}

void FramesetDialog::Form_Load() {
    for (const char* item : kBorderSizes) cmbFrameBorder.AddItem(item);
    cmbFrameBorder.ListIndex(0);
}

// One definition is enough, so this runs after a change to either.
void FramesetDialog::EnableOK() {
    EnableWhen(btnFrameOK, !txtFrameCols.Text().empty() || !txtFrameRows.Text().empty());
}

// While one definition holds text the other is closed, so that only one is typed.
void FramesetDialog::txtFrameCols_Change() {
    // Emptying the box opens the other one again; the label follows so that both look alike.
    const bool free = txtFrameCols.Text().empty();
    txtFrameRows.Enabled(free);
    lblFrameRows.Enabled(free);
    EnableOK();
}

void FramesetDialog::txtFrameRows_Change() {
    const bool free = txtFrameRows.Text().empty();
    txtFrameCols.Enabled(free);
    lblFrameCols.Enabled(free);
    EnableOK();
}

void FramesetDialog::txtFrameColour_Change() { ShowColourOfText(txtFrameColour); }

void FramesetDialog::btnFrameBorderColour_Click() { PickColour(ql, txtFrameColour); }

// Unlike every other field, the border size goes in as the number it converts to.
std::optional<std::string> FramesetDialog::BuildTag() {
    std::string tag = "<FRAMESET";
    if (!txtFrameRows.Text().empty()) AppendQuotedAttribute(ql, tag, "ROWS", txtFrameRows.Text());
    if (!txtFrameCols.Text().empty()) AppendQuotedAttribute(ql, tag, "COLS", txtFrameCols.Text());
    // Written in both cases, unlike the optional attributes around it.
    AppendAttribute(tag, "FRAMEBORDER", chkFrameBorder.Value() == 1 ? "YES" : "NO");
    const std::string& size = cmbFrameBorder.Text();
    if (!size.empty()) {
        // The list also takes typed text, so the size is checked here; a refusal gives up the
        // whole tag.
        if (!CheckNumberField(ql, cmbFrameBorder, size, kNotNegative, "The Border Size cannot be less than 0!")) {
            return std::nullopt;
        }
        // The result is used without a test of its own and relies on the check above having turned
        // away text that does not convert.
        AppendAttribute(tag, "BORDER", std::to_string(*runtime::TextToInt16(size)));
    }
    if (!txtFrameColour.Text().empty()) AppendColourAttribute(tag, "BORDERCOLOR", txtFrameColour.Text());
    AppendExtraAttributes(ql, tag);
    tag += '>';
    return tag;
}

void FramesetDialog::btnFrameOK_Click() {
    const std::optional<std::string> tag = BuildTag();
    // After a refusal the dialog stays open with its fields as they were.
    if (!tag) return;
    // Outside edit mode a line break follows the start tag, so the enclosed text begins on its own
    // line.
    FinishOK(ql, *this, InEditMode(ql) ? *tag : *tag + ql.NewLine, ql.NewLine + "</FRAMESET>");
}

void FramesetDialog::btnFrameNO_Click() { CancelDialog(ql, *this); }

void FramesetDialog::btnFrameHelp_Click() { ShowDialogHelp(ql, *this); }

}  // namespace quillet
