// editor/dialogs/image_dialog.h — `ImageSel`, the dialog that builds one IMG
// start tag from an image file, an optional video file and display settings.
// It hands the tag to where ReturnTarget points: into the document
// ("main.Document"), or in place of the selected text of the link dialog's
// link text ("URLLink.txtLinkText"), so that a link is built around the image.
#pragma once

#include <optional>
#include <string>

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

// The document route. The dialog does not test for this value: whatever is not kReturnToLinkText
// is handled this way.
inline constexpr const char* kReturnToDocument = "main.Document";
// Compared with ReturnTarget when OK or Cancel is pressed, so the opener has to set the target
// before then and leave it unchanged while the dialog is open.
inline constexpr const char* kReturnToLinkText = "URLLink.txtLinkText";

// Three frames stacked without gaps fill the client height: 1605 + 885 + 840 = 3330. Members are
// built in declaration order and each control takes its frame as parent, so a frame has to be
// declared before its controls. Tab places are given by number and do not depend on that order.
class ImageDialog final : public forms::Form {
public:
    explicit ImageDialog(Quillet& ql);

    // Held by reference, so the Quillet object must outlive the form.
    Quillet& ql;

    // The file rows.
    forms::Frame fraFiles{*this, "fraFiles", {.left = 60, .top = 0, .width = 6405, .height = 1605, .tabIndex = 30}};
    // Stands one tab place before its field, like the other field labels here, after the Windows
    // convention that a label's access key leads to the next control.
    forms::Label lblImage{fraFiles, "lblImage",
                          {.caption = "&Image File", .alignment = forms::Alignment::Right, .left = 60, .top = 195,
                           .width = 1335, .height = 195, .tabIndex = 0}};
    // Text here is enough to open OK, as is text in txtMovieFile. It ends at 5925, 45 short of the
    // browse button.
    forms::TextBox txtImgFile{fraFiles, "txtImgFile", {.left = 1440, .top = 150, .width = 4485, .height = 285, .tabIndex = 1}};
    // Ends at 5970 + 375 = 6345, level with the wider text boxes below it, which have no button
    // beside them.
    forms::Button3D btnImgBrowse{fraFiles, "btnImgBrowse",
                                 {.picture = "tool_image", .left = 5970, .top = 135, .width = 375, .height = 315,
                                  .tabIndex = 2}};
    forms::Label lblImgAlt{fraFiles, "lblImgAlt",
                           {.caption = "Alternate &Text", .alignment = forms::Alignment::Right, .left = 60,
                            .top = 555, .width = 1335, .height = 195, .tabIndex = 3}};
    // Goes into ALT as a quoted value, so it may contain spaces.
    forms::TextBox txtImgAlt{fraFiles, "txtImgAlt", {.left = 1440, .top = 510, .width = 4905, .height = 285, .tabIndex = 4}};
    forms::Label lblImageUseMap{fraFiles, "lblImageUseMap",
                                {.caption = "&Use Map", .alignment = forms::Alignment::Right, .left = 60, .top = 915,
                                 .width = 1335, .height = 195, .tabIndex = 5}};
    forms::TextBox txtImgUseMap{fraFiles, "txtImgUseMap",
                                {.left = 1440, .top = 870, .width = 4905, .height = 285, .tabIndex = 6}};
    // Disabled together with its box and browse button; Form_Load opens all three when the IE
    // setting is on.
    forms::Label lblMovieFile{fraFiles, "lblMovieFile",
                              {.caption = "&Video File", .alignment = forms::Alignment::Right, .left = 60,
                               .top = 1275, .width = 1335, .height = 195, .enabled = false, .tabIndex = 7}};
    // Grey until Load enables it: a disabled box shows the dialog's face.
    forms::TextBox txtMovieFile{fraFiles, "txtMovieFile",
                                {.left = 1440, .top = 1230, .width = 4485, .height = 285, .enabled = false,
                                 .tabIndex = 8, .backColor = forms::vbButtonFace}};
    // Fills txtMovieFile, whose change then opens the video options.
    forms::Button3D btnMovieBrowse{fraFiles, "btnMovieBrowse",
                                   {.picture = "dialog_video", .left = 5970, .top = 1215, .width = 375,
                                    .height = 315, .enabled = false, .tabIndex = 9}};

    // Alignment, size, border and spacing.
    forms::Frame fraDisplay{*this, "fraDisplay",
                            {.left = 60, .top = 1605, .width = 6405, .height = 885, .tabIndex = 31}};
    forms::Label lblAlign{fraDisplay, "lblAlign",
                          {.caption = "&Alignment", .alignment = forms::Alignment::Right, .left = 60, .top = 195,
                           .width = 1080, .height = 195, .tabIndex = 10}};
    // A DropDownList takes no typed text, so ALIGN can only hold an entry that Form_Load added.
    forms::ComboBox cmbImgAlign{fraDisplay, "cmbImgAlign",
                                {.style = forms::ComboStyle::DropDownList, .left = 1170, .top = 150, .width = 1230,
                                 .height = 315, .tabIndex = 11}};
    forms::Label lblImgHeight{fraDisplay, "lblImgHeight",
                              {.caption = "Image Hei&ght", .alignment = forms::Alignment::Right, .left = 2445,
                               .top = 195, .width = 1215, .height = 195, .tabIndex = 12}};
    // Open under every setting, unlike the border and spacing boxes. BuildTag wants a number above
    // 0 here.
    forms::TextBox txtImgHeight{fraDisplay, "txtImgHeight",
                                {.left = 3690, .top = 150, .width = 495, .height = 285, .tabIndex = 13}};
    forms::Label lblImgWidth{fraDisplay, "lblImgWidth",
                             {.caption = "Image &Width", .alignment = forms::Alignment::Right, .left = 4230,
                              .top = 195, .width = 1590, .height = 195, .tabIndex = 14}};
    // Held to the same rule as the height; the two are checked separately.
    forms::TextBox txtImgWidth{fraDisplay, "txtImgWidth",
                               {.left = 5850, .top = 150, .width = 495, .height = 285, .tabIndex = 15}};
    // Opened and greyed together with its box, so the pair looks alike.
    forms::Label lblImgBorder{fraDisplay, "lblImgBorder",
                              {.caption = "&Border Size", .alignment = forms::Alignment::Right, .left = 60,
                               .top = 555, .width = 1080, .height = 195, .enabled = false, .tabIndex = 16}};
    // Needs the enhanced setting. Unlike the image's height and width, a border of 0 is accepted.
    forms::TextBox txtImgBorder{fraDisplay, "txtImgBorder",
                                {.left = 1170, .top = 510, .width = 495, .height = 285, .enabled = false,
                                 .tabIndex = 17, .backColor = forms::vbButtonFace}};
    forms::Label lblVSpace{fraDisplay, "lblVSpace",
                           {.caption = "V&ertical Space", .alignment = forms::Alignment::Right, .left = 2310,
                            .top = 555, .width = 1350, .height = 195, .enabled = false, .tabIndex = 18}};
    // Starts in the button face colour, so enabling it has to go with a new background, as
    // Form_Load does. 0 is accepted.
    forms::TextBox txtVSpace{fraDisplay, "txtVSpace",
                             {.left = 3690, .top = 510, .width = 495, .height = 285, .enabled = false, .tabIndex = 19,
                              .backColor = forms::vbButtonFace}};
    forms::Label lblHSpace{fraDisplay, "lblHSpace",
                           {.caption = "&Horizontal Space", .alignment = forms::Alignment::Right, .left = 4230,
                            .top = 555, .width = 1590, .height = 195, .enabled = false, .tabIndex = 20}};
    // Treated like the vertical space, with its own message when the number is refused.
    forms::TextBox txtHSpace{fraDisplay, "txtHSpace",
                             {.left = 5850, .top = 510, .width = 495, .height = 285, .enabled = false, .tabIndex = 21,
                              .backColor = forms::vbButtonFace}};

    // The video options.
    forms::Frame fraVideo{*this, "fraVideo", {.left = 60, .top = 2490, .width = 6405, .height = 840, .tabIndex = 32}};
    // Ticked, it adds the bare flag CONTROLS. Like the rest of the video options it opens only
    // while txtMovieFile holds a name.
    forms::CheckBox chkVideoControls{fraVideo, "chkVideoControls",
                                     {.caption = "Show Video &Controls", .left = 120, .top = 150, .width = 2400,
                                      .height = 255, .enabled = false, .tabIndex = 22}};
    // Shares the START attribute with chkVideoMouseOver; the two may be ticked together.
    forms::CheckBox chkVideoFileOpen{fraVideo, "chkVideoFileOpen",
                                     {.caption = "&File Open", .left = 1035, .top = 480, .width = 1335,
                                      .height = 255, .enabled = false, .tabIndex = 23}};
    // When both start boxes are ticked, this one's word comes first in the value.
    forms::CheckBox chkVideoMouseOver{fraVideo, "chkVideoMouseOver",
                                      {.caption = "&Mouse Over", .left = 2460, .top = 480, .width = 1560,
                                       .height = 255, .enabled = false, .tabIndex = 24}};
    forms::Label lblVideoRepeat{fraVideo, "lblVideoRepeat",
                                {.caption = "&Repeat", .alignment = forms::Alignment::Right, .left = 3960,
                                 .top = 195, .width = 720, .height = 195, .enabled = false, .tabIndex = 25}};
    // A DropDownCombo, so a repeat count other than the listed ones can be typed; BuildTag writes
    // the text as it stands. The list is filled only under the IE setting.
    forms::ComboBox cmbVideoLoop{fraVideo, "cmbVideoLoop",
                                 {.style = forms::ComboStyle::DropDownCombo, .left = 4725, .top = 150, .width = 1455,
                                  .height = 315, .enabled = false, .tabIndex = 26}};

    // Starts disabled because both file boxes start empty. As the default button it answers to
    // Enter.
    forms::CommandButton btnImgOK{*this, "btnImgOK",
                                  {.caption = "&OK", .isDefault = true, .left = 6510, .top = 120, .width = 825,
                                   .height = 345, .enabled = false, .tabIndex = 27}};
    // Answers to Esc, and has to run its handler rather than just close the form, because the link
    // dialog may be waiting disabled.
    forms::CommandButton btnImgNO{*this, "btnImgNO",
                                  {.caption = "Cancel", .isCancel = true, .left = 6510, .top = 525, .width = 825,
                                   .height = 345, .tabIndex = 28}};
    forms::CommandButton btnHelp{*this, "btnHelp",
                                 {.caption = "Help", .left = 6510, .top = 930, .width = 825, .height = 345,
                                  .tabIndex = 29}};

    // Beside the two start check boxes.
    forms::Label lblVideoStart{fraVideo, "lblVideoStart",
                               {.caption = "Start on:", .left = 120, .top = 510, .width = 870, .height = 195,
                                .enabled = false, .tabIndex = 33}};

    // Fills the lists and opens fields once per load; it appends to the lists without clearing
    // them.
    void Form_Load();
    void txtImgFile_Change();
    // Does two jobs: it updates OK and opens or closes the video options.
    void txtMovieFile_Change();
    void btnImgBrowse_Click();
    void btnMovieBrowse_Click();
    void btnImgOK_Click();
    void btnImgNO_Click();
    void btnHelp_Click();

private:
    // Called from the change handlers of both file boxes, as either name can open or close OK.
    void EnableOK();
    // The tag built from the fields, or nothing when a numeric field was refused.
    std::optional<std::string> BuildTag();
    // Reads ReturnTarget afresh at each call and stores nothing in the form.
    bool returnsToLinkText() const;
};

}  // namespace quillet
