// editor/dialogs/new_document.h — `NewHTML`, the dialog that asks for a page's
// title, folder, base URL and body settings and writes the skeleton of an HTML
// page. In insert mode the skeleton replaces the whole document, which starts
// afresh: caret inside the body, nothing to undo, Save disabled, "Not Saved
// Yet" in the caption. In edit mode it rewrites the head and body start tag of
// the open document in place. Either way it sets DialogDir, the folder that
// the browse buttons of every dialog make relative paths against.
#pragma once

#include <string>

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

// The two widths of the window: the folder picker hidden, and shown.
inline constexpr int kNewDocNarrowWidth = 7095;
// The picker strip runs from 7020 to 7020 + 1815 = 8835, within the 8925 client width that the
// constructor asks for. A control moved or widened there has to stay inside that limit.
inline constexpr int kNewDocWideWidth = 9045;

// Declares the controls with their starting state and leaves later changes to the handlers. Fields
// that depend on the enhanced or IE switches start disabled, and their two check boxes start
// grayed at 2, since Form_Load only turns things on. Controls take their parent as first argument
// and are built in declaration order, so each frame has to stand above the controls inside it.
class NewDocumentDialog final : public forms::Form {
public:
    explicit NewDocumentDialog(Quillet& ql);

    // Held by reference, so the Quillet object has to outlive the dialog.
    Quillet& ql;

    // Starts at the position for the narrow window and moves right while the folder picker is
    // showing.
    forms::Panel3D pnlNewInfo{*this, "pnlNewInfo",
                              {.caption = "New HTML Document Information", .left = 1500, .top = 60, .width = 3480,
                               .height = 330, .tabIndex = 42}};

    forms::Label lblNewTitle{*this, "lblNewTitle",
                             {.caption = "Document &Title", .alignment = forms::Alignment::Right, .left = 60,
                              .top = 495, .width = 1380, .height = 195, .tabIndex = 0}};
    // The starting text already meets the demand for a title, so a path is all that is missing
    // before OK becomes available.
    forms::TextBox txtNewTitle{*this, "txtNewTitle",
                               {.text = "This page was written with Quillet!", .left = 1500, .top = 450, .width = 4320,
                                .height = 285, .tabIndex = 1}};
    forms::Label lblNewFilename{*this, "lblNewFilename",
                                {.caption = "&Path to File", .alignment = forms::Alignment::Right, .left = 60,
                                 .top = 855, .width = 1380, .height = 195, .tabIndex = 2}};
    // Filled from DialogDir when the form loads. It stays open to typing, so its text need not
    // name an existing folder.
    forms::TextBox txtNewPath{*this, "txtNewPath",
                              {.left = 1500, .top = 810, .width = 3525, .height = 285, .tabIndex = 3}};
    // Disabled while the picker is open, and enabled again when the folder is accepted.
    forms::CommandButton btnNewPath{*this, "btnNewPath",
                                    {.caption = "&Browse", .left = 5085, .top = 780, .width = 735, .height = 345,
                                     .tabIndex = 4}};

    // The folder picker, in the strip that only the wide window shows.
    forms::DriveListBox Drive1{*this, "Drive1",
                               {.left = 7020, .top = 120, .width = 1815, .height = 315, .enabled = false,
                                .tabIndex = 5}};
    // Follows Drive1. It is also what Drive1 is set back from when a drive is refused, so it holds
    // the last folder that could be shown.
    forms::DirListBox Dir1{*this, "Dir1",
                           {.left = 7020, .top = 480, .width = 1815, .height = 3915, .enabled = false,
                            .tabIndex = 6}};
    // Copies the folder from Dir1 into the path box and closes the picker. It is the default
    // button only while the strip is open.
    forms::CommandButton btnPathOK{*this, "btnPathOK",
                                   {.caption = "&OK", .left = 7020, .top = 4500, .width = 1815, .height = 345,
                                    .enabled = false, .tabIndex = 7}};

    forms::Label lblNewBase{*this, "lblNewBase",
                            {.caption = "Base &URL", .alignment = forms::Alignment::Right, .left = 60, .top = 1215,
                             .width = 1380, .height = 195, .tabIndex = 8}};
    // Optional: a new page gets no BASE line when this is empty.
    forms::TextBox txtNewBase{*this, "txtNewBase",
                              {.left = 1500, .top = 1170, .width = 4320, .height = 285, .tabIndex = 9}};
    // Has three values: 0 for a page with a body, 1 for a frameset, and 2 for grayed while the
    // enhanced switch is off. Code that tests for 0 and code that tests for "not 1" therefore
    // differ in the grayed state.
    forms::CheckBox chkFrameset{*this, "chkFrameset",
                                {.caption = "&Make this page a Frameset document ", .value = 2, .left = 1500,
                                 .top = 1530, .width = 4320, .height = 255, .enabled = false, .tabIndex = 10}};

    // The body's colours.
    forms::Frame fraNewColours{*this, "fraNewColours",
                               {.left = 60, .top = 1860, .width = 2880, .height = 2280, .tabIndex = 38}};
    forms::Panel3D pnlNewColours{fraNewColours, "pnlNewColours",
                                 {.caption = "Document Colours (RGB)", .left = 60, .top = 150, .width = 2760,
                                  .height = 285, .tabIndex = 43}};
    forms::Label lblNewBg{fraNewColours, "lblNewBg",
                          {.caption = "Back&ground", .alignment = forms::Alignment::Right, .left = 60, .top = 525,
                           .width = 1500, .height = 195, .enabled = false, .tabIndex = 11}};
    // Six characters hold two hex digits each for red, green and blue, as in FF8000. Left empty,
    // the tag gets no BGCOLOR, and the preview falls back to the normal window background.
    forms::TextBox txtNewBG{fraNewColours, "txtNewBG",
                            {.maxLength = 6, .left = 1620, .top = 480, .width = 735, .height = 285, .enabled = false,
                             .tabIndex = 12}};
    forms::Button3D btnNewBg{fraNewColours, "btnNewBg",
                             {.picture = "dialog_colour", .left = 2415, .top = 465, .width = 315, .height = 315,
                              .enabled = false, .tabIndex = 13}};
    forms::Label lblNewText{fraNewColours, "lblNewText",
                            {.caption = "Te&xt", .alignment = forms::Alignment::Right, .left = 60, .top = 885,
                             .width = 1500, .height = 195, .enabled = false, .tabIndex = 14}};
    // Goes into the tag as TEXT. In the preview it also colours the characters of the background
    // box, which has no text colour of its own.
    forms::TextBox txtNewText{fraNewColours, "txtNewText",
                              {.maxLength = 6, .left = 1620, .top = 840, .width = 735, .height = 285, .enabled = false,
                               .tabIndex = 15}};
    forms::Button3D btnNewText{fraNewColours, "btnNewText",
                               {.picture = "dialog_colour", .left = 2415, .top = 825, .width = 315, .height = 315,
                                .enabled = false, .tabIndex = 16}};
    forms::Label lblNewUnfollow{fraNewColours, "lblNewUnfollow",
                                {.caption = "&Unfollowed Link", .alignment = forms::Alignment::Right, .left = 60,
                                 .top = 1245, .width = 1500, .height = 195, .enabled = false, .tabIndex = 17}};
    // Goes into the tag as LINK, the colour of links not visited yet.
    forms::TextBox txtNewUnfollow{fraNewColours, "txtNewUnfollow",
                                  {.maxLength = 6, .left = 1620, .top = 1200, .width = 735, .height = 285,
                                   .enabled = false, .tabIndex = 18}};
    forms::Button3D btnNewUnfollow{fraNewColours, "btnNewUnfollow",
                                   {.picture = "dialog_colour", .left = 2415, .top = 1185, .width = 315,
                                    .height = 315, .enabled = false, .tabIndex = 19}};
    forms::Label lblNewClick{fraNewColours, "lblNewClick",
                             {.caption = "Clic&ked Link", .alignment = forms::Alignment::Right, .left = 60,
                              .top = 1605, .width = 1500, .height = 195, .enabled = false, .tabIndex = 20}};
    // Goes into the tag as ALINK, which HTML uses for a link while it is being activated.
    forms::TextBox txtNewClick{fraNewColours, "txtNewClick",
                               {.maxLength = 6, .left = 1620, .top = 1560, .width = 735, .height = 285,
                                .enabled = false, .tabIndex = 21}};
    forms::Button3D btnNewClick{fraNewColours, "btnNewClick",
                                {.picture = "dialog_colour", .left = 2415, .top = 1545, .width = 315, .height = 315,
                                 .enabled = false, .tabIndex = 22}};
    forms::Label lblNewFollow{fraNewColours, "lblNewFollow",
                              {.caption = "&Followed Link", .alignment = forms::Alignment::Right, .left = 60,
                               .top = 1965, .width = 1500, .height = 195, .enabled = false, .tabIndex = 23}};
    // Goes into the tag as VLINK, the colour of visited links.
    forms::TextBox txtNewFollow{fraNewColours, "txtNewFollow",
                                {.maxLength = 6, .left = 1620, .top = 1920, .width = 735, .height = 285,
                                 .enabled = false, .tabIndex = 24}};
    forms::Button3D btnNewFollow{fraNewColours, "btnNewFollow",
                                 {.picture = "dialog_colour", .left = 2415, .top = 1905, .width = 315, .height = 315,
                                  .enabled = false, .tabIndex = 25}};

    // The page: background image, watermark and margins.
    forms::Frame fraDocPage{*this, "fraDocPage",
                            {.left = 3000, .top = 1860, .width = 2820, .height = 2280, .tabIndex = 40}};
    forms::Panel3D pnlDocPage{fraDocPage, "pnlDocPage",
                              {.caption = "Document Page", .left = 60, .top = 150, .width = 2700, .height = 285,
                               .tabIndex = 44}};
    forms::Label lblNewBGImage{fraDocPage, "lblNewBGImage",
                               {.caption = "Background &Image:", .left = 60, .top = 525, .width = 2220,
                                .height = 195, .tabIndex = 26}};
    // Starts enabled, unlike the colour boxes, because a background image depends on neither
    // switch. It is disabled for a frameset, which has no body tag to carry it.
    forms::TextBox txtNewBGImage{fraDocPage, "txtNewBGImage",
                                 {.left = 60, .top = 765, .width = 2220, .height = 285, .tabIndex = 27}};
    // Starts disabled, because browsing needs a folder; Form_Load enables it when the path box is
    // already filled.
    forms::Button3D btnNewBGImage{fraDocPage, "btnNewBGImage",
                                  {.picture = "dialog_paint_brush", .left = 2340, .top = 735, .width = 375,
                                   .height = 345, .enabled = false, .tabIndex = 28}};
    // Only the value 1 counts as ticked, and only together with a background image. Ticking the
    // frameset box returns it to the grayed 2.
    forms::CheckBox chkWaterMark{fraDocPage, "chkWaterMark",
                                 {.caption = "Image acts as a &WaterMark", .value = 2, .left = 60, .top = 1170,
                                  .width = 2655, .height = 255, .enabled = false, .tabIndex = 29}};
    forms::Label lblLeftMargin{fraDocPage, "lblLeftMargin",
                               {.caption = "&Left Margin (pixels)", .alignment = forms::Alignment::Right,
                                .left = 60, .top = 1605, .width = 1860, .height = 195, .enabled = false,
                                .tabIndex = 30}};
    // Enabled by the IE switch, as LEFTMARGIN began as an Internet Explorer attribute. Left empty,
    // it adds nothing to the tag.
    forms::TextBox txtLeftMargin{fraDocPage, "txtLeftMargin",
                                 {.left = 1980, .top = 1560, .width = 735, .height = 285, .enabled = false,
                                  .tabIndex = 31}};
    forms::Label lblTopMargin{fraDocPage, "lblTopMargin",
                              {.caption = "To&p Margin (pixels)", .alignment = forms::Alignment::Right, .left = 60,
                               .top = 1965, .width = 1860, .height = 195, .enabled = false, .tabIndex = 32}};
    forms::TextBox txtTopMargin{fraDocPage, "txtTopMargin",
                                {.left = 1980, .top = 1920, .width = 735, .height = 285, .enabled = false,
                                 .tabIndex = 33}};

    // Starts disabled until title and path are both filled. It gives up its place as default
    // button while the folder picker is open.
    forms::CommandButton btnNewOK{*this, "btnNewOK",
                                  {.caption = "&OK", .isDefault = true, .left = 5940, .top = 480, .width = 915,
                                   .height = 345, .enabled = false, .tabIndex = 34}};
    // Escape presses this button too, so leaving by the keyboard also puts the old folder back.
    forms::CommandButton btnNewNO{*this, "btnNewNO",
                                  {.caption = "Cancel", .isCancel = true, .left = 5940, .top = 885, .width = 915,
                                   .height = 345, .tabIndex = 35}};
    // The Options dialog fills controls of this window by name while this one waits disabled. The
    // name strings given to the controls are therefore used outside this class, and renaming one
    // means changing both sides.
    forms::CommandButton btnOptions{*this, "btnOptions",
                                    {.caption = "Options", .left = 5940, .top = 1290, .width = 915, .height = 345,
                                     .tabIndex = 36}};
    forms::CommandButton btnHelp{*this, "btnHelp",
                                 {.caption = "Help", .left = 5940, .top = 1695, .width = 915, .height = 345,
                                  .tabIndex = 37}};

    forms::Frame fraNewNote{*this, "fraNewNote",
                            {.left = 60, .top = 4200, .width = 5760, .height = 975, .tabIndex = 41}};
    // This caption stands while the enhanced switch is off. Form_Load replaces it with a hint
    // about blank fields once the switch is on.
    forms::Label lblNewNote{fraNewNote, "lblNewNote",
                            {.caption = "These are are for Enhanced Commands - see Options screen.",
                             .alignment = forms::Alignment::Center, .wordWrap = true, .left = 60, .top = 240,
                             .width = 5640, .height = 615, .tabIndex = 39}};

    // Paints the five colour boxes as a preview of the page: all on the
    // background colour, each link colour in its own colour, the background
    // and text boxes in the text colour.
    void SetColours();

    // Has to run before the boxes are used: it saves the folder for Cancel and fills in the path.
    void Form_Load();
    // This handler and the next watch the same pair of boxes, and each checks both, so the order
    // in which they are filled does not matter for OK. Only the path handler writes DialogDir.
    void txtNewTitle_Change();
    void txtNewPath_Change();
    void chkFrameset_Click();
    void btnNewPath_Click();
    // Keeps the folder list on the chosen drive, or returns the drive box to the list's drive
    // after a message.
    void Drive1_Change();
    void btnPathOK_Click();
    void btnNewBGImage_Click();
    void btnNewBg_Click();
    void btnNewText_Click();
    void btnNewUnfollow_Click();
    void btnNewClick_Click();
    void btnNewFollow_Click();
    void btnOptions_Click();
    // Leads to one of two endings, a fresh document or an edit in place. Both put the focus back
    // on the document, hide the dialog and unload it.
    void btnNewOK_Click();
    void btnNewNO_Click();
    void btnHelp_Click();

private:
    // What Cancel puts back: DialogDir as it was before this opening changed it.
    std::string SavedDir;

    // The condition for OK that the title and path handlers share; a new required field belongs
    // here.
    bool TitleAndPathFilled() const;
    // Decides in both modes whether a body tag is written, so the skeleton, the end text and the
    // caret position have to use the same answer.
    bool HasBody() const;
    // The new page's text up to its body tag.
    std::string BuildSkeleton();
    // Serves a new page through BuildSkeleton and an open one through RewriteHeadAndBody, so an
    // attribute added here appears in both.
    std::string BodyTag();
    // Expects the document's selection to run from the head to the end of the body tag, and the
    // form's Tag to hold the offset where that tag starts. It unloads the dialog itself, so the
    // caller has to return straight after it.
    void RewriteHeadAndBody();
};

}  // namespace quillet
