// Auto-sized labels: as wide as their caption in the application's text
// metrics, growing away from the side they are aligned to.
#include "tests/platform/forms_fixture.h"

namespace forms_test {
namespace {

// Ten units a character, twenty in bold: easy to read in the expectations.
int TenPerCharacter(std::string_view text, const forms::Font& font) {
    return static_cast<int>(text.size()) * (font.bold ? 20 : 10);
}

class Labels final : public forms::Form {
public:
    explicit Labels(forms::Application& app) : forms::Form(app, "frmLabels", {.caption = "Labels"}) {}
    forms::Label lblLeft{*this, "lblLeft", {.caption = "&Name", .autoSize = true, .left = 100, .top = 0, .width = 500, .height = 195}};
    forms::Label lblRight{*this, "lblRight",
                          {.caption = "Until Clear on", .alignment = forms::Alignment::Right, .autoSize = true,
                           .left = 195, .top = 300, .width = 1170, .height = 195}};
    forms::Label lblCentre{*this, "lblCentre",
                           {.caption = "ab", .alignment = forms::Alignment::Center, .autoSize = true, .left = 1000,
                            .top = 600, .width = 100, .height = 195}};
    forms::Label lblFixed{*this, "lblFixed", {.caption = "fixed", .left = 0, .top = 900, .width = 700, .height = 195}};
    forms::Label lblWrapped{*this, "lblWrapped",
                            {.caption = "wrapped", .autoSize = true, .wordWrap = true, .left = 0, .top = 1200,
                             .width = 300, .height = 195}};
};

class LabelTest : public FormsTest {
protected:
    LabelTest() {
        app.textWidth = TenPerCharacter;
        app.realTextMetrics = true;
    }
};

TEST_F(FormsTest, WithNominalMetricsLabelsKeepTheirDesignSize) {
    Labels form(app);
    EXPECT_EQ(form.lblRight.Left(), 195);
    EXPECT_EQ(form.lblRight.Width(), 1170);
    form.lblRight.Caption("Heading Level");
    EXPECT_EQ(form.lblRight.Width(), 1170);
}

TEST_F(LabelTest, AutoSizedLabelsFitTheirCaptionFromTheirAlignedSide) {
    Labels form(app);
    const struct {
        forms::Label& label;
        int left, width;
    } cases[] = {
        {form.lblLeft, 100, 40},      // "Name": the access-key marker takes no room
        {form.lblRight, 1225, 140},   // the right edge stays at 1365
        {form.lblCentre, 1040, 20},   // the centre stays at 1050
        {form.lblFixed, 0, 700},      // no AutoSize: the design width
        {form.lblWrapped, 0, 300},    // word wrap keeps the width
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.label.Left(), c.left) << c.label.Name();
        EXPECT_EQ(c.label.Width(), c.width) << c.label.Name();
        EXPECT_EQ(c.label.Height(), 195) << c.label.Name();
    }
}

TEST_F(LabelTest, CaptionFontAndAutoSizeChangesRefitTheLabel) {
    Labels form(app);
    form.lblRight.Caption("Heading Level");
    EXPECT_EQ(form.lblRight.Left(), 1235);
    EXPECT_EQ(form.lblRight.Width(), 130);
    form.lblRight.FontBold(true);
    EXPECT_EQ(form.lblRight.Left(), 1105);
    EXPECT_EQ(form.lblRight.Width(), 260);
    form.lblFixed.AutoSize(true);
    EXPECT_EQ(form.lblFixed.Width(), 50);
    EXPECT_EQ(form.lblFixed.Left(), 0);
}

}  // namespace
}  // namespace forms_test
