/*
 * Builds an IMG start tag from the image, video and display fields and delivers it by one of two
 * routes. Load opens the fields that the enhanced and IE settings allow, and a change to either
 * file name decides whether OK is open. On OK, BuildTag checks the numbers first; the tag then
 * replaces the link dialog's selected text or goes to FinishOK. Cancel takes the same fork, since
 * the link dialog has to be enabled again on that route.
 */
#include "editor/dialogs/image_dialog.h"

#include <array>
#include <string_view>

#include "editor/window/common_window.h"
#include "editor/dialogs/dialog_protocol.h"
#include "editor/dialogs/link_dialog.h"
#include "editor/window/main_window.h"

namespace quillet {
namespace {

// Edit Current Tag picks the alignment by its position in this list.
constexpr std::array<const char*, 6> kStandardAlignments = {"", "LEFT", "RIGHT", "TOP", "BOTTOM", "MIDDLE"};
// Added after the six standard entries, so these take positions 6 to 9 and the standard ones keep
// 0 to 5.
constexpr std::array<const char*, 4> kEnhancedAlignments = {"BASELINE", "TEXTTOP", "ABSMIDDLE", "ABSBOTTOM"};
// The empty first entry stands for no LOOP attribute.
constexpr std::array<const char*, 7> kVideoRepeats = {"", "INFINITE", "1", "2", "3", "4", "5"};

using Value = FieldAttribute::Value;

}  // namespace

ImageDialog::ImageDialog(Quillet& ql)
    : forms::Form(ql.app, "ImageSel",
                  {.caption = "Insert Image", .clientWidth = 7395, .clientHeight = 3330,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 806,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    WireDialogUnload(ql, *this);
    txtImgFile.Change = [this] { txtImgFile_Change(); };
    txtMovieFile.Change = [this] { txtMovieFile_Change(); };
    btnImgBrowse.Click = [this] { btnImgBrowse_Click(); };
    btnMovieBrowse.Click = [this] { btnMovieBrowse_Click(); };
    btnImgOK.Click = [this] { btnImgOK_Click(); };
    btnImgNO.Click = [this] { btnImgNO_Click(); };
    btnHelp.Click = [this] { btnHelp_Click(); };
    SelectAllOnFocus({&txtImgFile, &txtImgAlt, &txtImgUseMap, &txtMovieFile, &txtImgHeight, &txtImgWidth,
                      &txtImgBorder, &txtVSpace, &txtHSpace});
}

// The spacing, border and video fields are built disabled and grey, and this opens them by
// setting. With both settings off, the image file, texts, size and standard alignments remain.
void ImageDialog::Form_Load() {
    for (const char* item : kStandardAlignments) cmbImgAlign.AddItem(item);
    const forms::Color documentBackground = ql.main->Document.BackColor();
    if (EnhancedEnabled(ql)) {
        for (const char* item : kEnhancedAlignments) cmbImgAlign.AddItem(item);
        for (forms::Control* c : std::initializer_list<forms::Control*>{&lblVSpace, &lblHSpace, &txtVSpace, &txtHSpace,
                                                                       &lblImgBorder, &txtImgBorder}) {
            c->Enabled(true);
        }
        // A box keeps its grey colour when enabled, so each one opened here is also given the
        // document's background.
        txtVSpace.BackColor(documentBackground);
        txtHSpace.BackColor(documentBackground);
        txtImgBorder.BackColor(documentBackground);
    }
    // The video options themselves wait for a video file (txtMovieFile_Change).
    if (IEEnabled(ql)) {
        lblMovieFile.Enabled(true);
        txtMovieFile.Enabled(true);
        txtMovieFile.BackColor(documentBackground);
        btnMovieBrowse.Enabled(true);
        for (const char* item : kVideoRepeats) cmbVideoLoop.AddItem(item);
    }
}

// Either file is enough: a video alone makes a tag without SRC.
void ImageDialog::EnableOK() { EnableWhen(btnImgOK, !txtImgFile.Text().empty() || !txtMovieFile.Text().empty()); }

void ImageDialog::txtImgFile_Change() { EnableOK(); }

// Disabling keeps the options' values, and OK still writes them.
void ImageDialog::txtMovieFile_Change() {
    // Comes first since a video name alone can open OK, or its removal close it.
    EnableOK();
    const bool named = !txtMovieFile.Text().empty();
    for (forms::Control* c : std::initializer_list<forms::Control*>{&lblVideoStart, &chkVideoControls,
                                                                   &chkVideoFileOpen, &chkVideoMouseOver,
                                                                   &lblVideoRepeat, &cmbVideoLoop}) {
        c->Enabled(named);
    }
}

void ImageDialog::btnImgBrowse_Click() {
    // Only a chosen file moves the focus; any other outcome leaves it alone.
    if (BrowseForFile(ql, ql.Common->CMDialogPIC, txtImgFile,
                      "Image file must be located on the same drive as the HTML file.") != BrowseOutcome::Chosen) {
        return;
    }
    // Focus passes through the file box and ends on OK, ready to confirm.
    txtImgFile.SetFocus();
    btnImgOK.SetFocus();
}

void ImageDialog::btnMovieBrowse_Click() {
    if (BrowseForFile(ql, ql.Common->CMDialogMOV, txtMovieFile,
                      "Movie file must be located on the same drive as the HTML file.") != BrowseOutcome::Chosen) {
        return;
    }
    txtMovieFile.SetFocus();
    btnImgOK.SetFocus();
}

// Any other target counts as the document, so this one test decides the route for OK, Cancel and
// the extra attributes.
bool ImageDialog::returnsToLinkText() const { return ql.ReturnTarget == kReturnToLinkText; }

std::optional<std::string> ImageDialog::BuildTag() {
    std::string tag = "<IMG";
    // The rows run in the order the attributes are to appear. Spacing and border may be 0, while
    // height and width must be above it; a refused number ends the build with no tag.
    if (!AppendFieldAttributes(ql, tag, {
        {txtImgFile, "SRC", Value::Quoted, std::nullopt, nullptr},
        {txtMovieFile, "DYNSRC", Value::Quoted, std::nullopt, nullptr},
        {cmbImgAlign, "ALIGN", Value::AsTyped, std::nullopt, nullptr},
        {txtVSpace, "VSPACE", Value::AsTyped, kNotNegative, "The Vertical Space cannot be less than 0"},
        {txtHSpace, "HSPACE", Value::AsTyped, kNotNegative, "The Horizontal Space cannot be less than 0"},
        {txtImgBorder, "BORDER", Value::AsTyped, kNotNegative, "The Border Size cannot be less than 0"},
        {txtImgHeight, "HEIGHT", Value::AsTyped, kPositive, "The Image Height must be greater than 0"},
        {txtImgWidth, "WIDTH", Value::AsTyped, kPositive, "The Image Width must be grater than 0"},
        {txtImgAlt, "ALT", Value::Quoted, std::nullopt, nullptr},
        {txtImgUseMap, "USEMAP", Value::Quoted, std::nullopt, nullptr},
    }))
        return std::nullopt;
    if (chkVideoControls.Value() == 1) AppendFlag(tag, "CONTROLS");
    // Both start events go into one attribute: a second START would be ignored.
    const bool onMouseOver = chkVideoMouseOver.Value() == 1;
    // With both boxes ticked the value is MOUSEOVER,FILEOPEN; with one, its own word; with none,
    // START is left out.
    const bool onFileOpen = chkVideoFileOpen.Value() == 1;
    if (onMouseOver && onFileOpen) {
        AppendAttribute(tag, "START", "MOUSEOVER,FILEOPEN");
    } else if (onMouseOver) {
        AppendAttribute(tag, "START", "MOUSEOVER");
    } else if (onFileOpen) {
        AppendAttribute(tag, "START", "FILEOPEN");
    }
    if (!cmbVideoLoop.Text().empty()) AppendAttribute(tag, "LOOP", cmbVideoLoop.Text());
    // Opened from the link dialog, the kept attributes are the link's, not the image's.
    if (!returnsToLinkText()) AppendExtraAttributes(ql, tag);
    tag += '>';
    return tag;
}

void ImageDialog::btnImgOK_Click() {
    const std::optional<std::string> tag = BuildTag();
    // A refused number leaves the dialog open for correction.
    if (!tag) return;
    if (returnsToLinkText()) {
        // The link dialog stays in its mode and `main` stays disabled under it.
        if (LinkDialog* link = ql.URLLink.loaded()) {
            // Enabled before it is given the focus, as a disabled window cannot take it.
            link->Enabled(true);
            link->txtLinkText.SetFocus();
            Hide();
            // Replaces the selection in the link text, or inserts at the caret when nothing is
            // selected.
            link->txtLinkText.SelText(*tag);
        } else {
            Hide();
        }
        // Unloading comes last; no member is used after it.
        unload();
        return;
    }
    // The empty last argument is the end tag: IMG has none.
    FinishOK(ql, *this, *tag, "");
}

// The link route leaves the link text untouched and gives the focus back to it.
void ImageDialog::btnImgNO_Click() {
    if (returnsToLinkText()) {
        Hide();
        if (LinkDialog* link = ql.URLLink.loaded()) {
            link->Enabled(true);
            link->txtLinkText.SetFocus();
        }
        unload();
        return;
    }
    Hide();
    CancelDialog(ql, *this);
}

void ImageDialog::btnHelp_Click() { ShowDialogHelp(ql, *this); }

}  // namespace quillet
