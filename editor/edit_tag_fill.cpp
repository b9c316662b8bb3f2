/*
 * Turns the attributes of a scanned HTML tag into the state of a dialog's controls, and leaves
 * selected in `Document` the text that the dialog is to rebuild. FillFromTag picks the routine for
 * the element kind. That routine hands a constexpr table of rows to ReadAttributes, which pulls
 * words from the scanner, matches each to a row and passes the value to PutValue, while unmatched
 * words gather in `ql.TagEdit.ExtraAttributes`. Scanner and fill routines share the selection of
 * `Document`, so attributes must be read to the end of the tag before a routine widens the
 * selection over a header, caption, link text or head.
 */
#include "editor/edit_tag_fill.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/dialogs/dialog_protocol.h"
#include "editor/document_head.h"
#include "editor/main_window.h"
#include "editor/quillet.h"
#include "editor/tag_scan_document.h"
#include "platform/forms/forms.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace quillet {
namespace {

// ---- the mappers' tables ------------------------------------------------------------

constexpr Choice kAlignPositions[] = {
    {"LEFT", 1},    {"RIGHT", 2},  {"CENTER", 3},   {"TOP", 3},       {"JUSTIFY", 4},
    {"BOTTOM", 4},  {"DECIMAL", 5}, {"MIDDLE", 5},  {"BASELINE", 6},  {"TEXTTOP", 7},
    {"ABSMIDDLE", 8}, {"ABSBOTTOM", 9},
};
// One table serves CLEAR=, VALIGN= and the marquee's ALIGN=, so words from different attributes
// share a position: LEFT and TOP both give 1. A change made for one attribute must still fit the
// lists of the others.
constexpr Choice kClearPositions[] = {
    {"LEFT", 1}, {"TOP", 1}, {"RIGHT", 2}, {"MIDDLE", 2}, {"ALL", 3}, {"BOTTOM", 3}, {"BASELINE", 4},
};
// The list-number types are told apart by their case ("A" and "a"); the words not.
constexpr Choice kStyleCharacters[] = {{"1", 1}, {"A", 2}, {"a", 3}, {"I", 4}, {"i", 5}};
// Serves the frame's SCROLLING= (AUTO 0, YES 1, NO 2) as well as the marquee's BEHAVIOR= (SCROLL
// 1, SLIDE 2, ALTERNATE 3), which is why two words can carry the same number.
constexpr Choice kStyleWords[] = {
    {"AUTO", 0}, {"SCROLL", 1}, {"YES", 1}, {"SLIDE", 2}, {"NO", 2}, {"ALTERNATE", 3},
};

// The comparison is exact, so a caller that wants any case must pass capitals, as the tables of
// words are written in capitals. The first match wins.
std::optional<int> PositionOf(std::span<const Choice> choices, std::string_view value) {
    for (const Choice& choice : choices) {
        if (choice.value == value) return choice.position;
    }
    return std::nullopt;
}

// A position the list does not have leaves it as it is.
void SelectPosition(forms::ComboBox& list, std::optional<int> position) {
    // The upper bound matters because the shared tables hold positions that a short list may not
    // reach: BASELINE maps to 6 in the alignment table, and a list of four entries then keeps its
    // selection.
    if (position && *position >= 0 && *position < list.ListCount()) list.ListIndex(*position);
}

// ---- fields by design name --------------------------------------------------------------

forms::EditControl* EditField(forms::Form& dialog, std::string_view name) {
    // dynamic_cast gives null both for a null pointer and for a control of another class, so one
    // test in the caller covers a missing field and a field of the wrong kind.
    return dynamic_cast<forms::EditControl*>(dialog.control(name));
}
forms::ComboBox* ListField(forms::Form& dialog, std::string_view name) {
    return dynamic_cast<forms::ComboBox*>(dialog.control(name));
}
forms::CheckBox* CheckField(forms::Form& dialog, std::string_view name) {
    return dynamic_cast<forms::CheckBox*>(dialog.control(name));
}

void SetText(forms::Form& dialog, std::string_view name, std::string_view text) {
    // A name without a matching text control is skipped silently. This lets one field table serve
    // dialogs that lack some of the controls, but it also means that a misspelt name in a table
    // shows no error.
    if (forms::EditControl* box = EditField(dialog, name)) box->Text(text);
}
void SetCheck(forms::Form& dialog, std::string_view name, int value) {
    if (forms::CheckBox* box = CheckField(dialog, name)) box->Value(value);
}
void SetEnabled(forms::Form& dialog, std::string_view name, bool enabled) {
    if (forms::Control* control = dialog.control(name)) control->Enabled(enabled);
}

// ReadAttributes asks this only after the value has been read: the condition decides whether the
// value reaches the control, not whether the scanner moves past it.
bool ConditionHolds(const Quillet& ql, When when) {
    switch (when) {
    case When::Always: return true;
    case When::EnhancedOn: return EnhancedEnabled(ql);
    case When::IEOn: return IEEnabled(ql);
    }
    return true;
}

// Which members of the row count depends on `put`: `exact` is used by the two WhenExactly modes,
// `choices` by the two Pick modes and `special` by Special alone. Several modes do nothing for a
// value they don't recognise, and the control then keeps the state it had before the fill.
void PutValue(Quillet& ql, forms::Form& dialog, const FieldRow& row, const std::string& value) {
    switch (row.put) {
    case Put::Text: SetText(dialog, row.field, value); break;
    case Put::Align:
        if (forms::ComboBox* list = ListField(dialog, row.field)) SetAlignIndex(value, *list);
        break;
    case Put::Clear:
        if (forms::ComboBox* list = ListField(dialog, row.field)) SetClearIndex(value, *list);
        break;
    case Put::Style:
        if (forms::ComboBox* list = ListField(dialog, row.field)) SetStyleIndex(value, *list);
        break;
    case Put::Colour:
        if (forms::EditControl* box = EditField(dialog, row.field)) SetColourField(ql, value, *box);
        break;
    case Put::On: SetCheck(dialog, row.field, 1); break;
    case Put::Off: SetCheck(dialog, row.field, 0); break;
    // The value is compared as it was written, without capitals, and a mismatch leaves the box
    // alone rather than setting the opposite state.
    case Put::OnWhenExactly:
        if (value == row.exact) SetCheck(dialog, row.field, 1);
        break;
    case Put::OffWhenExactly:
        if (value == row.exact) SetCheck(dialog, row.field, 0);
        break;
    case Put::PickExactly:
        if (forms::ComboBox* list = ListField(dialog, row.field)) SelectPosition(*list, PositionOf(row.choices, value));
        break;
    case Put::PickCapitals:
        // Unlike PickExactly, the value is put into capitals first, so "rect" finds the entry
        // "RECT".
        if (forms::ComboBox* list = ListField(dialog, row.field)) {
            SelectPosition(*list, PositionOf(row.choices, runtime::UCase(value)));
        }
        break;
    case Put::WholeNumber:
        // Going through a number normalises the text, so "03" is shown as "3". A value that is no
        // 16-bit number leaves the field untouched.
        if (const std::optional<std::int16_t> number = runtime::TextToInt16(value)) {
            SetText(dialog, row.field, runtime::DecimalText(*number));
        }
        break;
    case Put::Ignore: break;
    case Put::Special:
        if (row.special) row.special(ql, dialog, row, value);
        break;
    }
}

// The read mode must fit the attribute's form. With None nothing is taken from the scanner, so the
// word after a flag such as NOWRAP is treated as the next attribute and not as a value.
std::string ReadValue(Quillet& ql, Read read) {
    switch (read) {
    case Read::Word: return NextTagWord(ql);
    case Read::Quoted: return ReadQuotedValue(ql);
    case Read::None: return {};
    }
    return {};
}

// The "=" is part of the name, so "BORDER" and "BORDER=" are different attributes and a row for
// one does not catch the other. Rows are written in capitals and the caller passes the word in
// capitals.
const FieldRow* RowOf(std::span<const FieldRow> rows, std::string_view attribute) {
    for (const FieldRow& row : rows) {
        if (row.attribute == attribute) return &row;
    }
    return nullptr;
}

// Whether the value after the "=" just read begins with a double quote: the
// scanner's current byte is that "=", and blanks and "=" come before a value.
bool QuotedValueFollows(Quillet& ql) {
    const forms::TextBox& Document = ql.main->Document;
    const std::string& text = Document.Text();
    // The selection's end lies one past the scanner's current byte, so stepping back lands on the
    // "=". With WIDTH="5" at offset 0 the selection ends at 6, the search starts at 5, skips the
    // "=" and finds the quote at 6.
    std::size_t at = static_cast<std::size_t>(Document.SelStart() + Document.SelLength());
    // The offset is unsigned: stepping back from 0 would wrap to a huge value.
    if (at == 0) return false;
    --at;
    while (at < text.size() && (text[at] == ' ' || text[at] == '=')) ++at;
    return at < text.size() && text[at] == '"';
}

// ---- the selection ------------------------------------------------------------------------

struct Span {
    // Byte offsets into the document text, with `end` one past the last byte, so that `end -
    // start` is the length to select.
    long start;
    long end;
};

Span Selected(Quillet& ql) {
    const forms::TextBox& Document = ql.main->Document;
    return {Document.SelStart(), Document.SelStart() + Document.SelLength()};
}

// The counterpart of Selected: a span saved before a trial scan can be put back with this after
// the scan has moved the selection.
void SelectSpan(Quillet& ql, Span span) { ql.main->Document.select(span.start, span.end - span.start); }

// The next `sought` at or after `from`, in any case.
std::optional<long> FindInText(Quillet& ql, std::string_view sought, long from) {
    // The result is an offset in the whole document, not a distance from `from`. The search leaves
    // the selection where it was, so a caller that finds nothing has nothing to restore on that
    // account.
    const std::size_t found =
        runtime::FindNoCase(ql.main->Document.Text(), sought, static_cast<std::size_t>(from));
    if (found == std::string::npos) return std::nullopt;
    return static_cast<long>(found);
}

// Needs `start <= end` and `start` within the text: a negative length would turn into a huge
// count, and substr throws when the start lies beyond the end.
std::string TextBetween(Quillet& ql, long start, long end) {
    return ql.main->Document.Text().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

// A start tag named `sought` whose "<" lies at one of the first `tries` offsets
// after `elementEnd`: the caret goes one past each in turn and the scan looks
// for the tag enclosing it. Found, that tag's name and the byte after it are
// selected.
bool FindTagAfter(Quillet& ql, long elementEnd, int tries, std::string_view sought) {
    // With `elementEnd` 20 and 11 tries the caret goes to 21 through 31, which finds a tag whose
    // "<" is at 20 through 30. On failure the selection is left at the last trial, so the caller
    // has to restore its own span.
    for (int i = 0; i < tries; ++i) {
        ql.main->Document.select(elementEnd + 1 + i, 0);
        if (EnclosingTagName(ql) == sought) return true;
    }
    return false;
}

// ---- the generic tag dialog -----------------------------------------------------------------

constexpr FieldRow kParagraphFields[] = {
    {"ALIGN=", Read::Word, "cmbTag1", Put::Align},
    {"CLEAR=", Read::Word, "cmbTag2", Put::Clear},
    {"NOWRAP", Read::None, "chkTag1", Put::Off},
};
// There is no ALIGN= row, so an alignment on these elements is collected as an unknown word and
// kept in the extra attributes.
constexpr FieldRow kQuoteBlockFields[] = {
    {"CLEAR=", Read::Word, "cmbTag2", Put::Clear},
    {"NOWRAP", Read::None, "chkTag1", Put::Off},
};
constexpr FieldRow kRuleFields[] = {
    {"ALIGN=", Read::Word, "cmbTag1", Put::Align},
    {"CLEAR=", Read::Word, "cmbTag2", Put::Clear},
    {"WIDTH=", Read::Word, "cmbTag3", Put::Text},
    {"SIZE=", Read::Word, "cmbTag4", Put::Text},
    {"NOSHADE", Read::None, "chkTag1", Put::Off},
};
constexpr FieldRow kSoundFields[] = {
    {"SRC=", Read::Quoted, "txtListHeader", Put::Text},
    {"LOOP=", Read::Word, "cmbTag3", Put::Text},
};
constexpr FieldRow kClearOnlyFields[] = {
    {"CLEAR=", Read::Word, "cmbTag2", Put::Clear},
};
// TYPE= goes through the style mapper because "A" and "a" are different numberings; the other
// mappers would fold them together.
constexpr FieldRow kListItemFields[] = {
    {"CLEAR=", Read::Word, "cmbTag2", Put::Clear},
    {"TYPE=", Read::Word, "cmbTag1", Put::Style},
    {"VALUE=", Read::Word, "txtListHeader", Put::Text},
};
// VALIGN= uses the Clear mapper, whose table has TOP 1, MIDDLE 2, BOTTOM 3 and BASELINE 4. The
// Align mapper would give 3 for TOP and 5 for MIDDLE.
constexpr FieldRow kRowFields[] = {
    {"ALIGN=", Read::Word, "cmbTag1", Put::Align},
    {"VALIGN=", Read::Word, "cmbTag2", Put::Clear},
    {"NOWRAP", Read::None, "chkTag1", Put::Off},
    {"BGCOLOR=", Read::Word, "txtTblBG", Put::Colour, When::EnhancedOn},
};
constexpr FieldRow kCellFields[] = {
    {"ALIGN=", Read::Word, "cmbTag1", Put::Align},
    {"VALIGN=", Read::Word, "cmbTag2", Put::Clear},
    {"COLSPAN=", Read::Word, "cmbCellColSpan", Put::Text},
    {"ROWSPAN=", Read::Word, "cmbCellRowSpan", Put::Text},
    {"NOWRAP", Read::None, "chkTag1", Put::Off},
    {"BGCOLOR=", Read::Word, "txtTblBG", Put::Colour, When::EnhancedOn},
};
constexpr FieldRow kBulletListFields[] = {
    {"CLEAR=", Read::Word, "cmbTag2", Put::Clear},
    {"PLAIN", Read::None, "chkTag1", Put::Off},
};
constexpr FieldRow kNumberedListFields[] = {
    {"CLEAR=", Read::Word, "cmbTag2", Put::Clear},
    {"TYPE=", Read::Word, "cmbTag1", Put::Style},
    {"START=", Read::Word, "cmbTag4", Put::Text},
};
constexpr FieldRow kTextAreaFields[] = {
    {"NAME=", Read::Word, "txtListHeader", Put::Text},
    {"COLS=", Read::Word, "cmbTag4", Put::Text},
    {"ROWS=", Read::Word, "cmbTag3", Put::Text},
    {"ALIGN=", Read::Word, "cmbTag2", Put::Align},
    {"DISABLED", Read::None, "chkTag1", Put::Off},
};
// SCROLLING= uses the style mapper for its AUTO, YES and NO entries. FRAMEBORDER= only ever checks
// its box, on the exact value "YES"; any other value leaves the box as the dialog set it up.
constexpr FieldRow kFrameFields[] = {
    {"SRC=", Read::Quoted, "txtListHeader", Put::Text},
    {"NAME=", Read::Quoted, "txtTag1", Put::Text},
    {"NORESIZE", Read::None, "chkTag1", Put::Off},
    {"SCROLLING=", Read::Word, "cmbTag1", Put::Style},
    {"MARGINHEIGHT=", Read::Word, "cmbTag4", Put::Text},
    {"MARGINWIDTH=", Read::Word, "cmbTag3", Put::Text},
    {"FRAMEBORDER=", Read::Word, "chkTag2", Put::OnWhenExactly, When::Always, "YES"},
    {"BORDERCOLOR=", Read::Word, "txtTblBG", Put::Colour},
};
constexpr FieldRow kParamFields[] = {
    {"NAME=", Read::Quoted, "txtListHeader", Put::Text},
    {"VALUE=", Read::Quoted, "txtTag1", Put::Text},
};
constexpr FieldRow kMapFields[] = {
    {"NAME=", Read::Quoted, "txtListHeader", Put::Text},
};

// `tag` includes the leading "<" and is in capitals, since GenericElementOf compares it exactly
// with the name it is given. `fields` is a view of one of the constexpr tables above, which
// several tags may share.
struct GenericElement {
    std::string_view tag;
    int helpContext;
    std::span<const FieldRow> fields;
};
constexpr GenericElement kGenericElements[] = {
    {"<P", 815, kParagraphFields},          {"<DIV", 870, kParagraphFields},
    {"<ADDRESS", 825, kQuoteBlockFields},   {"<BLOCKQUOTE", 820, kQuoteBlockFields},
    {"<HR", 807, kRuleFields},              {"<BGSOUND", 856, kSoundFields},
    {"<PRE", 821, kClearOnlyFields},        {"<DD", 838, kClearOnlyFields},
    {"<DT", 837, kClearOnlyFields},         {"<BR", 816, kClearOnlyFields},
    {"<LI", 835, kListItemFields},          {"<TR", 830, kRowFields},
    {"<TH", 831, kCellFields},              {"<TD", 831, kCellFields},
    {"<UL", 832, kBulletListFields},        {"<OL", 833, kNumberedListFields},
    {"<DL", 836, kClearOnlyFields},         {"<TEXTAREA", 841, kTextAreaFields},
    {"<FRAME", 861, kFrameFields},          {"<PARAM", 867, kParamFields},
    {"<MAP", 868, kMapFields},
};
constexpr int kHeadingHelpContext = 813;

// The pointer leads into a constexpr table, so it stays valid and must not be freed. Null means
// that the tag has no generic layout.
const GenericElement* GenericElementOf(std::string_view tag) {
    for (const GenericElement& element : kGenericElements) {
        if (element.tag == tag) return &element;
    }
    return nullptr;
}

void FillGeneric(Quillet& ql, forms::Form& dialog, const std::string& tag, std::string word) {
    const GenericElement* element = GenericElementOf(tag);
    // An unlisted tag leaves the dialog untouched and its attributes unread.
    if (!element) return;
    dialog.HelpContextID(element->helpContext);
    SetText(dialog, "txtTagStart", tag);
    ReadAttributes(ql, dialog, element->fields, std::move(word));
}

void FillHeading(Quillet& ql, forms::Form& dialog, const std::string& tag, std::string word) {
    dialog.HelpContextID(kHeadingHelpContext);
    SetText(dialog, "txtTagStart", "<H");
    // The last character of the tag name is the level, so `tag` must not be empty. For "<H2" the
    // list goes to position 1 ('2' - '1') and the dialog's Tag becomes "2".
    const char level = tag.back();
    if (forms::ComboBox* levels = ListField(dialog, "cmbTag5")) SelectPosition(*levels, level - '1');
    dialog.Tag(std::string(1, level));
    ReadAttributes(ql, dialog, kParagraphFields, std::move(word));
}

// The list's header, within the first eleven bytes after a bullet or numbered
// list's tag or right after a definition list's, is rebuilt with the list tag.
// Its text starts after the header tag's ">". The header tag's attributes are
// unknown ones: they are asked about with the list tag's and, when kept, go
// back onto the header tag as they were written, so the dialog keeps them in
// its Tag and they come last in ExtraAttributes.
void WidenOverListHeader(Quillet& ql, forms::Form& dialog, const std::string& tag) {
    // Taken before the search, which moves the caret. At this point the whole list tag must be
    // selected, as it is once ReadAttributes has run to the tag's end.
    const Span listTag = Selected(ql);
    const int tries = tag == "<DL" ? 1 : 11;
    if (FindTagAfter(ql, listTag.end, tries, "<LH")) {
        // The selection starts at the "<" and "<LH" is 3 bytes long, so this is the offset just
        // past the name, where the attributes begin.
        const long nameEnd = Selected(ql).start + 3;
        // Read to its end, the header tag is selected whole.
        while (!NextTagWord(ql).empty()) {
        }
        const long headerStart = Selected(ql).end;
        if (const std::optional<long> headerEnd = FindInText(ql, "</LH>", headerStart)) {
            // For `<LH CLASS=x>` at offset 30, `nameEnd` is 33 and `headerStart` is 42, so the
            // text taken is " CLASS=x" without the ">". Its leading blank comes along, which is
            // why it is appended to the extras below without a separator.
            const std::string attributes = TextBetween(ql, nameEnd, headerStart - 1);
            if (!attributes.empty() && ql.main->Document.Text()[static_cast<std::size_t>(headerStart - 1)] == '>') {
                ql.TagEdit.ExtraAttributes += attributes;
                dialog.Tag(attributes);
            }
            SetText(dialog, "txtListHeader", TextBetween(ql, headerStart, *headerEnd));
            // The 5 is the length of "</LH>", so the closing tag is part of what gets rebuilt.
            // With the list tag at 10 and "</LH>" at 60, the selection runs from 10 to 65.
            SelectSpan(ql, {listTag.start, *headerEnd + 5});
            return;
        }
    }
    // Without a header, or with one never closed, only the list tag is rebuilt.
    SelectSpan(ql, listTag);
}

// ---- the link dialog ------------------------------------------------------------------------

// The title row is shown, below the target row while the switches are on.
void PutLinkDestination(Quillet& ql, forms::Form& dialog, const FieldRow& row, const std::string& value) {
    // The target row takes the place where the title row stood, so the title controls are moved
    // down and the frame and the dialog made taller to hold both. This runs only when the tag has
    // an HREF=, since it is called for that row.
    if (EnhancedEnabled(ql)) {
        if (forms::Control* c = dialog.control("lblTarget")) c->Visible(true);
        if (forms::Control* c = dialog.control("cmbTarget")) c->Visible(true);
        if (forms::Control* c = dialog.control("txtLinkTitle")) c->Top(1500);
        if (forms::Control* c = dialog.control("lblLinkTitle")) c->Top(1560);
        if (forms::Control* c = dialog.control("Frame1")) c->Height(1920);
        dialog.Height(2325);
    }
    if (forms::Control* c = dialog.control("txtLinkTitle")) c->Visible(true);
    if (forms::Control* c = dialog.control("lblLinkTitle")) c->Visible(true);
    SetText(dialog, row.field, value);
}

// A name makes the dialog an anchor first.
void PutAnchorName(Quillet&, forms::Form& dialog, const FieldRow& row, const std::string& value) {
    SetCheck(dialog, "chkAnchor", 1);
    SetText(dialog, row.field, value);
}

// The rows are aggregates filled by position: a row that names a special function has to give the
// members before it, hence Always and the two empty braces for `exact` and `choices`.
constexpr FieldRow kLinkFields[] = {
    {"HREF=", Read::Quoted, "cmbLinkDest", Put::Special, When::Always, {}, {}, PutLinkDestination},
    {"TARGET=", Read::Quoted, "cmbTarget", Put::Text, When::EnhancedOn},
    {"TITLE=", Read::Quoted, "txtLinkTitle", Put::Text},
    {"NAME=", Read::Quoted, "txtLinkName", Put::Special, When::Always, {}, {}, PutAnchorName},
};

// The link text up to the first "</A>" is rebuilt with the start tag.
void WidenOverLinkText(Quillet& ql, forms::Form& dialog) {
    // The start tag has to be selected whole here, so that the search and the link text begin
    // right after its ">".
    const Span startTag = Selected(ql);
    if (const std::optional<long> endTag = FindInText(ql, "</A>", startTag.end)) {
        SetText(dialog, "txtLinkText", TextBetween(ql, startTag.end, *endTag));
        // The 4 is the length of "</A>". For `<A HREF="x">go</A>` at offset 10 the start tag ends
        // at 22 and "</A>" is at 24, so "go" becomes the link text and the selection runs from 10
        // to 28. Without an end tag the start tag simply stays selected.
        SelectSpan(ql, {startTag.start, *endTag + 4});
    }
}

// ---- the image dialog -------------------------------------------------------------------------

void PutVideoStart(Quillet&, forms::Form& dialog, const FieldRow&, const std::string& value) {
    // Looks for each word inside the value rather than comparing the whole, so a value that names
    // both, such as "fileopen,mouseover", checks both boxes.
    const std::string capitals = runtime::UCase(value);
    if (capitals.find("MOUSEOVER") != std::string::npos) SetCheck(dialog, "chkVideoMouseOver", 1);
    if (capitals.find("FILEOPEN") != std::string::npos) SetCheck(dialog, "chkVideoFileOpen", 1);
}

constexpr FieldRow kImageFields[] = {
    {"SRC=", Read::Quoted, "txtImgFile", Put::Text},
    {"DYNSRC=", Read::Quoted, "txtMovieFile", Put::Text, When::IEOn},
    {"ALT=", Read::Quoted, "txtImgAlt", Put::Text},
    {"ALIGN=", Read::Word, "cmbImgAlign", Put::Align},
    {"VSPACE=", Read::Word, "txtVSpace", Put::Text, When::EnhancedOn},
    {"HSPACE=", Read::Word, "txtHSpace", Put::Text, When::EnhancedOn},
    {"HEIGHT=", Read::Word, "txtImgHeight", Put::Text},
    {"WIDTH=", Read::Word, "txtImgWidth", Put::Text},
    {"BORDER=", Read::Word, "txtImgBorder", Put::Text, When::EnhancedOn},
    {"CONTROLS", Read::None, "chkVideoControls", Put::On, When::IEOn},
    {"USEMAP=", Read::Quoted, "txtImgUseMap", Put::Text},
    {"LOOP=", Read::Word, "cmbVideoLoop", Put::Text, When::IEOn},
    {"START=", Read::Word, "", Put::Special, When::IEOn, {}, {}, PutVideoStart},
};

// ---- the other element dialogs -----------------------------------------------------------------

constexpr FieldRow kObjectFields[] = {
    {"SRC=", Read::Quoted, "txtObjSrc", Put::Text},
    {"HEIGHT=", Read::Word, "txtObjHeight", Put::Text},
    {"WIDTH=", Read::Word, "txtObjWidth", Put::Text},
};

// A relative size ("+1") only while the switches are on; any other size as a
// whole number, so 03 selects 3.
void PutFontSize(Quillet& ql, forms::Form& dialog, const FieldRow& row, const std::string& value) {
    // Signed sizes are caught before the number conversion below, so that they reach the field
    // with their sign. While the switches are off they are dropped, and the field keeps its
    // earlier text.
    if (value.starts_with('+') || value.starts_with('-')) {
        if (EnhancedEnabled(ql)) SetText(dialog, row.field, value);
        return;
    }
    if (const std::optional<std::int16_t> number = runtime::TextToInt16(value)) {
        SetText(dialog, row.field, runtime::DecimalText(*number));
    }
}

void PutFontFaces(Quillet&, forms::Form& dialog, const FieldRow& row, const std::string& value) {
    // BuildList splits the value at its commas, one list entry per face. The OK button is enabled
    // separately, even when the list control is not found.
    if (auto* names = dynamic_cast<forms::ListBox*>(dialog.control(row.field))) BuildList(value, *names);
    SetEnabled(dialog, "btnFontOK", true);
}

constexpr FieldRow kFontFields[] = {
    {"SIZE=", Read::Word, "cmbFontSize", Put::Special, When::Always, {}, {}, PutFontSize},
    {"COLOR=", Read::Word, "txtFontColour", Put::Colour, When::EnhancedOn},
    {"FACE=", Read::Quoted, "lstFontName", Put::Special, When::EnhancedOn, {}, {}, PutFontFaces},
};

// The mappers are chosen by their tables, not by their names: ALIGN= needs TOP 1, MIDDLE 2 and
// BOTTOM 3 from the Clear table, DIRECTION= needs LEFT 1 and RIGHT 2 from the Align table, and
// BEHAVIOR= the words of the Style table.
constexpr FieldRow kMarqueeFields[] = {
    {"ALIGN=", Read::Word, "cmbMarqueeAlign", Put::Clear},
    {"BEHAVIOR=", Read::Word, "cmbMarqueeBehave", Put::Style},
    {"DIRECTION=", Read::Word, "cmbMarqueeDir", Put::Align},
    {"LOOP=", Read::Word, "cmbMarqueeLoop", Put::Text},
    {"BGCOLOR=", Read::Word, "txtMarqueeBgColour", Put::Colour},
    {"WIDTH=", Read::Word, "txtMarqueeWidth", Put::Text},
    {"HEIGHT=", Read::Word, "txtMarqueeHeight", Put::Text},
    {"VSPACE=", Read::Word, "txtMarqueeVSpace", Put::Text},
    {"HSPACE=", Read::Word, "txtMarqueeHSpace", Put::Text},
    {"SCROLLAMOUNT=", Read::Word, "txtMarqueeScroll", Put::Text},
    {"SCROLLDELAY=", Read::Word, "txtMarqueeDelay", Put::Text},
};

// FRAMEBORDER= can only clear its box here, on the exact value "NO", the reverse of the row for a
// single frame. ROWS= and COLS= are read as quoted values because they hold lists.
constexpr FieldRow kFramesetFields[] = {
    {"ROWS=", Read::Quoted, "txtFrameRows", Put::Text},
    {"COLS=", Read::Quoted, "txtFrameCols", Put::Text},
    {"FRAMEBORDER=", Read::Word, "chkFrameBorder", Put::OffWhenExactly, When::Always, "NO"},
    {"BORDER=", Read::Word, "cmbFrameBorder", Put::Text},
    {"BORDERCOLOR=", Read::Word, "txtFrameColour", Put::Colour},
};

constexpr FieldRow kAppletFields[] = {
    {"NAME=", Read::Quoted, "txtAppletName", Put::Text},
    {"CODE=", Read::Quoted, "txtAppletCode", Put::Text},
    {"CODEBASE=", Read::Quoted, "txtAppletCodeBase", Put::Text},
    {"ALT=", Read::Quoted, "txtAppletAlt", Put::Text},
    {"ALIGN=", Read::Word, "cmbAppletAlign", Put::Align},
    {"VSPACE=", Read::Word, "txtAppletVSpace", Put::Text},
    {"HSPACE=", Read::Word, "txtAppletHSpace", Put::Text},
    {"HEIGHT=", Read::Word, "txtAppletHeight", Put::Text},
    {"WIDTH=", Read::Word, "txtAppletWidth", Put::Text},
};

constexpr Choice kAreaShapes[] = {{"RECT", 0}, {"CIRCLE", 1}, {"POLYGON", 2}};
// NOHREF checks its box, while most flags in these tables clear theirs: the box states the
// attribute itself here, not its opposite.
constexpr FieldRow kAreaFields[] = {
    {"SHAPE=", Read::Word, "cmbAreaShape", Put::PickCapitals, When::Always, {}, kAreaShapes},
    {"COORDS=", Read::Quoted, "txtAreaCoordinates", Put::Text},
    {"NOHREF", Read::None, "chkAreaNoHref", Put::On},
    {"HREF=", Read::Quoted, "txtAreaDestination", Put::Text},
    {"ALT=", Read::Quoted, "txtAreaAlt", Put::Text},
    {"TARGET=", Read::Quoted, "cmbAreaTarget", Put::Text, When::EnhancedOn},
};

constexpr Choice kSpacerTypes[] = {{"BLOCK", 2}, {"VERTICAL", 1}, {"HORIZONTAL", 0}};
// TYPE= is matched as written, with no change to capitals, so a value that differs in case leaves
// the list at its present entry.
constexpr FieldRow kSpacerFields[] = {
    {"TYPE=", Read::Word, "cmbSpaceType", Put::PickExactly, When::Always, {}, kSpacerTypes},
    {"SIZE=", Read::Word, "txtSpaceSize", Put::Text},
    {"HEIGHT=", Read::Word, "txtSpaceHeight", Put::Text},
    {"WIDTH=", Read::Word, "txtSpaceWidth", Put::Text},
    {"ALIGN=", Read::Word, "cmbSpaceAlign", Put::Align},
};

constexpr FieldRow kMulticolFields[] = {
    {"COLS=", Read::Word, "cmbColNum", Put::Text},
    {"GUTTER=", Read::Word, "cmbColGutter", Put::Text},
    {"WIDTH=", Read::Word, "cmbColWidth", Put::Text},
};

// ---- forms and form fields -------------------------------------------------------------------

constexpr Choice kFormMethods[] = {{"GET", 1}, {"POST", 2}};
// The two methods map to positions 1 and 2, so position 0 is never chosen from a tag.
constexpr FieldRow kFormFields[] = {
    {"ACTION=", Read::Quoted, "txtFormAction", Put::Text},
    {"SCRIPT=", Read::Quoted, "txtFormScript", Put::Text},
    {"METHOD=", Read::Word, "cmbFormMethod", Put::PickCapitals, When::Always, {}, kFormMethods},
};

void PutSelected(Quillet&, forms::Form& dialog, const FieldRow& row, const std::string&) {
    // The caption is set as well because this box is shared by several layouts: for a select field
    // it stands for MULTIPLE, and for a file field for accepting all files.
    if (forms::CheckBox* box = CheckField(dialog, row.field)) {
        box->Value(1);
        box->Caption("&Selected");
    }
}

// The accepted types count only once "accept all files" is off.
void PutAcceptedTypes(Quillet&, forms::Form& dialog, const FieldRow& row, const std::string& value) {
    SetCheck(dialog, "chkInput1", 0);
    SetText(dialog, row.field, value);
}

// FillInput has already read the type, yet the TYPE= row is needed: without it the word would be
// gathered as an unknown attribute and written a second time. Reading its value with Word keeps
// that value from being taken for the next attribute.
constexpr FieldRow kTextInputFields[] = {
    {"TYPE=", Read::Word, "", Put::Ignore},
    {"NAME=", Read::Word, "txtInput1", Put::Text},
    {"VALUE=", Read::Quoted, "txtInput2", Put::Text},
    {"SIZE=", Read::Word, "txtInput3", Put::Text},
    {"MAXLENGTH=", Read::Word, "txtInput4", Put::Text},
    {"DISABLED", Read::None, "chkInputEnable", Put::Off},
};
constexpr FieldRow kChoiceInputFields[] = {
    {"TYPE=", Read::Word, "", Put::Ignore},
    {"NAME=", Read::Word, "txtInput1", Put::Text},
    {"VALUE=", Read::Word, "txtInput2", Put::Text},
    {"CHECKED", Read::None, "chkInput1", Put::Special, When::Always, {}, {}, PutSelected},
    {"DISABLED", Read::None, "chkInputEnable", Put::Off},
};
constexpr FieldRow kSelectFields[] = {
    {"TYPE=", Read::Word, "", Put::Ignore},
    {"NAME=", Read::Word, "txtInput1", Put::Text},
    {"ALIGN=", Read::Word, "cmbInput1", Put::Align},
    {"MULTIPLE", Read::None, "chkInput1", Put::On},
    {"DISABLED", Read::None, "chkInputEnable", Put::Off},
};
// The numbered text boxes change their meaning with the layout: `txtInput3` takes the maximum here
// but the SIZE= of a text input. Check the layout for the type before moving a row to another box.
constexpr FieldRow kRangeFields[] = {
    {"TYPE=", Read::Word, "", Put::Ignore},
    {"NAME=", Read::Word, "txtInput1", Put::Text},
    {"VALUE=", Read::Word, "txtInput2", Put::Text},
    {"MIN=", Read::Word, "txtInput4", Put::Text},
    {"MAX=", Read::Word, "txtInput3", Put::Text},
    {"DISABLED", Read::None, "chkInputEnable", Put::Off},
};
constexpr FieldRow kButtonInputFields[] = {
    {"TYPE=", Read::Word, "", Put::Ignore},
    {"NAME=", Read::Word, "txtInput1", Put::Text},
    {"VALUE=", Read::Word, "txtInput2", Put::Text},
    {"SRC=", Read::Quoted, "txtInput4", Put::Text},
    {"ALIGN=", Read::Word, "cmbInput1", Put::Align},
    {"DISABLED", Read::None, "chkInputEnable", Put::Off},
};
constexpr FieldRow kFileInputFields[] = {
    {"TYPE=", Read::Word, "", Put::Ignore},
    {"NAME=", Read::Word, "txtInput1", Put::Text},
    {"ACCEPT=", Read::Quoted, "txtInput4", Put::Special, When::Always, {}, {}, PutAcceptedTypes},
    {"DISABLED", Read::None, "chkInputEnable", Put::Off},
};
// Reached directly from FillFromTag and not through the input types, so there is no TYPE= row; a
// TYPE= or NAME= written on an option goes to the extra attributes.
constexpr FieldRow kOptionFields[] = {
    {"VALUE=", Read::Word, "txtInput2", Put::Text},
    {"SELECTED", Read::None, "chkInput1", Put::Special, When::Always, {}, {}, PutSelected},
    {"DISABLED", Read::None, "chkInputEnable", Put::Off},
};

struct InputGroup {
    std::string_view type;
    std::span<const FieldRow> fields;
};
// The names are in capitals because FillInput capitalises the type before comparing. A type
// missing from this table makes the fill fail.
constexpr InputGroup kInputGroups[] = {
    {"TEXT", kTextInputFields},       {"PASSWORD", kTextInputFields}, {"HIDDEN", kTextInputFields},
    {"RADIO", kChoiceInputFields},    {"CHECKBOX", kChoiceInputFields}, {"SELECT", kSelectFields},
    {"RANGE", kRangeFields},          {"SCRIBBLE", kButtonInputFields}, {"IMAGE", kButtonInputFields},
    {"RESET", kButtonInputFields},    {"SUBMIT", kButtonInputFields}, {"FILE", kFileInputFields},
};

// The type decides the layout and which attributes exist, so it is read in a
// pass of its own before the fields.
bool FillInput(Quillet& ql, forms::Form& dialog, std::string word) {
    forms::TextBox& Document = ql.main->Document;
    // Remembered because the search for the type moves the selection, and the second pass has to
    // find the same tag again.
    const long tagStart = Document.SelStart();
    // An input tag without TYPE= is treated as a text input.
    std::string type = "TEXT";
    // TYPE= may stand after other attributes, so words before it are discarded here. Nothing is
    // lost, since the second pass reads the tag again from its first word.
    for (; !word.empty(); word = NextTagWord(ql)) {
        if (runtime::UCase(word) == "TYPE=") {
            type = NextTagWord(ql);
            break;
        }
    }
    type = runtime::UCase(type);
    // Set before the fields are read, because the layout has to be in place when the values are
    // put into its controls.
    SetText(dialog, "txtInputType", type);

    // Two bytes in, the caret stands inside the tag's own name, so the call below finds this same
    // tag and restarts the scan at it. The name it returns is already known and is dropped; the
    // next word is again the first attribute.
    Document.select(tagStart + 2, 0);
    EnclosingTagName(ql);
    word = NextTagWord(ql);
    for (const InputGroup& group : kInputGroups) {
        if (group.type == type) {
            ReadAttributes(ql, dialog, group.fields, std::move(word));
            return true;
        }
    }
    // No attributes have been read for an unlisted type, although `txtInputType` already holds its
    // name; the caller learns of it only through this result.
    return false;
}

// ---- the table ----------------------------------------------------------------------------------

constexpr FieldRow kTableFields[] = {
    {"ALIGN=", Read::Word, "cmbTblAlign", Put::Align},
    {"CLEAR=", Read::Word, "cmbTblClear", Put::Clear},
    {"WIDTH=", Read::Word, "cmbTblWidth", Put::Text},
    {"BGCOLOR=", Read::Word, "txtTblBG", Put::Colour, When::EnhancedOn},
    {"BORDERCOLOR=", Read::Word, "txtTblBorder", Put::Colour, When::IEOn},
    {"BORDERCOLORLIGHT=", Read::Word, "txtTbl3D1", Put::Colour, When::IEOn},
    {"BORDERCOLORDARK=", Read::Word, "txtTbl3D2", Put::Colour, When::IEOn},
    {"BORDER", Read::None, "chkTblBorder", Put::On},
    {"NOFLOW", Read::None, "chkTblFlow", Put::Off},
    {"NOWRAP", Read::None, "chkTblWrap", Put::Off},
};

constexpr Choice kCaptionVerticalPositions[] = {{"TOP", 1}, {"BOTTOM", 2}};

// The caption, within the first eleven bytes after the table tag, is rebuilt
// with it; the caption tag's other words are passed over.
void WidenOverCaption(Quillet& ql, forms::Form& dialog) {
    // Saved before the trial scans move the caret. It serves as the start of the widened
    // selection, and as the selection to restore when there is no closed caption.
    const Span tableTag = Selected(ql);
    if (FindTagAfter(ql, tableTag.end, 11, "<CAPTION")) {
        for (std::string word = NextTagWord(ql); !word.empty(); word = NextTagWord(ql)) {
            const std::string attribute = runtime::UCase(word);
            if (attribute == "ALIGN=") {
                const std::string value = NextTagWord(ql);
                if (forms::ComboBox* list = ListField(dialog, "cmbTblCaptionAlign")) SetAlignIndex(value, *list);
            } else if (attribute == "VALIGN=") {
                // The value is read before the switches are checked, so that with them off it is
                // still consumed and not mistaken for an attribute in the next round.
                const std::string value = runtime::UCase(NextTagWord(ql));
                forms::ComboBox* list = ListField(dialog, "cmbTblCaptionValign");
                if (list && EnhancedEnabled(ql)) SelectPosition(*list, PositionOf(kCaptionVerticalPositions, value));
            }
        }
        // The loop above has read the caption tag to its end, so the selection's end is the first
        // byte of the caption's text.
        const long captionStart = Selected(ql).end;
        // A "</CAPTION>" past the next table tag belongs to another table: this
        // caption is never closed.
        long nextTable = static_cast<long>(ql.main->Document.Text().size());
        // Takes the nearer of the two tags, with the document's end as the limit when neither
        // follows. If a caption's text starts at 50, "</TABLE>" is at 80 and the next "</CAPTION>"
        // at 140, the limit is 80 and that end tag is refused.
        for (std::string_view sought : {"<TABLE", "</TABLE>"}) {
            if (const std::optional<long> found = FindInText(ql, sought, captionStart)) {
                nextTable = std::min(nextTable, *found);
            }
        }
        if (const std::optional<long> captionEnd = FindInText(ql, "</CAPTION>", captionStart);
            captionEnd && *captionEnd < nextTable) {
            SetText(dialog, "txtTblCaption", TextBetween(ql, captionStart, *captionEnd));
            // The 10 is the length of "</CAPTION>", so that the end tag is rebuilt along with the
            // caption.
            SelectSpan(ql, {tableTag.start, *captionEnd + 10});
            return;
        }
    }
    // Without a caption, or with one never closed, only the table tag is rebuilt.
    SelectSpan(ql, tableTag);
}

// ---- the document head and body --------------------------------------------------------------

constexpr FieldRow kBodyFields[] = {
    {"BACKGROUND=", Read::Quoted, "txtNewBGImage", Put::Text},
    {"BGPROPERTIES=", Read::Word, "chkWaterMark", Put::OnWhenExactly, When::IEOn, "FIXED"},
    {"BGCOLOR=", Read::Word, "txtNewBG", Put::Colour, When::EnhancedOn},
    {"LINK=", Read::Word, "txtNewUnfollow", Put::Colour, When::EnhancedOn},
    {"ALINK=", Read::Word, "txtNewClick", Put::Colour, When::EnhancedOn},
    {"VLINK=", Read::Word, "txtNewFollow", Put::Colour, When::EnhancedOn},
    {"TEXT=", Read::Word, "txtNewText", Put::Colour, When::EnhancedOn},
    {"LEFTMARGIN=", Read::Word, "txtLeftMargin", Put::WholeNumber, When::IEOn},
    {"TOPMARGIN=", Read::Word, "txtTopMargin", Put::WholeNumber, When::IEOn},
};

// Shared by the body and the frameset fill, which both use the new-document dialog for a document
// that is already there: OK is available at once and the path button is not.
void PrepareNewDocument(Quillet& ql, forms::Form& dialog) {
    SetText(dialog, "txtNewPath", ql.DialogDir);
    SetEnabled(dialog, "btnNewOK", true);
    SetEnabled(dialog, "btnNewPath", false);
}

// The title and the base address, read from the head that the dialog's OK
// rewrites, so that what it writes back is what was read.
void FillHeadFields(Quillet& ql, forms::Form& dialog, std::size_t start, std::size_t limit) {
    const std::string& text = ql.main->Document.Text();
    // `start` and `limit` bound the search, so that a title or base tag beyond the head is not
    // picked up. The ranges that come back are offsets in the whole document, and a part that is
    // not found leaves its field as it is.
    const DocumentHead head = ReadHead(text, start, limit);
    if (head.titleText) SetText(dialog, "txtNewTitle", TextBetween(ql, static_cast<long>(head.titleText->start),
                                                                 static_cast<long>(head.titleText->end)));
    if (head.baseValue) SetText(dialog, "txtNewBase", TextBetween(ql, static_cast<long>(head.baseValue->start),
                                                                static_cast<long>(head.baseValue->end)));
}

// The body tag is rebuilt and the head rewritten in place, from the head's "<"
// (or where a head belongs) through the body tag. The OK finds the body tag
// by its offset, kept in the dialog's Tag. Whether the page is a frameset
// page is settled by the document, so the box cannot be changed.
void FillBody(Quillet& ql, forms::Form& dialog, std::string word) {
    PrepareNewDocument(ql, dialog);
    ReadAttributes(ql, dialog, kBodyFields, std::move(word));
    // Must follow ReadAttributes: only when the tag has been read to its end does the selection
    // cover all of it.
    const Span bodyTag = Selected(ql);
    const auto bodyStart = static_cast<std::size_t>(bodyTag.start);
    const std::size_t start = HeadStartBeforeBody(ql.main->Document.Text(), bodyStart);
    FillHeadFields(ql, dialog, start, bodyStart);
    // Keeps the offset in the whole document, not one relative to the selection. With the head at
    // 8 and the body tag from 120 to 150, Tag is "120" and the selection runs from 8 to 150.
    dialog.Tag(runtime::DecimalText(bodyTag.start));
    SetEnabled(dialog, "chkFrameset", false);
    SelectSpan(ql, {static_cast<long>(start), bodyTag.end});
}

}  // namespace

// ---- the mappers ----------------------------------------------------------------------------------

void SetAlignIndex(std::string_view value, forms::ComboBox& list) {
    SelectPosition(list, PositionOf(kAlignPositions, runtime::UCase(value)));
}

void SetClearIndex(std::string_view value, forms::ComboBox& list) {
    SelectPosition(list, PositionOf(kClearPositions, runtime::UCase(value)));
}

void SetStyleIndex(std::string_view value, forms::ComboBox& list) {
    // The characters are tried first and as written, since capitals would turn "a" (position 3)
    // into "A" (position 2). Only a value that is none of them is compared as a word in any case.
    std::optional<int> position = PositionOf(kStyleCharacters, value);
    if (!position) position = PositionOf(kStyleWords, runtime::UCase(value));
    SelectPosition(list, position);
}

void SetColourField(const Quillet& ql, std::string_view value, forms::EditControl& box) {
    // While the switches are off the box keeps its text, so a row with the Colour mode depends on
    // them even when its own condition is Always.
    if (!EnhancedEnabled(ql)) return;
    // One leading "#" is dropped: "#FF0000" is shown as "FF0000", and a colour name goes in
    // unchanged.
    if (value.starts_with('#')) value.remove_prefix(1);
    box.Text(value);
}

void BuildList(std::string_view tagWord, forms::ListBox& destList) {
    // Only blanks at the ends are removed, so a name of several words keeps those inside it.
    auto trimBlanks = [](std::string_view item) {
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        return std::string(item);
    };
    // Each round takes the text before the first comma and cuts it off with the comma: "Arial,
    // Courier New" adds "Arial" here and leaves " Courier New" for the line after the loop.
    // Entries already in the list stay in front.
    for (std::size_t comma = tagWord.find(','); comma != std::string_view::npos; comma = tagWord.find(',')) {
        destList.AddItem(trimBlanks(tagWord.substr(0, comma)));
        tagWord.remove_prefix(comma + 1);
    }
    // Runs even when there is no comma or nothing left, so at least one entry is added, an empty
    // one for empty input. That is what makes selecting entry 0 below valid.
    destList.AddItem(trimBlanks(tagWord));
    destList.ListIndex(0);
}

// ---- the attribute loop -----------------------------------------------------------------------------

void CollectUnknownWord(Quillet& ql, std::string_view word) {
    std::string& extra = ql.TagEdit.ExtraAttributes;
    // An unquoted value arrives as a word of its own. With FOO=1 the first call leaves " FOO=" and
    // the second adds "1" straight after the "=", where a blank would part the value from its
    // name.
    if (!extra.ends_with('=')) extra += ' ';
    extra += word;
    // A quoted value is fetched here in one go, since reading it word by word would split it at
    // its blanks. The quotes are put back around it so that it can be written out as one value
    // again.
    if (word.ends_with('=') && QuotedValueFollows(ql)) extra += ql.Quote + ReadQuotedValue(ql) + ql.Quote;
}

void ReadAttributes(Quillet& ql, forms::Form& dialog, std::span<const FieldRow> rows, std::string word) {
    // The caller has already read the first word; an empty one means the tag has no attributes or
    // has ended. When an attribute is repeated its row is applied again, so for a text field the
    // last value stays.
    for (; !word.empty(); word = NextTagWord(ql)) {
        const std::string attribute = runtime::UCase(word);
        if (const FieldRow* row = RowOf(rows, attribute)) {
            // Reading comes before the condition on purpose: if a switched-off attribute were not
            // read, its value would come back as the next word and be collected as unknown.
            const std::string value = ReadValue(ql, row->read);
            if (ConditionHolds(ql, row->when)) PutValue(ql, dialog, *row, value);
            continue;
        }
        CollectUnknownWord(ql, word);
    }
}

// ---- the elements ---------------------------------------------------------------------------------

bool FillFromTag(Quillet& ql, forms::Form& dialog, ElementKind kind, const std::string& tag, std::string word) {
    // Some kinds need a second step, and its order is fixed: the list, table and link fills first
    // read the attributes, which leaves the tag selected, and then widen that selection. Input is
    // the only kind that can report failure; the others return true, even for a generic tag that
    // has no entry in the table.
    switch (kind) {
    case ElementKind::Generic: FillGeneric(ql, dialog, tag, std::move(word)); break;
    case ElementKind::Heading: FillHeading(ql, dialog, tag, std::move(word)); break;
    case ElementKind::List:
        FillGeneric(ql, dialog, tag, std::move(word));
        WidenOverListHeader(ql, dialog, tag);
        break;
    case ElementKind::Table:
        ReadAttributes(ql, dialog, kTableFields, std::move(word));
        WidenOverCaption(ql, dialog);
        break;
    case ElementKind::Link:
        ReadAttributes(ql, dialog, kLinkFields, std::move(word));
        WidenOverLinkText(ql, dialog);
        break;
    case ElementKind::Image:
        ql.ReturnTarget = "main.Document";
        ReadAttributes(ql, dialog, kImageFields, std::move(word));
        break;
    case ElementKind::Object: ReadAttributes(ql, dialog, kObjectFields, std::move(word)); break;
    case ElementKind::Font:
        // Font and base font share one dialog and one field table, and this box is what tells them
        // apart.
        if (tag == "<BASEFONT") SetCheck(dialog, "chkFontBase", 1);
        ReadAttributes(ql, dialog, kFontFields, std::move(word));
        break;
    case ElementKind::Marquee: ReadAttributes(ql, dialog, kMarqueeFields, std::move(word)); break;
    case ElementKind::Frameset: ReadAttributes(ql, dialog, kFramesetFields, std::move(word)); break;
    case ElementKind::Applet: ReadAttributes(ql, dialog, kAppletFields, std::move(word)); break;
    case ElementKind::Area: ReadAttributes(ql, dialog, kAreaFields, std::move(word)); break;
    case ElementKind::Spacer: ReadAttributes(ql, dialog, kSpacerFields, std::move(word)); break;
    case ElementKind::Multicol: ReadAttributes(ql, dialog, kMulticolFields, std::move(word)); break;
    case ElementKind::Form: ReadAttributes(ql, dialog, kFormFields, std::move(word)); break;
    case ElementKind::Input: return FillInput(ql, dialog, std::move(word));
    case ElementKind::Select:
        // The layout's type is set directly because a select element has no TYPE= to take it from.
        // As in FillInput, it comes before the fields.
        SetText(dialog, "txtInputType", "SELECT");
        ReadAttributes(ql, dialog, kSelectFields, std::move(word));
        break;
    case ElementKind::Option:
        SetText(dialog, "txtInputType", "OPTION");
        ReadAttributes(ql, dialog, kOptionFields, std::move(word));
        break;
    case ElementKind::Body: FillBody(ql, dialog, std::move(word)); break;
    }
    return true;
}

// The head alone is rewritten in place; a document without one gets one
// where it belongs.
void FillFramesetHead(Quillet& ql, forms::Form& dialog) {
    // Read first, while the selection still starts at the frameset tag; the search for the head's
    // range works from this offset.
    const auto tagStart = static_cast<std::size_t>(ql.main->Document.SelStart());
    SetCheck(dialog, "chkFrameset", 1);
    SetEnabled(dialog, "chkFrameset", false);
    PrepareNewDocument(ql, dialog);
    const TextRange head = FramesetHeadRange(ql.main->Document.Text(), tagStart);
    FillHeadFields(ql, dialog, head.start, head.end);
    // When the range is empty, this only places the caret at that offset, so the new head is
    // inserted without replacing any text.
    SelectSpan(ql, {static_cast<long>(head.start), static_cast<long>(head.end)});
}

}  // namespace quillet
