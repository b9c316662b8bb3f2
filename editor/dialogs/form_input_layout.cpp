// The layout of `frmInput` by kind of field: what the Change of `txtInputType` does.
#include <optional>
#include <string_view>
#include <vector>

#include "editor/dialogs/dialog_protocol.h"
#include "editor/dialogs/form_input.h"

namespace quillet {

namespace {

// One step of a kind's layout: a control shown (or, with show false, only
// changed), given a caption, a place, a size or a focus place. A focus place
// moves the control there and shifts the ones in between, so the steps' order
// is part of the design. `onlyFor` limits a step to one kind of its row.
struct LayoutStep {
    // Looked up through the form's control() when the step runs. A name the form does not know is
    // passed over without an error, so a misspelt one only shows as a control that stays
    // unchanged.
    std::string_view control;
    bool show = true;
    // Empty keeps the caption the control already has, so a step cannot blank one out.
    std::string_view caption = {};
    // This and the other optional numbers are tested for presence, not for value. A 0 is therefore
    // a real setting, as in the RESET row's place 0, and an absent number leaves the control as it
    // stands.
    std::optional<int> left = std::nullopt;
    std::optional<int> top = std::nullopt;
    std::optional<int> width = std::nullopt;
    std::optional<int> height = std::nullopt;
    std::optional<int> place = std::nullopt;
    std::string_view leftOf = {};  // the left edge taken from this control
    std::string_view onlyFor = {};
};

// One row of the table: the kinds that share it, the frame's size, the steps and what is switched
// on after them. A frame size left out keeps the frame's present one, and FitToFrame then works
// from that.
struct KindLayout {
    std::vector<std::string_view> kinds;
    std::optional<int> frameWidth = std::nullopt;
    std::optional<int> frameHeight = std::nullopt;
    // Applied from first to last, and a control may come up more than once: the SCRIBBLE and IMAGE
    // row first shows lblInput3 with its caption and later names it again only to set its place.
    std::vector<LayoutStep> steps;
    // True for OPTION, RESET and SUBMIT. False leaves the button in its present state; it does not
    // disable it.
    bool enablesOK = false;
    bool fillsAlignment = false;
};

// Tested in this order; the first row naming the kind applies.
const std::vector<KindLayout>& KindLayouts() {
    // Built on the first call and kept until the program ends, so the row pointers LayoutOf hands
    // out stay valid. The string views point at literals; a name put together at run time would
    // dangle here.
    static const std::vector<KindLayout> layouts = {
        {.kinds = {"TEXT", "PASSWORD"},
         .steps = {{.control = "lblInput1"},
                   {.control = "txtInput1"},
                   {.control = "lblInput2", .caption = "&Initial Text"},
                   {.control = "txtInput2"},
                   {.control = "lblInput3"},
                   {.control = "txtInput3"},
                   {.control = "lblInput4"},
                   {.control = "txtInput4"},
                   {.control = "chkInputEnable"}}},
        {.kinds = {"CHECKBOX", "RADIO"},
         .frameWidth = 2985,
         .frameHeight = 1755,
         .steps = {{.control = "lblInput1"},
                   {.control = "txtInput1"},
                   {.control = "lblInput2", .caption = "&Value"},
                   {.control = "txtInput2"},
                   {.control = "lblInput5"},
                   {.control = "chkInput1", .place = 5},
                   {.control = "chkInputEnable", .left = 1380, .top = 1290, .place = 6}}},
        {.kinds = {"OPTION"},
         .frameWidth = 3135,
         .frameHeight = 1395,
         .steps = {{.control = "lblInput2", .caption = "&Value", .top = 300},
                   {.control = "txtInput2", .top = 240, .place = 1},
                   {.control = "lblInput5", .top = 720},
                   {.control = "chkInput1", .top = 600, .place = 5},
                   {.control = "chkInputEnable", .top = 900, .place = 6, .leftOf = "chkInput1"}},
         .enablesOK = true},
        {.kinds = {"SELECT"},
         .frameWidth = 3135,
         .frameHeight = 1345,
         .steps = {{.control = "lblInput1"},
                   {.control = "txtInput1"},
                   {.control = "chkInput1", .caption = "&Multiple Choice", .left = 720, .top = 540, .width = 1635,
                    .place = 2},
                   {.control = "chkInputEnable", .left = 720, .top = 900, .place = 3}}},
        {.kinds = {"RANGE"},
         .frameWidth = 4875,
         .steps = {{.control = "lblInput1"},
                   {.control = "txtInput1"},
                   {.control = "lblInput2"},
                   {.control = "txtInput2"},
                   // Set at 2820 like its neighbour below, this label ends 165
                   // twips short of its field and its caption reaches under the
                   // name field; with its right edge beside its field, as in every
                   // other layout of this dialog, the caption stands clear.
                   {.control = "lblInput3", .caption = "&Upper Bounds", .left = 2940},
                   {.control = "txtInput3", .left = 4380},
                   {.control = "lblInput4", .caption = "&Lower Bounds", .left = 2820},
                   {.control = "txtInput4", .left = 4380},
                   {.control = "chkInputEnable", .left = 3420}}},
        // An image button has no alternate text.
        {.kinds = {"SCRIBBLE", "IMAGE"},
         .steps = {{.control = "lblInput1"},
                   {.control = "txtInput1"},
                   {.control = "lblInput2", .caption = "Alternate &Text", .onlyFor = "SCRIBBLE"},
                   {.control = "txtInput2", .onlyFor = "SCRIBBLE"},
                   {.control = "lblInput3", .caption = "&Image File"},
                   {.control = "txtInput4", .left = 3060, .width = 2595},
                   {.control = "btnInputImage"},
                   {.control = "lblInput6"},
                   {.control = "cmbInput1"},
                   {.control = "chkInputEnable", .left = 1320, .place = 4},
                   {.control = "chkInputEnable", .top = 540, .onlyFor = "IMAGE"},
                   {.control = "lblInput3", .show = false, .place = 5},
                   {.control = "txtInput4", .show = false, .place = 6},
                   {.control = "btnInputImage", .show = false, .place = 7},
                   {.control = "lblInput6", .show = false, .place = 8},
                   {.control = "cmbInput1", .show = false, .place = 9}},
         .fillsAlignment = true},
        {.kinds = {"HIDDEN"},
         .frameWidth = 2985,
         .steps = {{.control = "lblInput1"},
                   {.control = "txtInput1"},
                   {.control = "lblInput2", .caption = "&Initial Text"},
                   {.control = "txtInput2"},
                   {.control = "chkInputEnable", .left = 1320}}},
        {.kinds = {"RESET"},
         .steps = {{.control = "lblInput2", .caption = "&Button Text", .top = 300, .place = 0},
                   {.control = "txtInput2", .top = 240, .place = 1},
                   {.control = "chkInputEnable", .left = 1440, .top = 600, .place = 2},
                   {.control = "lblInput3", .caption = "&Image File", .place = 4},
                   {.control = "txtInput4", .left = 3060, .width = 2595, .place = 5},
                   {.control = "btnInputImage", .place = 6},
                   {.control = "lblInput6", .place = 7},
                   {.control = "cmbInput1", .place = 8}},
         .enablesOK = true,
         .fillsAlignment = true},
        {.kinds = {"SUBMIT"},
         .steps = {{.control = "lblInput1"},
                   {.control = "txtInput1"},
                   {.control = "lblInput2", .caption = "&Button Text"},
                   {.control = "txtInput2"},
                   {.control = "lblInput3", .caption = "&Image File", .place = 4},
                   {.control = "txtInput4", .left = 3060, .width = 2595, .place = 5},
                   {.control = "btnInputImage", .place = 6},
                   {.control = "chkInputEnable", .left = 1440, .place = 7},
                   {.control = "lblInput6", .place = 8},
                   {.control = "cmbInput1", .place = 9}},
         .enablesOK = true,
         .fillsAlignment = true},
        {.kinds = {"FILE"},
         .steps = {{.control = "lblInput1"},
                   {.control = "txtInput1"},
                   {.control = "chkInputEnable", .left = 1440, .top = 540, .place = 2},
                   {.control = "chkInput1", .caption = "&Accept All Files", .left = 2820, .width = 1600, .place = 3},
                   {.control = "lblInput3", .caption = "Accepted MIME Types", .left = 3120, .top = 300,
                    .width = 1215, .height = 435, .place = 4},
                   {.control = "lstInput1", .place = 5},
                   {.control = "txtInput4", .left = 4500, .top = 960, .width = 1095, .place = 6}}},
    };
    return layouts;
}

// Ties a kind to the form's title and to the number given to HelpContextID, so both change
// together.
struct KindTitle {
    std::string_view kind;
    std::string_view caption;
    int helpContext;
};

// Read only once a layout row has been found, so a new kind needs an entry in both tables: with a
// title alone it gets neither title nor help number, and with a row alone the form keeps its
// earlier ones.
const std::vector<KindTitle> kKindTitles = {
    {"TEXT", "Single Line Text Field Properties", 840},
    {"PASSWORD", "Password Field Properties", 842},
    {"CHECKBOX", "Checkbox Field Properties", 843},
    {"RADIO", "Radio Button Field Properties", 844},
    {"SELECT", "Select Menu Field Properties", 845},
    {"OPTION", "Select Option Properties", 846},
    {"RANGE", "Range Field Properties", 847},
    {"SCRIBBLE", "Scribble on Image Field Properties", 848},
    {"FILE", "File Attachment Field Properties", 849},
    {"HIDDEN", "Hidden Field Properties", 850},
    {"SUBMIT", "Submit Button Properties", 851},
    {"IMAGE", "Image Button Properties", 852},
    {"RESET", "Reset Button Properties", 853},
};

// The alignment list by position: Edit Current Tag selects its entries so.
const std::vector<std::string_view> kAlignments = {"", "LEFT", "RIGHT", "TOP", "BOTTOM", "MIDDLE"};

// Offered in lstInput1 for the FILE kind only.
const std::vector<std::string_view> kMimeTypes = {"audio/*", "video/*", "image/*", "text/*"};

// Compares exactly and with regard to case, over each row's kinds in turn: RADIO finds the row it
// shares with CHECKBOX, while lower-case radio or an empty text finds nothing and gives null.
const KindLayout* LayoutOf(std::string_view kind) {
    for (const KindLayout& layout : KindLayouts()) {
        for (std::string_view k : layout.kinds) {
            if (k == kind) return &layout;
        }
    }
    return nullptr;
}

// Finds out at run time whether the control is a label or a check box. On a control of another
// type a step's caption has no effect.
void SetCaption(forms::Control& control, std::string_view caption) {
    if (auto* label = dynamic_cast<forms::Label*>(&control)) label->Caption(std::string(caption));
    if (auto* box = dynamic_cast<forms::CheckBox*>(&control)) box->Caption(std::string(caption));
}

}  // namespace

// Lays the form out in one pass: find the row, run its steps, set the frame, switch on what the
// kind needs, set title and help, then fit the form. Nothing here hides a control or empties a
// list, so it counts on starting from the form's designed state, not from another kind's layout.
void FormInputDialog::txtInputType_Change() {
    const std::string kind = txtInputType.Text();
    if (const KindLayout* layout = LayoutOf(kind)) {
        // The file attachment's two-line caption wraps within the box it is given.
        if (kind == "FILE") lblInput3.WordWrap(true);
        for (const LayoutStep& step : layout->steps) {
            // Lets two kinds share a row: IMAGE passes over the two alternate text steps, and
            // SCRIBBLE passes over the one that sets chkInputEnable's top to 540.
            if (!step.onlyFor.empty() && step.onlyFor != kind) continue;
            // The this-> is needed: the new pointer has the same name as the member function and
            // hides it from here on.
            forms::Control* control = this->control(step.control);
            if (control == nullptr) continue;
            if (step.left) control->Left(*step.left);
            // Runs after the plain left and so wins over it. It reads the other control's position
            // at this moment, so a step that moves that control has to come earlier in the row.
            if (!step.leftOf.empty()) {
                if (const forms::Control* other = this->control(step.leftOf)) control->Left(other->Left());
            }
            if (step.top) control->Top(*step.top);
            if (step.width) control->Width(*step.width);
            if (step.height) control->Height(*step.height);
            // After the place: a label sized to its caption keeps its right
            // edge beside its field.
            if (!step.caption.empty()) SetCaption(*control, step.caption);
            // A step with show false leaves visibility alone; it does not hide the control.
            if (step.show) control->Visible(true);
            // Each move shifts other controls, so rows set their places in rising order. For
            // SCRIBBLE chkInputEnable goes to 4, then lblInput3 to 5, txtInput4 to 6,
            // btnInputImage to 7, lblInput6 to 8 and cmbInput1 to 9, and no later move disturbs an
            // earlier one.
            if (step.place) control->TabIndex(*step.place);
        }
        // The frame must have its final size before FitToFrame reads it at the end.
        if (layout->frameWidth) Frame1.Width(*layout->frameWidth);
        if (layout->frameHeight) Frame1.Height(*layout->frameHeight);
        if (layout->enablesOK) btnInputOK.Enabled(true);
        if (layout->fillsAlignment) {
            // The first entry is empty, which leaves a choice of no alignment. Entries are
            // appended without clearing, so a second pass over the same list would double them and
            // upset their positions.
            for (std::string_view alignment : kAlignments) cmbInput1.AddItem(std::string(alignment));
        }
        if (kind == "FILE") {
            // The box starts ticked to accept all files, and the list of single types starts
            // disabled to match.
            chkInput1.Value(1);
            lstInput1.Enabled(false);
            for (std::string_view type : kMimeTypes) lstInput1.AddItem(std::string(type));
        }
        // Runs on after a match, which does no harm as each kind stands in the table once.
        for (const KindTitle& title : kKindTitles) {
            if (title.kind == kind) {
                Caption(std::string(title.caption));
                HelpContextID(title.helpContext);
            }
        }
    }
    // Outside the test for a row, so the form is fitted to its frame for an unknown kind too.
    FitToFrame();
}

// Derives the form's size and the buttons' position from Frame1 alone. For SELECT, with a frame of
// 3135 by 1345, the form becomes 4335 wide and 1745 high, and the three buttons move to 3240.
void FormInputDialog::FitToFrame() {
    Height(Frame1.Height() + 400);
    Width(Frame1.Width() + 1200);
    // Only the left edge follows the frame; the buttons keep their heights on the form. The offset
    // counts from the frame's width, not from its right edge.
    for (forms::CommandButton* button : {&btnInputOK, &btnInputNO, &btnHelp}) button->Left(Frame1.Width() + 105);
}

}  // namespace quillet
