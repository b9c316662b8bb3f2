/*
 * Builds a MULTICOL start tag from three combo boxes: column count, gutter and width. The count is
 * the one value OK depends on, so every event of its box leads to the same test that switches the
 * button. On OK, BuildTag gives back either the whole tag or nothing, and only a whole tag goes on
 * to FinishOK.
 */
#include "editor/dialogs/multicol_dialog.h"

#include <array>

#include "editor/dialogs/dialog_protocol.h"

namespace quillet {
namespace {

constexpr std::array<const char*, 4> kColumnCounts = {"2", "3", "4", "5"};
constexpr std::array<const char*, 5> kGutterWidths = {"5", "10", "15", "20", "25"};
constexpr std::array<const char*, 10> kSectionWidths = {"10%", "20%", "30%", "40%", "50%",
                                                        "60%", "70%", "80%", "90%", "100%"};

}  // namespace

MulticolDialog::MulticolDialog(Quillet& ql)
    : forms::Form(ql.app, "frmMulticol",
                  {.caption = "Multicolumn Properties", .clientWidth = 4095, .clientHeight = 1515,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 871,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    WireDialogUnload(ql, *this);
    // Typing and picking from the list raise different events, so all four run one test. KeyPress
    // sees the text before the key takes effect; the Change after it settles the button.
    cmbColNum.Change = [this] { cmbColNum_Change(); };
    cmbColNum.Click = [this] { cmbColNum_Change(); };
    cmbColNum.DblClick = [this] { cmbColNum_Change(); };
    cmbColNum.KeyPress = [this](int&) { cmbColNum_Change(); };
    btnColOK.Click = [this] { btnColOK_Click(); };
    btnColCancel.Click = [this] { btnColCancel_Click(); };
    btnColHelp.Click = [this] { btnColHelp_Click(); };
}

// No item is selected, so the boxes keep their design texts.
void MulticolDialog::Form_Load() {
    for (const char* item : kColumnCounts) cmbColNum.AddItem(item);
    for (const char* item : kGutterWidths) cmbColGutter.AddItem(item);
    for (const char* item : kSectionWidths) cmbColWidth.AddItem(item);
}

void MulticolDialog::cmbColNum_Change() { EnableWhen(btnColOK, !cmbColNum.Text().empty()); }

// The column count goes in unchecked, as typed.
std::optional<std::string> MulticolDialog::BuildTag() {
    // Has no test for an empty count: it relies on OK being disabled then. A count of 3 starts the
    // tag as "<MULTICOL COLS=3".
    std::string tag = "<MULTICOL COLS=" + cmbColNum.Text();
    const std::string& gutter = cmbColGutter.Text();
    if (!gutter.empty()) {
        // A gutter of 0 passes; only negative numbers are refused by this bound.
        if (!CheckNumberField(ql, cmbColGutter, gutter, kNotNegative, "The Gutter cannot be less than 0")) {
            return std::nullopt;
        }
        AppendAttribute(tag, "GUTTER", gutter);
    }
    const std::string& width = cmbColWidth.Text();
    if (!width.empty()) {
        // Both forms share kPositive, so a percentage has no bounds of its own: "150%" is tested
        // as 150, like a plain 150. The sign only chooses the message and is kept in the tag.
        const bool passes =
            EndsInPercent(width)
                ? CheckNumberField(ql, cmbColWidth, WithoutPercent(width), kPositive,
                                   "The percentage width must be greater than 0%")
                : CheckNumberField(ql, cmbColWidth, width, kPositive, "The width must be greater that 0.");
        if (!passes) return std::nullopt;
        AppendAttribute(tag, "WIDTH", width);
    }
    AppendExtraAttributes(ql, tag);
    tag += '>';
    return tag;
}

void MulticolDialog::btnColOK_Click() {
    const std::optional<std::string> tag = BuildTag();
    if (!tag) return;
    // A new tag is followed by a line break, so the column text starts on its own line. In edit
    // mode the tag goes in bare, so editing it again adds no further break.
    FinishOK(ql, *this, InEditMode(ql) ? *tag : *tag + ql.NewLine, "</MULTICOL>");
}

void MulticolDialog::btnColCancel_Click() { CancelDialog(ql, *this); }

void MulticolDialog::btnColHelp_Click() { ShowDialogHelp(ql, *this); }

}  // namespace quillet
