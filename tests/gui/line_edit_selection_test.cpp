// One-line boxes on the offscreen platform: the selection a form makes in
// GotFocus is what the field shows and what typing replaces, whatever the
// widget does with its selection on its own; a mouse selection is the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "gui_environment.h"
#include "gui_forms.h"

namespace guitest {
namespace {

class TitleDialog final : public forms::Form {
public:
    explicit TitleDialog(forms::Application& app)
        : forms::Form(app, "frmTitle", {.caption = "New Document", .clientWidth = 5000, .clientHeight = 1500,
                                        .borderStyle = forms::BorderStyle::FixedDialog}) {
        txtTitle.GotFocus = [this] {
            txtTitle.SelStart(0);
            txtTitle.SelLength(static_cast<long>(txtTitle.length()));
        };
    }

    forms::TextBox txtTitle{*this, "txtTitle", {.text = "Written with Quillet!", .left = 120, .top = 120, .width = 4000, .height = 315}};
    forms::CommandButton btnOK{*this, "btnOK", {.caption = "OK", .isDefault = true, .left = 120, .top = 600, .width = 1215, .height = 375}};
};

void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class LineEditSelectionTest : public BackendTest {
protected:
    LineEditSelectionTest() {
        dialog.Show();
        EXPECT_TRUE(dialog.txtTitle.SetFocus());
    }
    QLineEdit* Edit() { return WidgetOf<QLineEdit>(dialog.txtTitle); }
    TitleDialog dialog{app};
};

TEST_F(LineEditSelectionTest, SelectAllInGotFocusIsShownAndTypingReplacesIt) {
    ASSERT_NE(Edit(), nullptr);
    EXPECT_EQ(Edit()->selectedText().toStdString(), "Written with Quillet!");
    Key(Edit(), Qt::Key_X, Qt::NoModifier, "X");
    EXPECT_EQ(dialog.txtTitle.Text(), "X");
    EXPECT_EQ(Edit()->text().toStdString(), "X");
}

// The field's own reactions to focus and window changes (a deselect on
// focus-out among them) are not the user's choice: the model's selection
// stands, and the field shows it again.
TEST_F(LineEditSelectionTest, TheFieldsOwnDeselectLeavesTheModelsSelection) {
    ASSERT_NE(Edit(), nullptr);
    for (Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::ActiveWindowFocusReason, Qt::TabFocusReason}) {
        SCOPED_TRACE(static_cast<int>(reason));
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(Edit(), &out);
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(Edit(), &in);
        EXPECT_EQ(dialog.txtTitle.SelStart(), 0);
        EXPECT_EQ(dialog.txtTitle.SelLength(), 21);
        EXPECT_EQ(Edit()->selectedText().toStdString(), "Written with Quillet!");
    }
    Edit()->deselect();
    EXPECT_EQ(dialog.txtTitle.SelLength(), 21);
    EXPECT_EQ(Edit()->selectedText().toStdString(), "Written with Quillet!");
    Key(Edit(), Qt::Key_X, Qt::NoModifier, "X");
    EXPECT_EQ(dialog.txtTitle.Text(), "X");
    EXPECT_EQ(Edit()->text().toStdString(), "X");
}

TEST_F(LineEditSelectionTest, AMouseDragSelectsInTheModel) {
    ASSERT_NE(Edit(), nullptr);
    const QFontMetrics metrics(Edit()->font());
    const QRect content = Edit()->contentsRect();
    const int y = content.center().y();
    // From the left edge to the end of "Written" (the field draws its text two
    // pixels in; the blank after it may be narrower than two pixels).
    const QPoint from(content.left() + 3, y), to(content.left() + 2 + metrics.horizontalAdvance("Written"), y);
    Mouse(Edit(), QEvent::MouseButtonPress, from, Qt::LeftButton);
    EXPECT_EQ(dialog.txtTitle.SelLength(), 0) << "a press places the caret";
    Mouse(Edit(), QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(Edit(), QEvent::MouseButtonRelease, to, Qt::NoButton);
    EXPECT_EQ(dialog.txtTitle.SelStart(), 0);
    EXPECT_EQ(dialog.txtTitle.SelText(), "Written");
    EXPECT_EQ(Edit()->selectedText().toStdString(), "Written");
}

}  // namespace
}  // namespace guitest
