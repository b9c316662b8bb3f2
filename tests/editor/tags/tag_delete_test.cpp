/*
 * Checks the planning of a tag deletion apart from any window: PlanTagDeletion takes a text and a
 * selection and returns an outcome, the ranges to delete and the selection to leave behind. Carry
 * applies such a plan to a copy of the text and Restore reverses it, so the tables can compare
 * whole texts as well as ranges. The start tag's range counts in the original text, but the end
 * tag's range counts in the text left after the first deletion, and the helpers depend on that
 * order. The remaining tests cover the list of elements without an end tag and the wording of the
 * messages.
 */
#include "editor/tags/tag_delete.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quillet {
namespace {

using O = TagDeletionOutcome;

// The text after the plan's deletions, made the way the menu command makes
// them: the start tag first, then the end tag in the text that is left.
std::string Carry(std::string_view doc, const TagDeletion& plan) {
    // Works on a copy, since the caller still needs the original for comparison. For
    // "x<P>one</P>y" the first erase removes 3 characters at 1 and leaves "xone</P>y"; the second
    // removes 4 at 4 and leaves "xoney".
    std::string text(doc);
    if (plan.outcome == O::NotInsideTag) return text;
    text.erase(static_cast<std::size_t>(plan.startTag.start), static_cast<std::size_t>(plan.startTag.length));
    // Only this outcome has a second deletion; with the others the end tag's range must not be
    // applied.
    if (plan.outcome == O::BothTags)
        text.erase(static_cast<std::size_t>(plan.endTag.start), static_cast<std::size_t>(plan.endTag.length));
    return text;
}

// One Undo: the pieces put back newest first, each at its own offset.
std::string Restore(std::string text, std::string_view doc, const TagDeletion& plan) {
    const auto at = [](Selection s) { return static_cast<std::size_t>(s.start); };
    // The end tag's offset is valid only in the text without the start tag, so that middle state
    // is rebuilt here to read the end tag's characters from it.
    std::string rest(doc);
    rest.erase(at(plan.startTag), static_cast<std::size_t>(plan.startTag.length));
    if (plan.outcome == O::BothTags)
        text.insert(at(plan.endTag), rest.substr(at(plan.endTag), static_cast<std::size_t>(plan.endTag.length)));
    // Has to come after the end tag. With "xoney", putting "<P>" back first would move the
    // content, and "</P>" at offset 4 would give "x<P></P>oney".
    text.insert(at(plan.startTag), doc.substr(at(plan.startTag), static_cast<std::size_t>(plan.startTag.length)));
    return text;
}

// Reads the text a range covers. substr cuts a length that runs past the end but throws when the
// start lies beyond it, so a plan with a wild offset fails the test loudly.
std::string Part(std::string_view text, Selection s) {
    return std::string(text.substr(static_cast<std::size_t>(s.start), static_cast<std::size_t>(s.length)));
}

// One deletion with everything the plan should say about it. The tag is the upper-case name with
// its <, and shown is the start tag as the question displays it; neither includes the closing >.
struct DeleteCase {
    std::string_view name;
    std::string_view text;
    Selection chosen;
    TagDeletionOutcome outcome;
    std::string_view tag;
    std::string_view shown;
    std::string_view startTag;  // the text the first deletion removes
    std::string_view endTag;    // the text the second deletion removes, "" when none
    std::string_view after;     // the text afterwards
    // With both tags gone it covers the former content, {1, 3} for "one" in "xoney". With a
    // missing end tag it keeps the chosen length from the tag's old place, cut at the end of the
    // text: {0, 5} on "<P>ab" becomes {0, 2}.
    Selection selectionAfter;
};

// The last two rows differ only in length: {8, 3} selects the whole <B> and deletes that element,
// while {8, 1} is looked up from before the < and finds no tag.
TEST(DeleteCurrentTag, Outcomes) {
    const std::vector<DeleteCase> cases = {
        {"paragraph with its end tag", "<P>one two</P>", {5, 0}, O::BothTags, "<P", "<P", "<P>", "</P>", "one two",
         {0, 7}},
        {"element inside text, content selected", "x<P>one</P>y", {5, 0}, O::BothTags, "<P", "<P", "<P>", "</P>",
         "xoney", {1, 3}},
        {"paragraph without end tag", "<P>old page", {4, 0}, O::MissingEndTag, "<P", "<P", "<P>", "", "old page",
         {0, 0}},
        {"missing end tag keeps the chosen length", "<P>old page", {4, 2}, O::MissingEndTag, "<P", "<P", "<P>", "",
         "old page", {0, 2}},
        {"missing end tag, length cut at the end", "<P>ab", {0, 5}, O::MissingEndTag, "<P", "<P", "<P>", "", "ab",
         {0, 2}},
        {"tag never closed", "<P", {2, 0}, O::MissingEndTag, "<P", "<P", "<P", "", "", {0, 0}},
        {"lower case", "<b>x</b>", {3, 0}, O::BothTags, "<B", "<B", "<b>", "</b>", "x", {0, 1}},
        {"image alone", "a<IMG SRC=\"x.gif\">b", {3, 0}, O::StartTagOnly, "<IMG", "<IMG SRC=\"x.gif\"",
         "<IMG SRC=\"x.gif\">", "", "ab", {1, 0}},
        {"comment alone", "a<!-- note -->b", {6, 0}, O::StartTagOnly, "<!--", "<!-- note --", "<!-- note -->", "",
         "ab", {1, 0}},
        {"FRAMESET is not FRAME", "<FRAMESET ROWS=\"*\"><FRAME SRC=\"a\"></FRAMESET>", {2, 0}, O::BothTags,
         "<FRAMESET", "<FRAMESET ROWS=\"*\"", "<FRAMESET ROWS=\"*\">", "</FRAMESET>", "<FRAME SRC=\"a\">", {0, 15}},
        {"words on the question", "<TABLE BORDER NOWRAP><TR><TD>x</TD></TR></TABLE>", {3, 0}, O::BothTags, "<TABLE",
         "<TABLE BORDER NOWRAP", "<TABLE BORDER NOWRAP>", "</TABLE>", "<TR><TD>x</TD></TR>", {0, 19}},
        {"names, values and quotes on the question", "<A ALIGN=LEFT HREF=\"x.htm\">link</A>", {28, 0}, O::BothTags,
         "<A", "<A ALIGN=LEFT HREF=\"x.htm\"", "<A ALIGN=LEFT HREF=\"x.htm\">", "</A>", "link", {0, 4}},
        {"a selected tag is the one deleted", "<P>a</P><B>b</B>", {8, 3}, O::BothTags, "<B", "<B", "<B>", "</B>",
         "<P>a</P>b", {8, 1}},
        {"one selected character: the scan starts before it", "<P>a</P><B>b</B>", {8, 1}, O::NotInsideTag, "", "", "",
         "", "<P>a</P><B>b</B>", {8, 1}},
    };
    for (const auto& c : cases) {
        const TagDeletion plan = PlanTagDeletion(c.text, c.chosen);
        EXPECT_EQ(plan.outcome, c.outcome) << c.name;
        EXPECT_EQ(plan.tag, c.tag) << c.name;
        EXPECT_EQ(plan.shownText, c.shown) << c.name;
        // The original selection is kept uncut, even where selectionAfter had to be shortened.
        EXPECT_EQ(plan.kept, c.chosen) << c.name;
        EXPECT_EQ(Part(c.text, plan.startTag), c.startTag) << c.name;
        if (plan.outcome == O::BothTags) {
            // The start tag is removed first because the end tag's range refers to the shortened
            // text.
            std::string rest(c.text);
            rest.erase(static_cast<std::size_t>(plan.startTag.start), static_cast<std::size_t>(plan.startTag.length));
            EXPECT_EQ(Part(rest, plan.endTag), c.endTag) << c.name;
        }
        EXPECT_EQ(Carry(c.text, plan), c.after) << c.name;
        EXPECT_EQ(plan.selectionAfter, c.selectionAfter) << c.name;
        // Without a deletion there is nothing to put back, so the round trip is checked only for
        // the other outcomes.
        if (plan.outcome != O::NotInsideTag) {
            EXPECT_EQ(Restore(Carry(c.text, plan), c.text, plan), c.text) << c.name;
        }
    }
}

TEST(DeleteCurrentTag, NotInsideATagChangesNothing) {
    for (const Selection chosen : {Selection{3, 0}, Selection{1, 3}}) {
        const TagDeletion plan = PlanTagDeletion("plain text", chosen);
        EXPECT_EQ(plan.outcome, O::NotInsideTag);
        EXPECT_EQ(plan.tag, "");
        EXPECT_EQ(plan.selectionAfter, chosen);
    }
    // A caret in text after a closed element is outside it, although a complete tag pair stands
    // before it.
    EXPECT_EQ(PlanTagDeletion("<B>x</B> after", {10, 0}).outcome, O::NotInsideTag);
}

// Whole names and depth: an end tag closes the element only when it brings the
// count of same-named start tags back to zero.
TEST(DeleteCurrentTag, EndTagMatchesWholeNamesByDepth) {
    // In "<B>1<B>2</B>3</B>4" with the outer tag chosen, the inner <B> raises the count to 2, the
    // first </B> lowers it to 1 and the second to 0, so the second one goes. <BR>, <BODY> and
    // <BLOCKQUOTE> must not count as <B>.
    const struct {
        std::string_view name;
        std::string_view text;
        std::int64_t caret;
        std::string_view after;
    } cases[] = {
        {"line break tag inside bold", "<B>a<BR>b</B>", 4, "a<BR>b"},
        {"longer names inside bold", "<B>a<BODY><BLOCKQUOTE>q</BLOCKQUOTE>b</B>c", 4,
         "a<BODY><BLOCKQUOTE>q</BLOCKQUOTE>bc"},
        {"two nested, outer", "<B>1<B>2</B>3</B>4", 1, "1<B>2</B>34"},
        {"three nested, outer", "<B>1<B>2<B>3</B>4</B>5</B>6", 1, "1<B>2<B>3</B>4</B>56"},
        {"three nested, middle", "<B>1<B>2<B>3</B>4</B>5</B>6", 8, "<B>12<B>3</B>45</B>6"},
        {"three nested, inner", "<B>1<B>2<B>3</B>4</B>5</B>6", 11, "<B>1<B>234</B>5</B>6"},
        {"a start tag with attributes counts", "<DIV>a<DIV CLASS=x>b</DIV>c</DIV>d", 2,
         "a<DIV CLASS=x>b</DIV>cd"},
        {"a start tag across lines counts", "<DIV>a<DIV\r\nCLASS=x>b</DIV>c</DIV>d", 2,
         "a<DIV\r\nCLASS=x>b</DIV>cd"},
        {"end tags of other cases", "<div>a</DIV>b", 2, "ab"},
        {"name across lines", "<TD\r\nALIGN=LEFT>x</TD>", 17, "x"},
        {"end tag over a line", "<B>a</B\r\n>b", 2, "ab"},
    };
    for (const auto& c : cases) {
        const TagDeletion plan = PlanTagDeletion(c.text, {c.caret, 0});
        EXPECT_EQ(plan.outcome, O::BothTags) << c.name;
        EXPECT_EQ(Carry(c.text, plan), c.after) << c.name;
    }
    // With the inner end tag taken by the nested element, the outer one is missing.
    const TagDeletion unclosed = PlanTagDeletion("<B>a<B>b</B>", {1, 0});
    // The count goes from 1 to 2 and back to 1 at the end of the text, so only the start tag is
    // removed.
    EXPECT_EQ(unclosed.outcome, O::MissingEndTag);
    EXPECT_EQ(Carry("<B>a<B>b</B>", unclosed), "a<B>b</B>");
}

TEST(DeleteCurrentTag, WholeTagsWithQuotedGreaterThanAndComments) {
    // A > inside quotes does not end the tag, and one inside a comment does not end the comment.
    // The shown text is normalised, not copied: ID = x appears as ID=x, and <!--note gains a blank
    // after <!--, while the deletion still removes the characters as written.
    const struct {
        std::string_view name;
        std::string_view text;
        std::int64_t caret;
        TagDeletionOutcome outcome;
        std::string_view shown;
        std::string_view after;
    } cases[] = {
        {"> in a quoted value", "<P TITLE=\"a>b\">text</P>", 17, O::BothTags, "<P TITLE=\"a>b\"", "text"},
        {"values as written", "<P TITLE='a>b' ID = x CLASS=\"c d\">text</P>", 38, O::BothTags,
         "<P TITLE='a>b' ID=x CLASS=\"c d\"", "text"},
        {"comment without a blank", "a<!--note-->b", 6, O::StartTagOnly, "<!-- note--", "ab"},
        {"comment holding a >", "a<!-- x > y -->b", 6, O::StartTagOnly, "<!-- x > y --", "ab"},
        {"markup commented out", "<!-- <B>old</B> -->new", 3, O::StartTagOnly, "<!-- <B>old</B> --", "new"},
    };
    for (const auto& c : cases) {
        const TagDeletion plan = PlanTagDeletion(c.text, {c.caret, 0});
        EXPECT_EQ(plan.outcome, c.outcome) << c.name;
        EXPECT_EQ(plan.shownText, c.shown) << c.name;
        EXPECT_EQ(Carry(c.text, plan), c.after) << c.name;
    }
}

TEST(DeleteCurrentTag, ElementsWithoutEndTag) {
    for (std::string_view tag : {"<LI", "<IMG", "<HR", "<INPUT", "<OPTION", "<DT", "<DD", "<BR", "<BGSOUND", "<EMBED",
                                 "<WBR", "<FRAME", "<PARAM", "<META", "<AREA", "<SPACER", "<BASE", "<!--"})
        EXPECT_TRUE(HasNoEndTag(tag)) << tag;
    // The match is exact and in upper case: <FRAMESET is not taken for <FRAME, nor <L or <BRX for
    // a listed name, and <li is refused.
    for (std::string_view tag : {"<FRAMESET", "<B", "<P", "<L", "<BRX", "<li", ""}) EXPECT_FALSE(HasNoEndTag(tag)) << tag;
}

TEST(DeleteCurrentTag, Messages) {
    const TagMessage notInside = NotInsideTagMessage();
    EXPECT_EQ(notInside.text, "You are not inside a valid HTML Tag");
    EXPECT_EQ(notInside.style, 48);

    // The builder adds the closing > itself, so it must be given the shown text without one.
    const TagMessage question = DeleteQuestion("<TABLE BORDER NOWRAP");
    EXPECT_EQ(question.text, "Are you sure you want to delete the\r\n<TABLE BORDER NOWRAP> tag?");
    EXPECT_EQ(question.style, 36);

    const TagMessage missing = MissingEndTagMessage("<P");
    EXPECT_EQ(missing.text,
              "The matching closing tag was not found for the\r\n<P> element, but the starting tag was deleted anyway.");
    EXPECT_EQ(missing.style, 48);

    EXPECT_EQ(kDeleteTagTitle, "Quillet");
}

}  // namespace
}  // namespace quillet
