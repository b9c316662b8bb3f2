// Delete Current Tag (Edit menu, Ctrl+D): what to delete and what to say.
//
// `PlanTagDeletion` does all the reading: it finds the start tag around the
// caret with the tag scanners, builds the text the question shows, and looks
// for the matching end tag. The Click handler of `mnuEditDelete` carries the
// plan out on the document box:
//
//  1. Hourglass on `main`, `Document` disabled.
//  2. plan = PlanTagDeletion(Document's text, its selection).
//  3. NotInsideTag: select plan.kept, show NotInsideTagMessage(), end (step 7).
//  4. When `ConfirmDelete` is 1, show DeleteQuestion(plan.shownText); on No
//     select plan.kept and end (step 7). Otherwise the answer is Yes.
//  5. Yes: push an undo piece for plan.startTag (its start, "0", its text as
//     it stands), delete that range; then by outcome:
//       StartTagOnly:  nothing more.
//       MissingEndTag: show MissingEndTagMessage(plan.tag).
//       BothTags:      push a piece for plan.endTag (offsets of the text after
//                      the first deletion, its own case), delete that range.
//     Select plan.selectionAfter.
//  6. Push the number of pieces (1 or 2) on `lstUndoLastEdit`, so that one Undo
//     brings both tags back.
//  7. Enable `Document`, give it the focus, normal pointer on `main`.
// Message boxes take the title kDeleteTagTitle.
#pragma once

#include <string>
#include <string_view>

#include "editor/document/selection.h"

namespace quillet {

enum class TagDeletionOutcome {
    NotInsideTag,   // no enclosing start tag: nothing is deleted
    StartTagOnly,   // an element without end tag, or a comment
    MissingEndTag,  // the start tag goes, no end tag was found
    BothTags,       // start and end tag go, the content stays selected
};

struct TagDeletion {
    TagDeletionOutcome outcome = TagDeletionOutcome::NotInsideTag;
    std::string tag;         // "<" and the name in capitals, "" when not inside a tag
    std::string shownText;   // the tag as the question shows it, without its ">"
    Selection kept;          // the selection when the command was chosen
    Selection startTag;      // the whole start tag, "<" through ">", in the text as it stands
    Selection endTag;        // BothTags: the end tag, in the text after startTag is deleted
    Selection selectionAfter;  // after the deletions: the content, the caret, or the kept length from there
};

TagDeletion PlanTagDeletion(std::string_view doc, Selection selection);

// The names compared whole, in capitals: "<FRAMESET" is not "<FRAME".
bool HasNoEndTag(std::string_view tag);

struct TagMessage {
    std::string text;  // CR LF where the box breaks the line
    int style;
};

inline constexpr std::string_view kDeleteTagTitle = "Quillet";

TagMessage NotInsideTagMessage();
TagMessage DeleteQuestion(std::string_view shownText);
TagMessage MissingEndTagMessage(std::string_view tag);

}  // namespace quillet
