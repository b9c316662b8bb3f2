// The compiled-in pictures of the strip's buttons: each one draws, and keeps
// its subject inside the part of a 375 x 315 twip button that shows it.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "editor/window/tool_table.h"
#include "gui_environment.h"
#include "platform/qt/pictures.h"

namespace {

std::vector<std::string> StripPictures() {
    std::vector<std::string> ids;
    for (const quillet::Tool& tool : quillet::Tools()) {
        if (tool.face.kind == quillet::FaceKind::Picture) ids.emplace_back(tool.face.pictureId);
    }
    ids.emplace_back("toolbar_arrow_left");
    ids.emplace_back("toolbar_arrow_right");
    return ids;
}

// The painted pixels of a 32 x 32 rendering that fall outside [x0, x1) x [y0, y1).
int PaintedOutside(const QImage& image, int x0, int y0, int x1, int y1) {
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
            if (!inside && qAlpha(image.pixel(x, y)) > 64) ++outside;
        }
    }
    return outside;
}

int Painted(const QImage& image) { return PaintedOutside(image, 0, 0, 0, 0); }

TEST(Pictures, EveryStripPictureDrawsWithinTheButtonFace) {
    for (const std::string& id : StripPictures()) {
        SCOPED_TRACE(id);
        const QPixmap picture = qtbackend::RenderPicture(id, 1.0);
        ASSERT_FALSE(picture.isNull());
        const QImage image = picture.toImage();
        EXPECT_EQ(image.size(), QSize(32, 32));
        EXPECT_GT(Painted(image), 20);
        // A tool button is 25 x 21 pixels with a 2-pixel bevel: the middle
        // 21 x 17 of a centred 32 x 32 picture shows, from (5.5, 7.5).
        const bool arrow = id.starts_with("toolbar_arrow");
        if (arrow) {
            // An arrow is 17 x 17: the middle 13 x 13 shows, from (9.5, 9.5).
            EXPECT_EQ(PaintedOutside(image, 9, 9, 23, 23), 0);
        } else {
            EXPECT_EQ(PaintedOutside(image, 5, 7, 27, 25), 0);
        }
    }
}

TEST(Pictures, AnIdWithoutADrawingGivesNothing) {
    EXPECT_TRUE(qtbackend::RenderPicture("no_such_picture", 1.0).isNull());
    EXPECT_TRUE(qtbackend::RenderPicture("tool_new", 0).isNull());
}

TEST(Pictures, TakeTheirDrawingsSizeScaledWithTheScreen) {
    const QPixmap large = qtbackend::RenderPicture("tool_save", 1.5);
    ASSERT_FALSE(large.isNull());
    EXPECT_EQ(large.size(), QSize(48, 48));
    // A drawing that is not square keeps its own proportions.
    const QPixmap backdrop = qtbackend::RenderPicture("title_backdrop", 1.0);
    ASSERT_FALSE(backdrop.isNull());
    EXPECT_NE(backdrop.width(), backdrop.height());
}

// The title window stretches its backdrop over its 232 x 195 pixel client
// area; the version label lies over it at 119, 64, 102 x 13. The picture's
// own lettering (black) must stay clear of the label's place, where only the
// shading (white to grey) shows.
TEST(Pictures, TheTitleBackdropLeavesTheVersionLabelsPlaceClear) {
    const QImage backdrop = qtbackend::RenderPicture("title_backdrop", 1.0)
                                .toImage()
                                .scaled(232, 195, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ASSERT_FALSE(backdrop.isNull());
    int lettering = 0;
    for (int y = 64; y < 64 + 13; ++y)
        for (int x = 119; x < 119 + 102; ++x)
            if (qGray(backdrop.pixel(x, y)) < 150) ++lettering;
    EXPECT_EQ(lettering, 0);
    // The lettering is there, above the label.
    int above = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 232; ++x)
            if (qGray(backdrop.pixel(x, y)) < 150) ++above;
    EXPECT_GT(above, 500);
}

}  // namespace
