// editor/dialogs/tag_insert.h — `TagInsert`, the one dialog behind twenty-two
// elements (paragraphs, lists, rules, table rows and cells, headings, frames,
// parameters, image maps, text areas and more).
//
// Its frame `box` holds a pool of generic fields, all hidden at design. The
// opener writes the element's start text ("<P", "<H", "<TEXTAREA"...) into the
// hidden box `txtTagStart`, and that box's Change lays the window out for the
// element: caption, the fields shown with their labels, places and focus
// order, the frame's and window's size, and the lists. OK turns whatever the
// fields hold, shown or hidden, into the element's start tag.
#pragma once

#include <string>

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

// Pictures of the dialogs' small 3D buttons.
inline constexpr const char* kColourButtonPicture = "dialog_colour";   // a circle in red, green and blue
inline constexpr const char* kBrowseButtonPicture = "dialog_browse";   // a page of a document
inline constexpr const char* kSoundButtonPicture = "dialog_sound";     // two joined musical notes

class TagInsertDialog final : public forms::Form {
public:
    explicit TagInsertDialog(Quillet& ql);

    Quillet& ql;

    // The frame comes first because it holds every field; its focus place is
    // the design's 19. All fields are placed relative to it.
    forms::Frame box{*this, "box", {.left = 60, .top = -60, .width = 4935, .height = 2475, .tabIndex = 19}};
    forms::TextBox txtTagStart{box, "txtTagStart",
                               {.left = 210, .top = 1020, .width = 435, .height = 315, .visible = false,
                                .tabIndex = 24, .tabStop = false}};
    forms::TextBox txtTagEnd{box, "txtTagEnd",
                             {.left = 630, .top = 1020, .width = 435, .height = 315, .visible = false,
                              .tabIndex = 23, .tabStop = false}};
    forms::Label lblTag1{box, "lblTag1",
                         {.caption = "Align/Listhead", .alignment = forms::Alignment::Right, .autoSize = true,
                          .left = 120, .top = 300, .width = 1245, .height = 195, .visible = false, .tabIndex = 0}};
    forms::Label lblTag2{box, "lblTag2",
                         {.caption = "&Until Clear on", .alignment = forms::Alignment::Right, .autoSize = true,
                          .left = 195, .top = 720, .width = 1170, .height = 195, .visible = false, .tabIndex = 3}};
    forms::Label lblTag3{box, "lblTag3",
                         {.caption = "Margin &Width", .alignment = forms::Alignment::Right, .autoSize = true,
                          .left = 2790, .top = 1140, .width = 1140, .height = 195, .visible = false,
                          .tabIndex = 11}};
    forms::Label lblColSpan{box, "lblColSpan",
                            {.caption = "&Column Span", .alignment = forms::Alignment::Right, .autoSize = true,
                             .left = 2550, .top = 300, .width = 1125, .height = 195, .visible = false,
                             .tabIndex = 7}};
    forms::Label lblRowSpan{box, "lblRowSpan",
                            {.caption = "&Row Span", .alignment = forms::Alignment::Right, .autoSize = true,
                             .left = 2790, .top = 720, .width = 885, .height = 195, .visible = false,
                             .tabIndex = 9}};
    forms::Label lbltblBG{box, "lbltblBG",
                          {.caption = "&Back Colour", .alignment = forms::Alignment::Right, .autoSize = true,
                           .left = 120, .top = 1080, .width = 1230, .height = 195, .visible = false,
                           .tabIndex = 13}};
    // Alignment, number type or scrolling.
    forms::ComboBox cmbTag1{box, "cmbTag1",
                            {.style = forms::ComboStyle::DropDownList, .left = 1380, .top = 240, .width = 1035,
                             .height = 300, .visible = false, .tabIndex = 1}};
    // Clear, vertical alignment or a text field's alignment.
    forms::ComboBox cmbTag2{box, "cmbTag2",
                            {.style = forms::ComboStyle::DropDownList, .left = 1380, .top = 660, .width = 1035,
                             .height = 300, .visible = false, .tabIndex = 4}};
    // Rows, margin width, repeat count or rule width.
    forms::ComboBox cmbTag3{box, "cmbTag3",
                            {.style = forms::ComboStyle::DropDownCombo, .left = 1410, .top = 660, .width = 1035,
                             .height = 315, .visible = false, .tabIndex = 5}};
    // Columns, margin height, start number or rule height.
    forms::ComboBox cmbTag4{box, "cmbTag4",
                            {.style = forms::ComboStyle::DropDownCombo, .left = 1410, .top = 240, .width = 1035,
                             .height = 315, .visible = false, .tabIndex = 2}};
    // Heading level.
    forms::ComboBox cmbTag5{box, "cmbTag5",
                            {.style = forms::ComboStyle::DropDownList, .left = 1380, .top = 1080, .width = 1035,
                             .height = 300, .visible = false, .tabIndex = 6}};
    forms::ComboBox cmbCellColSpan{box, "cmbCellColSpan",
                                   {.style = forms::ComboStyle::DropDownCombo, .left = 3780, .top = 240,
                                    .width = 1035, .height = 315, .visible = false, .tabIndex = 8}};
    forms::ComboBox cmbCellRowSpan{box, "cmbCellRowSpan",
                                   {.style = forms::ComboStyle::DropDownCombo, .left = 3780, .top = 660,
                                    .width = 1035, .height = 315, .visible = false, .tabIndex = 10}};
    // List header, list item number, sound file, source URL or name.
    forms::TextBox txtListHeader{box, "txtListHeader",
                                 {.left = 1380, .top = 240, .width = 1575, .height = 315, .visible = false,
                                  .tabIndex = 22}};
    // Window name (FRAME) or value (PARAM).
    forms::TextBox txtTag1{box, "txtTag1",
                           {.left = 1380, .top = 660, .width = 2475, .height = 315, .visible = false,
                            .tabIndex = 21}};
    // The element's on/off quality; cleared, OK writes its negative attribute.
    forms::CheckBox chkTag1{box, "chkTag1",
                            {.caption = "&Resizable", .value = 1, .left = 3660, .top = 1080, .width = 1215,
                             .height = 315, .visible = false, .tabIndex = 12}};
    forms::CheckBox chkTag2{box, "chkTag2",
                            {.caption = "&Frame has Border", .value = 0, .left = 2760, .top = 1980, .width = 1935,
                             .height = 315, .visible = false, .tabIndex = 26}};
    forms::TextBox txtTblBG{box, "txtTblBG",
                            {.maxLength = 6, .left = 1380, .top = 1020, .width = 735, .height = 315,
                             .visible = false, .tabIndex = 14}};
    forms::Button3D btnTblBG{box, "btnTblBG",
                             {.picture = kColourButtonPicture, .left = 2160, .top = 1020, .width = 315,
                              .height = 315, .visible = false, .tabIndex = 15}};
    forms::Button3D btnBrowse{box, "btnBrowse",
                              {.picture = kBrowseButtonPicture, .left = 4410, .top = 240, .width = 375,
                               .height = 315, .visible = false, .tabIndex = 25}};
    // Never shown: it holds the picture the sound layout puts on btnBrowse.
    forms::PictureBox Picture1{box, "Picture1",
                               {.picture = kSoundButtonPicture, .autoSize = true, .left = 2460, .top = 1200,
                                .width = 300, .height = 240, .visible = false, .tabIndex = 20}};
    forms::CommandButton btnTagOK{*this, "btnTagOK",
                                  {.caption = "OK", .isDefault = true, .left = 5100, .top = 120, .width = 975,
                                   .height = 435, .tabIndex = 16}};
    forms::CommandButton btnTagNO{*this, "btnTagNO",
                                  {.caption = "Cancel", .isCancel = true, .left = 5100, .top = 600, .width = 975,
                                   .height = 375, .tabIndex = 17}};
    forms::CommandButton btnHelp{*this, "btnHelp",
                                 {.caption = "Help", .left = 5100, .top = 1020, .width = 975, .height = 375,
                                  .tabIndex = 18}};

    // ---- handlers ------------------------------------------------------------
    void txtTagStart_Change();
    void txtListHeader_Change();
    void txtTag1_Change();
    void txtTblBG_Change();
    void txtListHeader_GotFocus();
    void txtTag1_GotFocus();
    void txtTblBG_GotFocus();
    void btnTagOK_Click();
    void btnTagNO_Click();
    void btnHelp_Click();
    void btnBrowse_Click();
    void btnTblBG_Click();
    void Form_Unload(bool& cancel);

private:
    // The layout's steps (tag_insert_layout.cpp).
    void ApplyElementBlock(const std::string& start, bool enhanced);
    void SizeFromFrame();
    void FillLists(const std::string& start);
    // OK's steps that read the fields; false when a number check refused one.
    bool AppendFields(const std::string& start, std::string& tag);
    // In edit mode of a heading: the old level's end tag after the caret
    // becomes the new level's.
    void RewriteHeadingEndTag();
    std::string TakeHeaderAttributes();
};

}  // namespace quillet
