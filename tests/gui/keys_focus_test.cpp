// Keys as the keyboard delivers them on the real backend: to the open popup
// when there is one, else to the focused widget; and where the focus goes
// after a message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QMessageBox>
#include <QWindow>

#include "gui_environment.h"
#include "gui_forms.h"
#include "platform/qt/form_window.h"

namespace guitest {
namespace {

// The link dialog's pattern: an editable drop-down whose list holds the
// frame names, and a field with an access key after it.
class TargetDialog final : public forms::Form {
public:
    explicit TargetDialog(forms::Application& app)
        : forms::Form(app, "frmTarget", {.caption = "Define Hypertext Link", .clientWidth = 6000, .clientHeight = 1500,
                                         .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false}) {}

    forms::Label lblTarget{*this, "lblTarget", {.caption = "Target &Window:", .left = 120, .top = 120, .width = 1400, .height = 255}};
    forms::ComboBox cmbTarget{*this, "cmbTarget",
                              {.list = {"_blank", "_parent", "_self", "_top"}, .left = 1560, .top = 120, .width = 2000, .height = 315}};
    forms::Label lblLink{*this, "lblLink", {.caption = "&Link:", .left = 120, .top = 600, .width = 1400, .height = 255}};
    forms::TextBox txtLink{*this, "txtLink", {.left = 1560, .top = 600, .width = 2000, .height = 315}};
    forms::CommandButton btnOK{*this, "btnOK", {.caption = "OK", .isDefault = true, .left = 4600, .top = 120, .width = 1215, .height = 375}};
};

// Where the keyboard's next key goes.
QWidget* KeyboardTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::focusWidget();
}

void Typed(const QString& text) {
    for (QChar c : text) {
        QWidget* target = KeyboardTarget();
        ASSERT_NE(target, nullptr);
        const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
        Key(target, key, Qt::NoModifier, QString(c));
        QApplication::processEvents();
    }
}

class KeysTest : public BackendTest {
protected:
    KeysTest() {
        dialog.Show();
        QApplication::processEvents();
    }
    TargetDialog dialog{app};
};

// A typed list value must not leave an inline or popup completion of Qt's
// own in the way of the next Alt+letter.
TEST_F(KeysTest, AccessKeysWorkAfterAListValueIsTypedIntoAnEditableDropDown) {
    for (const QString& value : {QStringLiteral("_top"), QStringLiteral("_t"), QStringLiteral("frame2")}) {
        dialog.cmbTarget.Text("");
        dialog.cmbTarget.ListIndex(-1);
        dialog.txtLink.Text("");
        ASSERT_TRUE(dialog.cmbTarget.SetFocus());
        QApplication::processEvents();
        Typed(value);
        EXPECT_EQ(dialog.cmbTarget.Text(), value.toStdString());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << value.toStdString();
        Key(KeyboardTarget(), Qt::Key_L, Qt::AltModifier, QStringLiteral("l"));
        QApplication::processEvents();
        EXPECT_TRUE(dialog.txtLink.hasFocus()) << value.toStdString();
        Typed(QStringLiteral("X"));
        EXPECT_EQ(dialog.txtLink.Text(), "X") << value.toStdString();
        EXPECT_EQ(dialog.cmbTarget.Text(), value.toStdString());
        EXPECT_EQ(WidgetOf<QComboBox>(dialog.cmbTarget)->lineEdit()->text(), value);
    }
}

// Code that shortens a shown field's text past the caret: the field shows the
// new text with the caret at its start.
TEST_F(KeysTest, TextSetByCodeShorterThanTheCaretPositionIsShown) {
    ASSERT_TRUE(dialog.cmbTarget.SetFocus());
    Typed(QStringLiteral("frame2"));
    dialog.cmbTarget.Text("f");
    EXPECT_EQ(WidgetOf<QComboBox>(dialog.cmbTarget)->lineEdit()->text(), QStringLiteral("f"));
    ASSERT_TRUE(dialog.txtLink.SetFocus());
    Typed(QStringLiteral("index"));
    dialog.txtLink.Text("");
    EXPECT_EQ(WidgetOf<QLineEdit>(dialog.txtLink)->text(), QString());
    EXPECT_EQ(dialog.txtLink.SelStart(), 0);
}

// ---- lists -------------------------------------------------------------------------

TEST_F(BackendTest, AListBoxWithALongItemShowsNoHorizontalScrollBar) {
    forms::Form form(app, "frmOptions", {.caption = "Quillet Options", .clientWidth = 4000, .clientHeight = 3000});
    forms::ListBox lstTools{form, "lstTools",
                            {.list = {"Inserts a Hypertext Link or an Anchor into the document at the caret", "Bold"},
                             .left = 120, .top = 120, .width = 1500, .height = 900}};
    form.Show();
    QApplication::processEvents();
    auto* list = WidgetOf<QListWidget>(lstTools);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_EQ(list->viewport()->height(), list->height() - 2 * list->frameWidth());
}

}  // namespace
}  // namespace guitest
