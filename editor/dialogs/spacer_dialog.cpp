/*
 * Builds one SPACER start tag and hands it to the shared dialog protocol for insertion, with empty
 * end text. The type list drives the rest: its text decides which fields are visible, which of
 * them must be filled before OK is enabled, and which attributes BuildTag writes. The change
 * handlers test only whether fields are empty; number ranges are checked when OK is pressed, and a
 * refused number leaves the dialog open with nothing inserted.
 */
#include "editor/dialogs/spacer_dialog.h"

#include <array>
#include <initializer_list>

#include "editor/dialogs/dialog_protocol.h"

namespace quillet {
namespace {

// Edit Current Tag selects both lists by position.
constexpr std::array<const char*, 3> kSpacerTypes = {"HORIZONTAL", "VERTICAL", "BLOCK"};
// The empty first entry stands for no alignment: Form_Load selects it, and BuildTag then writes no
// ALIGN.
constexpr std::array<const char*, 10> kSpacerAlignments = {"",       "LEFT",     "RIGHT",   "TOP",       "BOTTOM",
                                                           "MIDDLE", "BASELINE", "TEXTTOP", "ABSMIDDLE", "ABSBOTTOM"};

}  // namespace

SpacerDialog::SpacerDialog(Quillet& ql)
    : forms::Form(ql.app, "frmSpace",
                  {.caption = "Spacer Properties", .clientWidth = 4275, .clientHeight = 1860,
                   .borderStyle = forms::BorderStyle::Sizable, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 872,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    // The handlers here capture this, so they are usable only while this very object stays in
    // place.
    WireDialogUnload(ql, *this);
    // Four events of the type list lead to one handler. Running it twice for one choice is
    // harmless, because it only derives visibility and the OK state from the current text.
    cmbSpaceType.Click = [this] { cmbSpaceType_Click(); };
    cmbSpaceType.Change = [this] { cmbSpaceType_Click(); };
    cmbSpaceType.DblClick = [this] { cmbSpaceType_Click(); };
    cmbSpaceType.KeyPress = [this](int&) { cmbSpaceType_Click(); };
    txtSpaceSize.Change = [this] { txtSpaceSize_Change(); };
    txtSpaceWidth.Change = [this] { txtSpaceWidth_Change(); };
    txtSpaceHeight.Change = [this] { txtSpaceHeight_Change(); };
    btnSpaceOK.Click = [this] { btnSpaceOK_Click(); };
    btnSpaceCancel.Click = [this] { btnSpaceCancel_Click(); };
    btnSpaceHelp.Click = [this] { btnSpaceHelp_Click(); };
    SelectAllOnFocus({&txtSpaceSize, &txtSpaceWidth, &txtSpaceHeight});
}

// Selecting the first type lays the window out for it before it first shows.
void SpacerDialog::Form_Load() {
    for (const char* item : kSpacerTypes) cmbSpaceType.AddItem(item);
    // The items have to be added first, since position 0 does not exist in an empty list.
    cmbSpaceType.ListIndex(0);
    for (const char* item : kSpacerAlignments) cmbSpaceAlign.AddItem(item);
    cmbSpaceAlign.ListIndex(0);
}

// Compares the shown text, so the word must stay identical to the third entry of kSpacerTypes.
bool SpacerDialog::isBlock() const { return cmbSpaceType.Text() == "BLOCK"; }

void SpacerDialog::EnableOK() {
    if (isBlock()) {
        // A block needs both sizes: width 40 with an empty height keeps OK disabled. The other
        // types look at the size field alone.
        EnableWhen(btnSpaceOK, !txtSpaceWidth.Text().empty() && !txtSpaceHeight.Text().empty());
    } else {
        EnableWhen(btnSpaceOK, !txtSpaceSize.Text().empty());
    }
}

// The hidden fields keep their texts for when their type comes back.
void SpacerDialog::cmbSpaceType_Click() {
    const bool block = isBlock();
    // The size pair and the width pair occupy the same place in the frame, so one has to be hidden
    // whenever the other is shown.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&lblSpaceWidth, &txtSpaceWidth, &lblSpaceHeight,
                                                                   &txtSpaceHeight, &lblSpaceAlign, &cmbSpaceAlign}) {
        c->Visible(block);
    }
    lblSpaceSize.Visible(!block);
    txtSpaceSize.Visible(!block);
    // The required fields change with the type, so OK is judged again even though no text was
    // edited.
    EnableOK();
}

void SpacerDialog::txtSpaceSize_Change() {
    // The size counts for OK only while the type is not BLOCK; the width and height handlers test
    // the opposite.
    if (!isBlock()) EnableOK();
}

void SpacerDialog::txtSpaceWidth_Change() {
    if (isBlock()) EnableOK();
}

void SpacerDialog::txtSpaceHeight_Change() {
    if (isBlock()) EnableOK();
}

// Fields are written in a fixed order after the type, and an empty field leaves its attribute out.
// A VERTICAL spacer of size 20 gets TYPE and SIZE only, even if width and height still hold text
// from an earlier BLOCK choice.
std::optional<std::string> SpacerDialog::BuildTag() {
    std::string tag = "<SPACER TYPE=" + cmbSpaceType.Text();
    if (isBlock()) {
        const std::string& width = txtSpaceWidth.Text();
        if (!width.empty()) {
            if (!CheckNumberField(ql, txtSpaceWidth, width, kNotNegative, "The Width cannot be less than 0")) {
                return std::nullopt;
            }
            AppendAttribute(tag, "WIDTH", width);
        }
        const std::string& height = txtSpaceHeight.Text();
        if (!height.empty()) {
            if (!CheckNumberField(ql, txtSpaceHeight, height, kNotNegative, "The Height cannot be less than 0")) {
                return std::nullopt;
            }
            AppendAttribute(tag, "HEIGHT", height);
        }
        if (!cmbSpaceAlign.Text().empty()) AppendAttribute(tag, "ALIGN", cmbSpaceAlign.Text());
    } else {
        const std::string& size = txtSpaceSize.Text();
        if (!size.empty()) {
            // The size has a stricter bound than the block's fields: its message rules out 0,
            // while the width and height messages rule out only values below 0.
            if (!CheckNumberField(ql, txtSpaceSize, size, kPositive, "The Size must be greater than 0")) {
                return std::nullopt;
            }
            AppendAttribute(tag, "SIZE", size);
        }
    }
    // Has to come before the closing bracket, or the extra attributes would land outside the tag.
    AppendExtraAttributes(ql, tag);
    tag += '>';
    return tag;
}

void SpacerDialog::btnSpaceOK_Click() {
    const std::optional<std::string> tag = BuildTag();
    if (!tag) return;
    FinishOK(ql, *this, *tag, "");
}

void SpacerDialog::btnSpaceCancel_Click() { CancelDialog(ql, *this); }

void SpacerDialog::btnSpaceHelp_Click() { ShowDialogHelp(ql, *this); }

}  // namespace quillet
