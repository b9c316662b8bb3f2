/*
 * Turns the fields of one shared dialog into the start tag of the element named in txtTagStart.
 * That text, such as "<P" or "<TEXTAREA", is the key by which the handlers and word tables decide
 * what a field means, so the same list can give ROWS for one element and WIDTH for another. OK
 * collects the fields, adds the attributes kept from an edited tag and passes the result to
 * FinishOK. An edited heading takes its own route, because a new level must also reach the end tag
 * further on in the document.
 */
#include "editor/dialogs/tag_insert.h"

#include <cctype>
#include <string_view>
#include <vector>

#include "editor/window/common_window.h"
#include "editor/dialogs/dialog_protocol.h"
#include "editor/document/edit_routines.h"
#include "editor/window/main_window.h"
#include "editor/tags/tag_scan.h"
#include "editor/document/undo.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace quillet {

namespace {

// What a list's text adds to the tag.
struct ListWord {
    // The text is compared whole and with case, so it must match the list item exactly. The
    // appended part carries its own leading space and goes into the tag unchanged.
    std::string_view text;
    std::string_view appended;
};

const std::vector<ListWord> kFirstListWords = {
    {"LEFT", " ALIGN=LEFT"},       {"RIGHT", " ALIGN=RIGHT"},     {"CENTER", " ALIGN=CENTER"},
    {"JUSTIFY", " ALIGN=JUSTIFY"}, {"DECIMAL", " ALIGN=DECIMAL"}, {"Numbers", " TYPE=1"},
    {"Upper Case", " TYPE=A"},     {"Lower Case", " TYPE=a"},     {"Large Roman", " TYPE=I"},
    {"Small Roman", " TYPE=i"},    {"YES", " SCROLLING=YES"},     {"NO", " SCROLLING=NO"},
    {"AUTO", " SCROLLING=AUTO"},
};

// The second list aligns a text area's field but clears or aligns vertically elsewhere.
struct SecondListWord {
    // An empty column means that the choice writes nothing for that kind of element: ALL gives
    // CLEAR=ALL elsewhere but no attribute in a text area.
    std::string_view text;
    std::string_view forTextArea;
    std::string_view forOthers;
};

const std::vector<SecondListWord> kSecondListWords = {
    {"LEFT", " ALIGN=LEFT", " CLEAR=LEFT"},       {"RIGHT", " ALIGN=RIGHT", " CLEAR=RIGHT"},
    {"ALL", "", " CLEAR=ALL"},                     {"TOP", " ALIGN=TOP", " VALIGN=TOP"},
    {"MIDDLE", " ALIGN=MIDDLE", " VALIGN=MIDDLE"}, {"BOTTOM", " ALIGN=BOTTOM", " VALIGN=BOTTOM"},
    {"BASELINE", "", " VALIGN=BASELINE"},
};

// What a cleared `chkTag1` writes, by element.
const std::vector<ListWord> kNegativeWords = {
    {"<HR", " NOSHADE"},     {"<UL", " PLAIN"},      {"<FRAME", " NORESIZE"},       {"<TR", " NOWRAP"},
    {"<TH", " NOWRAP"},      {"<TD", " NOWRAP"},     {"<ADDRESS", " NOWRAP"},       {"<BLOCKQUOTE", " NOWRAP"},
    {"<H", " NOWRAP"},       {"<P", " NOWRAP"},      {"<DIV", " NOWRAP"},           {"<TEXTAREA", " DISABLED"},
};

// Elements whose start tag ends its line in insert mode.
const std::vector<std::string_view> kLineEndingElements = {"<MAP", "<HR", "<P", "<PRE", "<FRAME", "<PARAM", "<BR",
                                                           "<DIV"};

// Text without a row, the empty text included, gives an empty view, so callers can append the
// result untested. The views point at string literals and stay valid after the call. Whole-text
// comparison also keeps "<H" apart from "<HR".
std::string_view WordFor(const std::vector<ListWord>& table, std::string_view text) {
    for (const ListWord& row : table) {
        if (row.text == text) return row.appended;
    }
    return {};
}

bool OneOf(const std::vector<std::string_view>& starts, std::string_view start) {
    for (std::string_view s : starts) {
        if (s == start) return true;
    }
    return false;
}

constexpr const char* kSoundOtherDrive = "Sound file must be located on the same drive as the HTML file.";
constexpr const char* kHtmlOtherDrive = "HTML file must be located on the same drive as the HTML file.";

}  // namespace

TagInsertDialog::TagInsertDialog(Quillet& ql)
    : forms::Form(ql.app, "TagInsert",
                  {.caption = "Insert Tag", .clientWidth = 6225, .clientHeight = 2655,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Unload = [this](bool& cancel) { Form_Unload(cancel); };
    txtTagStart.Change = [this] { txtTagStart_Change(); };
    txtListHeader.Change = [this] { txtListHeader_Change(); };
    txtTag1.Change = [this] { txtTag1_Change(); };
    txtTblBG.Change = [this] { txtTblBG_Change(); };
    txtListHeader.GotFocus = [this] { txtListHeader_GotFocus(); };
    txtTag1.GotFocus = [this] { txtTag1_GotFocus(); };
    txtTblBG.GotFocus = [this] { txtTblBG_GotFocus(); };
    btnTagOK.Click = [this] { btnTagOK_Click(); };
    btnTagNO.Click = [this] { btnTagNO_Click(); };
    btnHelp.Click = [this] { btnHelp_Click(); };
    btnBrowse.Click = [this] { btnBrowse_Click(); };
    btnTblBG.Click = [this] { btnTblBG_Click(); };
}

// ---- OK enabling ---------------------------------------------------------------

void TagInsertDialog::txtListHeader_Change() {
    // OK is available only while the required name or source is filled in. AppendFields relies on
    // this and writes these attributes without testing for empty text.
    const std::string& start = txtTagStart.Text();
    if (start == "<TEXTAREA" || start == "<BGSOUND" || start == "<MAP") {
        EnableWhen(btnTagOK, !txtListHeader.Text().empty());
    } else if (start == "<PARAM") {
        // Both boxes are required here, so txtTag1_Change repeats the same test; whichever box is
        // filled last enables OK.
        EnableWhen(btnTagOK, !txtListHeader.Text().empty() && !txtTag1.Text().empty());
    }
}

void TagInsertDialog::txtTag1_Change() {
    if (txtTagStart.Text() == "<PARAM") {
        EnableWhen(btnTagOK, !txtListHeader.Text().empty() && !txtTag1.Text().empty());
    }
}

void TagInsertDialog::txtTblBG_Change() { ShowColourOfText(txtTblBG); }

void TagInsertDialog::txtListHeader_GotFocus() { SelectAllText(txtListHeader); }
void TagInsertDialog::txtTag1_GotFocus() { SelectAllText(txtTag1); }
void TagInsertDialog::txtTblBG_GotFocus() { SelectAllText(txtTblBG); }

// ---- OK -----------------------------------------------------------------------------

void TagInsertDialog::btnTagOK_Click() {
    // The start text stays as the bare key while the tag grows. For a level 2 heading the tag
    // becomes "<H2", but the lookups below still find their row under "<H".
    const std::string start = txtTagStart.Text();
    std::string tag = start;
    if (start == "<H") {
        tag += cmbTag5.Text();
        txtTagEnd.Text(txtTagEnd.Text() + cmbTag5.Text() + ">");
    }
    if (!AppendFields(start, tag)) return;
    const bool list = start == "<OL" || start == "<UL" || start == "<DL";
    // Must come before AppendExtraAttributes, so that the header's attributes are already cut from
    // the shared text and go into <LH> rather than the list's own tag. It also waits until
    // AppendFields has succeeded, so a refused number leaves that text uncut for the next try.
    const std::string headerAttributes = list ? TakeHeaderAttributes() : std::string();
    AppendExtraAttributes(ql, tag);
    tag += ">";
    const bool editMode = InEditMode(ql);
    // Only a newly inserted tag brings a line break; rewriting a tag in edit mode adds none.
    if (!editMode && OneOf(kLineEndingElements, start)) tag += ql.NewLine;
    if (list && !txtListHeader.Text().empty()) {
        AppendInnerTagLead(ql, tag);
        // If the user empties the header box, no <LH> is written, and the attributes taken for it
        // are dropped as well.
        tag += "<LH" + headerAttributes + ">" + txtListHeader.Text() + EndTagAsWritten(ql, "</LH>");
    }
    if (editMode && start == "<H") {
        ReturnToDocument(ql);
        // Hidden and not yet unloaded, because RewriteHeadingEndTag still reads the old level from
        // Tag and the new one from cmbTag5. The start tag is written first, so that it and the end
        // tag are the two newest operations when they are joined.
        Hide();
        WrapSelection(ql, tag, "");
        RewriteHeadingEndTag();
        return;
    }
    const std::string endText = txtTagEnd.Text();
    FinishOK(ql, *this, tag, endText);
}

// The attributes of an edited list's header tag, which Edit Current Tag kept
// in Tag and put last in ExtraAttributes; gone when the user had the unknown
// attributes removed.
std::string TagInsertDialog::TakeHeaderAttributes() {
    std::string& extra = ql.TagEdit.ExtraAttributes;
    const std::string header = Tag();
    // With " COMPACT CLASS=x" as the extra text and " CLASS=x" as the header's part, the shared
    // text shrinks to " COMPACT" and " CLASS=x" is returned. If the header's part no longer stands
    // at the end, nothing is cut.
    if (!InEditMode(ql) || header.empty() || !extra.ends_with(header)) return {};
    extra.resize(extra.size() - header.size());
    return header;
}

// The order of the blocks is the order of the attributes in the tag. Hidden fields are read like
// shown ones, so a value they hold is written too. On false the tag is only partly built, and the
// caller drops it.
bool TagInsertDialog::AppendFields(const std::string& start, std::string& tag) {
    const std::string& header = txtListHeader.Text();
    if (start == "<TEXTAREA") {
        AppendAttribute(tag, "NAME", header);
    } else if (start == "<BGSOUND") {
        AppendQuotedAttribute(ql, tag, "SRC", header);
    } else if (start == "<FRAME") {
        if (!header.empty()) AppendQuotedAttribute(ql, tag, "SRC", header);
        if (!txtTag1.Text().empty()) AppendQuotedAttribute(ql, tag, "NAME", txtTag1.Text());
    } else if (start == "<PARAM") {
        AppendQuotedAttribute(ql, tag, "NAME", header);
        AppendQuotedAttribute(ql, tag, "VALUE", txtTag1.Text());
    } else if (start == "<MAP") {
        AppendQuotedAttribute(ql, tag, "NAME", header);
    } else if (start == "<LI" && !header.empty()) {
        if (!CheckNumberField(ql, txtListHeader, header, kPositive, "The List number must be greater than 0")) {
            return false;
        }
        AppendAttribute(tag, "VALUE", header);
    }

    // Number types differ only in case: "Upper Case" gives TYPE=A and "Lower Case" gives TYPE=a.
    tag += WordFor(kFirstListWords, cmbTag1.Text());

    for (const SecondListWord& row : kSecondListWords) {
        // Each text occurs in one row only, so at most one attribute is added although the loop
        // runs to the end.
        if (row.text == cmbTag2.Text()) tag += start == "<TEXTAREA" ? row.forTextArea : row.forOthers;
    }

    const std::string& third = cmbTag3.Text();
    if (!third.empty()) {
        if (start == "<TEXTAREA") {
            if (!CheckNumberField(ql, cmbTag3, third, kPositive,
                                  "The height (number of rows) must be greater than 0")) {
                return false;
            }
            AppendAttribute(tag, "ROWS", third);
        } else if (start == "<FRAME") {
            if (!CheckNumberField(ql, cmbTag3, third, kPositive, "The width must be greater than 0")) return false;
            AppendAttribute(tag, "MARGINWIDTH", third);
        } else if (start == "<BGSOUND") {
            // INFINITE is the one value that is not a number, so it has to skip the number check.
            // The comparison is exact, capitals included.
            if (third != "INFINITE" &&
                !CheckNumberField(ql, cmbTag3, third, kPositive,
                                  "The number of repititions must be" + ql.NewLine + "greater than 0, or Infinite")) {
                return false;
            }
            AppendAttribute(tag, "LOOP", third);
        } else {
            // The percent sign is removed for the check only: "50%" is tested as 50 but written
            // with its sign.
            const bool passes =
                EndsInPercent(third)
                    ? CheckNumberField(ql, cmbTag3, WithoutPercent(third), kPositive,
                                       "The percentage width must be greater than 0%")
                    : CheckNumberField(ql, cmbTag3, third, kPositive, "The width must be greater that 0.");
            if (!passes) return false;
            AppendAttribute(tag, "WIDTH", third);
        }
    }

    const std::string& fourth = cmbTag4.Text();
    if (!fourth.empty()) {
        if (start == "<TEXTAREA") {
            if (!CheckNumberField(ql, cmbTag4, fourth, kPositive,
                                  "The width (number of columns) must be greater than 0")) {
                return false;
            }
            AppendAttribute(tag, "COLS", fourth);
        } else if (start == "<FRAME") {
            if (!CheckNumberField(ql, cmbTag4, fourth, kPositive, "The height must be greater than 0")) return false;
            AppendAttribute(tag, "MARGINHEIGHT", fourth);
        } else if (start == "<OL") {
            if (!CheckNumberField(ql, cmbTag4, fourth, kPositive, "The Start Number must be greater than 0")) {
                return false;
            }
            // Lists start at 1 anyway; a start the user cannot see goes back as it
            // was read. The number is read with a "." in every locale: "1.5" is
            // more than 1 under a decimal-comma locale too.
            if (!cmbTag4.effectivelyVisible() || runtime::TextToDouble(fourth).value_or(0) > 1) {
                AppendAttribute(tag, "START", fourth);
            }
        } else {
            if (!CheckNumberField(ql, cmbTag4, fourth, kPositive, "The size must be greater than 0")) return false;
            AppendAttribute(tag, "SIZE", fourth);
        }
    }

    const std::string& colSpan = cmbCellColSpan.Text();
    // A span of 1 is what a cell has without the attribute, so it is left out and also skips the
    // number check. Row spans follow the same rule.
    if (!colSpan.empty() && colSpan != "1") {
        if (!CheckNumberField(ql, cmbCellColSpan, colSpan, kPositive, "The column span must be greater than 0")) {
            return false;
        }
        AppendAttribute(tag, "COLSPAN", colSpan);
    }
    const std::string& rowSpan = cmbCellRowSpan.Text();
    if (!rowSpan.empty() && rowSpan != "1") {
        if (!CheckNumberField(ql, cmbCellRowSpan, rowSpan, kPositive, "The row span must be greater than 0")) {
            return false;
        }
        AppendAttribute(tag, "ROWSPAN", rowSpan);
    }

    // The box starts ticked, so an untouched one adds nothing. An element without a row in the
    // table adds nothing even when it is cleared.
    if (chkTag1.Value() == 0) tag += WordFor(kNegativeWords, start);

    // Written for every frame, ticked or not, so the tag states the border explicitly.
    if (start == "<FRAME") AppendAttribute(tag, "FRAMEBORDER", chkTag2.Value() == 1 ? "YES" : "NO");

    if (!txtTblBG.Text().empty()) {
        // The same box means a cell background in table rows and cells but a border colour in
        // frames; for other elements its text is ignored.
        if (start == "<TR" || start == "<TH" || start == "<TD") {
            AppendColourAttribute(tag, "BGCOLOR", txtTblBG.Text());
        } else if (start == "<FRAME") {
            AppendColourAttribute(tag, "BORDERCOLOR", txtTblBG.Text());
        }
    }
    return true;
}

namespace {

// The end tag belongs to the heading only before the next heading starts
// ("<H1" to "<H6", in any case): a heading without an end tag of its own must
// not take the next heading's.
std::size_t NextHeadingStart(std::string_view text, std::size_t from) {
    // Returns the end of the text when no heading follows, so an end tag found anywhere passes the
    // caller's test. "<HR>" fails on the digit and "<H10" on the character after it, while "</H2>"
    // does not match "<H" at all. The search includes its starting position, so a start on the
    // heading's own "<H2" would return that very place.
    for (std::size_t at = runtime::FindNoCase(text, "<H", from); at != std::string::npos;
         at = runtime::FindNoCase(text, "<H", at + 1)) {
        const std::size_t digit = at + 2;
        if (digit < text.size() && text[digit] >= '1' && text[digit] <= '6' &&
            (digit + 1 == text.size() || !std::isalnum(static_cast<unsigned char>(text[digit + 1])))) {
            return at;
        }
    }
    return text.size();
}

}  // namespace

// The rewrite joins the start tag's operation: one Undo gives back the
// heading as it was, never one with mismatched levels. A level left as it was
// needs no new end tag.
void TagInsertDialog::RewriteHeadingEndTag() {
    forms::TextBox& Document = ql.main->Document;
    // The selection is noted before the end tag is touched and put back afterwards, so the user
    // stays at the heading.
    const long p0 = Document.SelStart();
    const long l0 = Document.SelLength();
    if (Tag() == cmbTag5.Text()) {
        // This route does not go through FinishOK, so each of its three exits ends edit mode and
        // unloads the form itself. Tag has to be read before that.
        ql.TagEdit.EditMode = 0;
        unload();
        return;
    }
    const std::string newEnd = "</H" + cmbTag5.Text() + ">";
    // The old end tag in any case, also written over a line ("</h2" CR LF ">"),
    // and only before the next heading: a heading without an end tag of its own
    // never changes the next one's.
    const std::string_view text = Document.Text();
    const std::optional<EndTag> found = FindEndTag(text, "H" + Tag(), static_cast<std::size_t>(p0));
    // In "<H2>a<H3>b</H2>", searched from position 4, the end tag is at 10 but the next heading
    // starts at 5, so the end tag is not taken for this one and the user gets the message instead.
    if (!found || found->at >= NextHeadingStart(text, static_cast<std::size_t>(p0))) {
        ql.app.MsgBox("This Heading has no end tag!" + ql.NewLine + "Insert a " + newEnd +
                          " to indicate the end of the heading.",
                      kRefusalStyle, kDialogTitle);
        // Here the new start tag stays in the document and no second operation is recorded, so
        // there is nothing to join.
        Document.select(p0, l0);
        ql.TagEdit.EditMode = 0;
        unload();
        Document.Enabled(true);
        Document.SetFocus();
        return;
    }
    // The length comes from the tag as found, not from the usual five characters: an end tag
    // broken over a line is replaced whole.
    ReplaceRecorded(ql, static_cast<std::int32_t>(found->at), static_cast<std::int32_t>(found->length), newEnd);
    // Counts on exactly two operations, the start tag and this end tag. Another recorded change
    // between them would be joined in place of the start tag.
    JoinNewestOperations(ql, 2);
    Document.select(p0, l0);
    ql.TagEdit.EditMode = 0;
    unload();
}

// ---- the other buttons ------------------------------------------------------------

void TagInsertDialog::btnTagNO_Click() { CancelDialog(ql, *this); }

void TagInsertDialog::btnHelp_Click() { ShowDialogHelp(ql, *this); }

void TagInsertDialog::btnBrowse_Click() {
    // Only a sound element gets the sound dialog; every other start text browses for an HTML file.
    // Both put their result in the same box.
    const bool sound = txtTagStart.Text() == "<BGSOUND";
    forms::CommonDialog& dialog = sound ? ql.Common->CMDialogSND : ql.Common->CMDialogHTML;
    const BrowseOutcome outcome = BrowseForFile(ql, dialog, txtListHeader, sound ? kSoundOtherDrive : kHtmlOtherDrive);
    // After the other-drive outcome the focus is left alone; otherwise it returns to the box,
    // whose focus handler selects the whole text.
    if (outcome != BrowseOutcome::OtherDrive) txtListHeader.SetFocus();
}

void TagInsertDialog::btnTblBG_Click() { PickColour(ql, txtTblBG); }

// Runs on every unload of the form, whichever button led to it, and never sets cancel.
void TagInsertDialog::Form_Unload(bool& /*cancel*/) { RestoreMainPointer(ql); }

}  // namespace quillet
