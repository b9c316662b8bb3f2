// The scanners on the document box: after each call the box's selection is
// what has been read, and the text never changes.
#include <functional>
#include <string>
#include <vector>

#include "editor/tags/tag_scan_document.h"
#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {
namespace {

// A new fixture is built for each test and editing starts before its body, so neither test sees a
// selection the other left.
class TagScanDocumentTest : public QuilletTest {
protected:
    void SetUp() override { StartEditing(); }
};

TEST_F(TagScanDocumentTest, EachCallLeavesTheBoxSelectingWhatWasRead) {
    const std::string text = "<A HREF=\"x.htm\" NAME=top>link";
    // Offset 27 lies two characters into "link", past the tag's > at 24, so the first call has to
    // search backwards.
    Given(text, 27, 0);
    struct Step {
        std::function<std::string()> call;
        std::string result;
        std::string selected;
    };
    // The lambdas run only when the loop calls them, each on the selection the step before left in
    // the box, so the order of the steps is part of the test.
    const std::vector<Step> steps = {
        {[&] { return EnclosingTagName(ql); }, "<A", "<A "},
        {[&] { return NextTagWord(ql); }, "HREF=", "<A HREF="},
        {[&] { return ReadTagValue(ql); }, "x.htm", "<A HREF=\"x.htm\" "},
        {[&] { return NextTagWord(ql); }, "NAME=", "<A HREF=\"x.htm\" NAME="},
        {[&] { return ReadTagValue(ql); }, "top", "<A HREF=\"x.htm\" NAME=top>"},
        {[&] { return NextTagWord(ql); }, "", "<A HREF=\"x.htm\" NAME=top>"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(steps[i].call(), steps[i].result);
        EXPECT_EQ(document().SelStart(), 0);
        EXPECT_EQ(Selected(), steps[i].selected);
    }
    EXPECT_EQ(document().Text(), text);
}

TEST_F(TagScanDocumentTest, NoTagSelectsTheFirstCharacter) {
    Given("just text", 5, 2);
    // With no < to be found, the two characters selected at 5 are replaced, not kept.
    EXPECT_EQ(EnclosingTagName(ql), "");
    EXPECT_EQ(document().SelStart(), 0);
    EXPECT_EQ(Selected(), "j");
}

}  // namespace
}  // namespace quillet::testing
