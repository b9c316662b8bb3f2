// The layout of `TagInsert` by element: what the Change of `txtTagStart` does.
#include <optional>
#include <string_view>
#include <vector>

#include "editor/dialogs/dialog_protocol.h"
#include "editor/dialogs/tag_insert.h"

namespace quillet {

namespace {

// When a row of a block applies.
enum class When { Always, Enhanced };

// One row of an element's block: a control shown (or, with show false, only
// changed), given a caption, a place, a width, a focus place or a typed text.
// A focus place moves the control there and shifts the ones in between, so
// the rows' order is part of the design: a label's place comes before its field's.
struct FieldRow {
    // Must match the name given to the control's constructor, such as "cmbTag1"; ApplyRow skips a
    // row whose name finds no control, with no error.
    std::string_view control;
    // Rows run in table order, so an Enhanced row placed after an Always row for the same control
    // overrides it: in "<OL" the clear list keeps its design width of 1035, and with enhancements
    // on a later row widens it to 1635.
    When when = When::Always;
    // False does not hide anything; it only leaves visibility as it was. The enhanced "<OL" rows
    // with show false adjust controls that earlier rows have already shown.
    bool show = true;
    // Reaches labels and check boxes only, and empty keeps the caption from the design, so a row
    // cannot blank one.
    std::string_view caption = {};
    // Unset keeps the design value or the one an earlier row gave. Optionals are needed because
    // zero is a real value: several rows ask for focus place 0.
    std::optional<int> left = std::nullopt;
    std::optional<int> top = std::nullopt;
    std::optional<int> width = std::nullopt;
    // In "<DL" the header box moves from place 22 to 1, which pushes lblTag2 from 3 to 4 and
    // cmbTag2 from 4 to 5. Those two keep their order without rows of their own giving a place.
    std::optional<int> place = std::nullopt;
    // Typed into combo boxes only. The rows that use it name cmbTag3 and cmbTag4, whose
    // DropDownCombo style accepts text that is not in the list, so it can be set before the list
    // is filled.
    std::string_view text = {};
};

// Size of the frame `box`, not of the window; SizeFromFrame adds the room for the buttons.
struct FrameExtent {
    int width;
    int height;
};

// One layout shared by the elements in `starts`. Adding an element means adding its start text
// here and, unless the default lists suit it, a branch in FillLists.
struct ElementBlock {
    std::vector<std::string_view> starts;
    // Read with the index of the matching start text and without a bounds check, so both vectors
    // must have the same length.
    std::vector<std::string_view> captions;  // one per start text
    FrameExtent frame;
    // Unset means the basic frame serves both modes, even when there are Enhanced rows: the cells'
    // colour field ends at 1020 + 315 = 1335, inside their height of 1455.
    std::optional<FrameExtent> enhancedFrame;
    std::vector<FieldRow> rows;
    // OK starts out disabled for these elements, and no step of the layout enables it again.
    bool disablesOK = false;
};

constexpr When Enh = When::Enhanced;

// The table is built on the first call and kept for the life of the program. Its string views
// point at literals, which live as long, so the references handed out stay valid.
const std::vector<ElementBlock>& ElementBlocks() {
    static const std::vector<ElementBlock> blocks = {
        {{"<BR", "<PRE", "<DT", "<DD"},
         {"Line Break Properties", "PreFormatted Text Properties", "Term Properties", "Definition Properties"},
         {2595, 1515},
         std::nullopt,
         {{.control = "lblTag1", .caption = "&Until clear on"}, {.control = "cmbTag2", .top = 240}}},
        {{"<ADDRESS", "<BLOCKQUOTE"},
         {"Address Text Properties", "Block Quote Properties"},
         {2595, 1515},
         std::nullopt,
         {{.control = "lblTag1", .caption = "&Until Clear on"},
          {.control = "cmbTag2", .top = 240, .place = 1},
          {.control = "chkTag1", .caption = "&Wrap Text", .left = 1200, .top = 600, .width = 1215}}},
        {{"<P", "<DIV"},
         {"Paragraph Properties", "Division Properties"},
         {2595, 1515},
         std::nullopt,
         {{.control = "lblTag1", .caption = "&Alignment"},
          {.control = "cmbTag1"},
          {.control = "lblTag2", .caption = "&Until Clear on"},
          {.control = "cmbTag2"},
          {.control = "chkTag1", .caption = "&Wrap Text", .left = 1200, .width = 1215}}},
        {{"<DL"},
         {"Definition List Properties"},
         {3195, 1515},
         std::nullopt,
         {{.control = "lblTag1", .caption = "List &Header"},
          {.control = "txtListHeader", .place = 1},
          {.control = "lblTag2", .caption = "&Until clear on"},
          {.control = "cmbTag2"}}},
        {{"<UL"},
         {"UnOrdered List Properties"},
         {3195, 1455},
         std::nullopt,
         {{.control = "lblTag1", .caption = "List &Header"},
          {.control = "txtListHeader", .place = 1},
          {.control = "lblTag2", .caption = "&Until clear on"},
          {.control = "cmbTag2"},
          {.control = "chkTag1", .caption = "&Bullets", .left = 1440, .width = 1095}}},
        {{"<OL"},
         {"Ordered List Properties"},
         {3195, 1455},
         FrameExtent{3195, 1935},
         {{.control = "lblTag1", .caption = "List &Header"},
          {.control = "txtListHeader", .place = 1},
          {.control = "lblTag2", .caption = "&Until clear on"},
          {.control = "cmbTag2"},
          {.control = "lblTag2", .when = Enh, .show = false, .place = 2},
          {.control = "cmbTag2", .when = Enh, .show = false, .width = 1635, .place = 3},
          {.control = "lblColSpan", .when = Enh, .caption = "Number &Type", .left = 240, .top = 1140, .place = 4},
          {.control = "cmbTag1", .when = Enh, .top = 1080, .width = 1635, .place = 5},
          {.control = "lblRowSpan", .when = Enh, .caption = "&Start Number", .left = 240, .top = 1560, .place = 6},
          {.control = "cmbTag4", .when = Enh, .top = 1500, .width = 1635, .place = 7, .text = "1"}}},
        {{"<LI"},
         {"List Item Properties"},
         {2595, 1515},
         FrameExtent{3195, 1515},
         {{.control = "lblTag2", .caption = "&Until Clear on", .top = 300},
          {.control = "cmbTag2", .top = 240},
          {.control = "lblTag2", .when = Enh, .show = false, .place = 0},
          {.control = "cmbTag2", .when = Enh, .show = false, .width = 1575, .place = 1},
          {.control = "lblTag1", .when = Enh, .caption = "Number &Type", .top = 720, .place = 2},
          {.control = "cmbTag1", .when = Enh, .top = 660, .width = 1575, .place = 3},
          {.control = "lblRowSpan", .when = Enh, .caption = "Change to &Number", .left = 180, .top = 1080,
           .place = 4},
          {.control = "txtListHeader", .when = Enh, .left = 1860, .top = 1080, .width = 1155, .place = 5}}},
        {{"<HR"},
         {"Horizontal Rule Properties"},
         {2595, 1455},
         FrameExtent{4935, 1455},
         {{.control = "lblTag1", .caption = "&Alignment"},
          {.control = "cmbTag1"},
          {.control = "chkTag1", .when = Enh, .caption = "&Shading", .left = 1320, .top = 660, .width = 1095},
          {.control = "lblColSpan", .when = Enh, .caption = "Rule &Height", .place = 4},
          {.control = "cmbTag4", .when = Enh, .left = 3780, .place = 5},
          {.control = "lblRowSpan", .when = Enh, .caption = "Rule &Width", .place = 6},
          {.control = "cmbTag3", .when = Enh, .left = 3780, .place = 7}}},
        // The cells' wrap box stays hidden: shown, it would lie over the
        // enhanced colour field. It keeps its value, which Edit Current Tag may clear.
        {{"<TD", "<TH"},
         {"Table Data Cell Properties", "Table Header Cell Properties"},
         {4935, 1455},
         std::nullopt,
         {{.control = "lblTag1", .caption = "&Horiz. Align"},
          {.control = "cmbTag1"},
          {.control = "lblTag2", .caption = "&Vert. Align"},
          {.control = "cmbTag2"},
          {.control = "lblColSpan", .caption = "&Column Span"},
          {.control = "cmbCellColSpan"},
          {.control = "lblRowSpan", .caption = "&Row Span"},
          {.control = "cmbCellRowSpan"},
          {.control = "lbltblBG", .when = Enh, .caption = "&Back Colour"},
          {.control = "txtTblBG", .when = Enh},
          {.control = "btnTblBG", .when = Enh},
          {.control = "chkTag1", .show = false, .caption = "&Wrap Cell Text", .left = 1440, .width = 1635}}},
        {{"<TR"},
         {"Table Row Properties"},
         {2595, 1455},
         FrameExtent{2595, 1815},
         {{.control = "lblTag1", .caption = "&Horiz. Align"},
          {.control = "cmbTag1"},
          {.control = "lblTag2", .caption = "&Vert. Align"},
          {.control = "cmbTag2"},
          {.control = "lbltblBG", .show = false, .caption = "&Back Colour", .place = 5},
          {.control = "txtTblBG", .show = false, .place = 6},
          {.control = "btnTblBG", .show = false, .place = 7},
          {.control = "lbltblBG", .when = Enh},
          {.control = "txtTblBG", .when = Enh},
          {.control = "btnTblBG", .when = Enh},
          {.control = "chkTag1", .caption = "&Wrap Text", .left = 900, .width = 1635},
          {.control = "chkTag1", .when = Enh, .show = false, .top = 1440}}},
        {{"<H"},
         {"Heading Properties"},
         {2595, 1815},
         std::nullopt,
         {{.control = "lblTag1", .caption = "&Alignment", .place = 0},
          {.control = "cmbTag1", .place = 1},
          {.control = "lblTag2", .caption = "&Until Clear on", .place = 2},
          {.control = "cmbTag2", .place = 3},
          {.control = "lblTag3", .caption = "Heading &Level", .left = 120, .top = 1140, .place = 4},
          {.control = "cmbTag5", .place = 5},
          {.control = "chkTag1", .caption = "Text &Wraps", .left = 900, .top = 1440, .width = 1635, .place = 6}}},
        {{"<BGSOUND"},
         {"Background Sound Properties"},
         {4935, 1515},
         std::nullopt,
         {{.control = "lblTag1", .caption = "&Sound File"},
          {.control = "txtListHeader", .width = 2955, .place = 1},
          {.control = "btnBrowse", .place = 2},
          {.control = "lblTag2", .caption = "&Repeat"},
          {.control = "cmbTag3"}},
         true},
        {{"<FRAME"},
         {"Frame Properties"},
         {4935, 2415},
         std::nullopt,
         {{.control = "lblTag1", .caption = "&Source URL"},
          {.control = "txtListHeader", .width = 2955, .place = 1},
          {.control = "btnBrowse", .place = 2},
          {.control = "lblTag2", .caption = "&Window Name", .place = 3},
          {.control = "txtTag1", .place = 4},
          {.control = "lblColSpan", .caption = "Margin H&eight", .left = 200, .top = 1140, .place = 5},
          {.control = "cmbTag4", .left = 1440, .top = 1080, .place = 6},
          {.control = "lblRowSpan", .caption = "Margin &Width", .left = 240, .top = 1560, .place = 7},
          {.control = "cmbTag3", .left = 1440, .top = 1500, .place = 8},
          {.control = "lblTag3", .caption = "Scro&lling", .left = 2940, .top = 1140, .place = 9},
          {.control = "cmbTag1", .left = 3780, .top = 1080, .place = 10},
          {.control = "chkTag1", .caption = "&Resizable", .left = 2940, .top = 1500, .place = 11},
          {.control = "lbltblBG", .caption = "&Border Colour", .left = 120, .top = 2040, .place = 12},
          {.control = "txtTblBG", .left = 1380, .top = 1980, .place = 13},
          {.control = "btnTblBG", .left = 2220, .top = 1980, .place = 14},
          {.control = "chkTag2", .caption = "&Frame has Border", .place = 15}}},
        {{"<PARAM"},
         {"Parameter Properties"},
         {3975, 1515},
         std::nullopt,
         {{.control = "lblTag1", .caption = "&Name", .left = 120, .width = 500, .place = 0},
          {.control = "txtListHeader", .left = 740, .width = 3095, .place = 1},
          {.control = "lblTag2", .caption = "&Value", .left = 120, .width = 500, .place = 2},
          {.control = "txtTag1", .left = 740, .width = 3095, .place = 3}}},
        {{"<MAP"},
         {"Client Side ImageMap Properties"},
         {3075, 1515},
         std::nullopt,
         {{.control = "lblTag1", .caption = "&Name", .left = 120, .width = 500, .place = 0},
          {.control = "txtListHeader", .left = 740, .width = 2235, .place = 1}},
         true},
        {{"<TEXTAREA"},
         {"Multi Line Text Field Properties"},
         {4935, 1515},
         std::nullopt,
         {{.control = "lblTag1", .caption = "&Name of Field"},
          {.control = "txtListHeader", .place = 1},
          {.control = "lblTag2", .caption = "&Alignment", .place = 2},
          {.control = "cmbTag2", .place = 3},
          {.control = "lblColSpan", .caption = "&Width", .place = 4},
          {.control = "cmbTag4", .left = 3780, .place = 5, .text = "30"},
          {.control = "lblRowSpan", .caption = "&Height", .place = 6},
          {.control = "cmbTag3", .left = 3780, .place = 7, .text = "5"},
          {.control = "chkTag1", .caption = "&Enable Field", .left = 3300, .width = 1500, .place = 8}},
         true},
    };
    return blocks;
}

// ---- the lists ------------------------------------------------------------------

using Items = std::vector<std::string_view>;

// The empty first item matters in a DropDownList, where nothing can be typed: it is how the user
// goes back to no alignment.
const Items kCellAlignments = {"", "LEFT", "RIGHT", "CENTER", "JUSTIFY", "DECIMAL"};
const Items kVerticalAlignments = {"", "TOP", "MIDDLE", "BOTTOM", "BASELINE"};
// No empty item here, so FillLists selects the first one and a cell starts with a span of 1.
const Items kSpans = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
// Without an empty item, a selection has to be made in code; FillLists picks AUTO.
const Items kScrolling = {"AUTO", "YES", "NO"};
// Serves both margin fields of "<FRAME". They are editable combos, so other numbers can be typed
// and the field can be left empty.
const Items kMargins = {"1", "2", "3", "4", "5", "10"};
const Items kTextAreaAlignments = {"", "LEFT", "RIGHT", "TOP", "BOTTOM", "MIDDLE"};
// Shared by the width and the height of a text area, whose starting values, 30 and 5, come from
// the block's rows.
const Items kTextAreaSizes = {"5",  "10", "15", "20", "25", "30", "35", "40", "45", "50",
                              "55", "60", "65", "70", "75", "80", "85", "90", "95", "100"};
// Descriptive words rather than attribute values, so whatever reads the choice has to translate
// it. Used for "<OL" and "<LI".
const Items kNumberTypes = {"", "Numbers", "Upper Case", "Lower Case", "Large Roman", "Small Roman"};
const Items kClears = {"", "LEFT", "RIGHT", "ALL"};
const Items kStartNumbers = {"1", "2", "3", "4", "5", "10"};
const Items kRepeats = {"", "INFINITE", "1", "2", "3", "4", "5"};
const Items kRuleAlignments = {"", "LEFT", "RIGHT", "CENTER"};
const Items kRuleWidths = {"", "100%", "90%", "80%", "70%", "60%", "50%", "40%", "30%", "20%", "10%"};
const Items kRuleHeights = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
const Items kBlockAlignments = {"", "LEFT", "RIGHT", "CENTER", "JUSTIFY"};
// The item at index i is level i + 1, so selecting index 0 means level 1.
const Items kHeadingLevels = {"1", "2", "3", "4", "5", "6"};

// Adds to what the list already holds and clears nothing, so filling the same list twice repeats
// its items.
void Fill(forms::ComboBox& list, const Items& items) {
    for (std::string_view item : items) list.AddItem(std::string(item));
}

// Applies one row, changing only the properties the row sets. The control is shown last, so it
// appears with its caption, place and size already set.
void ApplyRow(forms::Form& form, const FieldRow& row) {
    forms::Control* control = form.control(row.control);
    if (!control) return;
    if (!row.caption.empty()) {
        // The row does not say what kind of control it names, so the casts find out; a caption on
        // any other kind is ignored.
        if (auto* label = dynamic_cast<forms::Label*>(control)) label->Caption(std::string(row.caption));
        if (auto* check = dynamic_cast<forms::CheckBox*>(control)) check->Caption(std::string(row.caption));
    }
    // Position and width follow the caption because the labels size themselves: values given by
    // the row are written after that adjustment.
    if (row.left) control->Left(*row.left);
    if (row.top) control->Top(*row.top);
    if (row.width) control->Width(*row.width);
    if (row.place) control->TabIndex(*row.place);
    if (!row.text.empty()) {
        if (auto* combo = dynamic_cast<forms::ComboBox*>(control)) combo->Text(row.text);
    }
    if (row.show) control->Visible(true);
}

}  // namespace

// The order counts: ApplyElementBlock sets the frame's size, which SizeFromFrame then reads. A
// start text with no block shows no fields and keeps the current caption and frame, yet the window
// is still sized and the default lists are still filled.
void TagInsertDialog::txtTagStart_Change() {
    const std::string start = txtTagStart.Text();
    const bool enhanced = EnhancedEnabled(ql);
    ApplyElementBlock(start, enhanced);
    SizeFromFrame();
    FillLists(start);
}

// Finds the block that lists the start text, then sets the caption, the frame and the rows in that
// order. The few settings a row cannot express follow as special cases.
void TagInsertDialog::ApplyElementBlock(const std::string& start, bool enhanced) {
    for (const ElementBlock& block : ElementBlocks()) {
        for (std::size_t i = 0; i < block.starts.size(); ++i) {
            // Compares the whole text, since many starts are prefixes of others: "<P" must not
            // match "<PRE" or "<PARAM", nor "<H" match "<HR".
            if (block.starts[i] != start) continue;
            Caption(std::string(block.captions[i]));
            // For "<OL" this gives a height of 1935 with enhancements and 1455 without; for "<TD"
            // it is 1455 either way.
            const FrameExtent frame = enhanced && block.enhancedFrame ? *block.enhancedFrame : block.frame;
            box.Width(frame.width);
            box.Height(frame.height);
            for (const FieldRow& row : block.rows) {
                if (row.when == When::Always || enhanced) ApplyRow(*this, row);
            }
            if (block.disablesOK) btnTagOK.Enabled(false);
            if (start == "<BGSOUND") btnBrowse.Picture(Picture1.Picture());
            if (start == "<H") {
                Fill(cmbTag5, kHeadingLevels);
                // The level list has no empty item, so level 1 is selected from the start.
                cmbTag5.ListIndex(0);
            }
            // Filled here rather than in FillLists, which is not told whether enhancements are on.
            // Without them both fields stay hidden and their lists empty.
            if (start == "<HR" && enhanced) {
                Fill(cmbTag3, kRuleWidths);
                Fill(cmbTag4, kRuleHeights);
            }
            // Each start text appears in a single block, so the search can end at the first match.
            return;
        }
    }
}

// Fits the window around the frame and sets the three buttons in a column to its right. For "<P"
// the frame is 2595 by 1515, so the window becomes 3855 by 1920 and the buttons stand at 2720.
void TagInsertDialog::SizeFromFrame() {
    Height(box.Height() + 405);
    Width(box.Width() + 1260);
    // The frame starts at 60, so its right edge is at width + 60 and the buttons begin 65 beyond
    // it. At 975 wide they end at width + 1100, inside the window's width + 1260.
    const int buttonsLeft = box.Width() + 125;
    btnTagOK.Left(buttonsLeft);
    btnTagNO.Left(buttonsLeft);
    btnHelp.Left(buttonsLeft);
}

// Fills lists by element whether or not their fields are shown, so a basic "<OL" also gets number
// types in its hidden cmbTag1. The same combo takes different lists: cmbTag2 holds clears,
// vertical alignments or a text area's alignments.
void TagInsertDialog::FillLists(const std::string& start) {
    if (start == "<TR" || start == "<TH" || start == "<TD") {
        Fill(cmbTag1, kCellAlignments);
        Fill(cmbTag2, kVerticalAlignments);
        Fill(cmbCellRowSpan, kSpans);
        Fill(cmbCellColSpan, kSpans);
        cmbCellRowSpan.ListIndex(0);
        cmbCellColSpan.ListIndex(0);
    } else if (start == "<FRAME") {
        Fill(cmbTag1, kScrolling);
        cmbTag1.ListIndex(0);
        Fill(cmbTag3, kMargins);
        Fill(cmbTag4, kMargins);
    } else if (start == "<TEXTAREA") {
        Fill(cmbTag2, kTextAreaAlignments);
        // The rows have already typed 5 here and 30 into cmbTag4; the lists only add choices to
        // pick from.
        Fill(cmbTag3, kTextAreaSizes);
        Fill(cmbTag4, kTextAreaSizes);
    } else if (start == "<OL") {
        Fill(cmbTag1, kNumberTypes);
        Fill(cmbTag2, kClears);
        Fill(cmbTag4, kStartNumbers);
    } else if (start == "<BGSOUND") {
        Fill(cmbTag3, kRepeats);
    } else if (start == "<LI") {
        Fill(cmbTag1, kNumberTypes);
        Fill(cmbTag2, kClears);
    } else if (start == "<HR") {
        // The rule's width and height lists are filled in ApplyElementBlock, and cmbTag2 gets none
        // because the rule does not show it.
        Fill(cmbTag1, kRuleAlignments);
    } else {
        // The default for every start text not named above, including "<MAP" and "<PARAM", which
        // show neither list. A new element that needs other items must get its branch before this
        // one.
        Fill(cmbTag1, kBlockAlignments);
        Fill(cmbTag2, kClears);
    }
}

}  // namespace quillet
