// The backend on the offscreen platform: widgets mirror their model, and real
// Qt input reaches the model only through its input pipeline.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWindow>

#include "gui_environment.h"
#include "gui_forms.h"
#include "platform/qt/document_box.h"
#include "platform/qt/form_window.h"
#include "platform/qt/screenshot.h"

namespace guitest {
namespace {

using Strings = std::vector<std::string>;

// Sends one synthetic mouse event straight to `target` and returns once it has been handled. `at`
// is in the target's own coordinates, and the global position is derived from it. `sendEvent`
// skips the window system, so no window under the pointer, grab or activation decides who receives
// the event.
void Mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at = {5, 5}) {
    // The held state is the one after the event, as Qt defines `buttons()`: a left press reports
    // the left button as held, and its release reports none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A full click made of press and release at the same point of the same widget. Tests that need
// just the press, such as picking a list row, call Mouse instead.
void Press(QWidget* target, Qt::MouseButton button, QPoint at = {5, 5}) {
    Mouse(target, QEvent::MouseButtonPress, button, at);
    Mouse(target, QEvent::MouseButtonRelease, button, at);
}

// Fixture with the main form on screen and the keyboard focus in its Document. Tests act through
// Qt events or through the model, then compare the model, the widget and the log of raised events.
class PeersTest : public BackendTest {
protected:
    // The log is cleared last, because showing the form and focusing the Document may raise events
    // of their own. The tests can then compare the whole log with what they caused themselves.
    PeersTest() {
        main.Show();
        main.Document.SetFocus();
        main.calls.log.clear();
    }
    qtbackend::DocumentBox* Box() { return WidgetOf<qtbackend::DocumentBox>(main.Document); }
    // Sends a key to the document box whatever has the focus. `text` carries the characters the
    // key produces. It stays empty for keys such as Shift+Left, and control characters like "\x13"
    // stand in for Ctrl combinations.
    void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        Key(Box(), key, modifiers, text);
    }
    // Initialised before the constructor body, which shows it, and destroyed before the base
    // fixture part whose `app` it was built from.
    TestMain main{app};
};

// ---- mirroring -----------------------------------------------------------------

TEST_F(PeersTest, EachKindGetsItsWidgetAtItsPixelGeometry) {
    TestDialog dialog(app, false);
    dialog.Show();
    // The rectangles are in pixels relative to the parent widget, at 15 twips to the pixel.
    // `optLeft` therefore reads 8, 16 within Frame1 and not within the dialog. The class names are
    // those of Qt's meta-objects, so a class in a namespace needs its qualified name.
    const struct {
        forms::Control& control;
        const char* widgetClass;
        QRect pixels;
    } cases[] = {
        {main.Document, "qtbackend::DocumentBox", {0, 28, 504, 280}},
        {main.pnlToolbar, "QFrame", {0, 0, 504, 29}},
        {main.btnBold, "QWidget", {4, 2, 25, 21}},
        {dialog.lblName, "QLabel", {8, 10, 80, 17}},
        {dialog.txtName, "QLineEdit", {88, 8, 200, 21}},
        {dialog.chkWrap, "QCheckBox", {8, 40, 100, 17}},
        {dialog.Frame1, "QGroupBox", {8, 64, 200, 80}},
        {dialog.optLeft, "QRadioButton", {8, 16, 80, 17}},
        {dialog.cmbAlign, "QComboBox", {216, 64, 100, 21}},
        {dialog.lstKinds, "QListWidget", {216, 96, 100, 60}},
        {dialog.btnOK, "QPushButton", {328, 8, 81, 25}},
    };
    for (const auto& c : cases) {
        QWidget* widget = backend.WidgetOf(c.control);
        // The assertion ends the test on a null widget, because the lines after it dereference the
        // pointer.
        ASSERT_NE(widget, nullptr) << c.control.Name();
        // `inherits` also accepts subclasses, so the backend may use a class derived from the Qt
        // one named in the table. For `btnBold`, listed as plain QWidget, this check passes for
        // any widget, and the geometry and object name carry the test.
        EXPECT_TRUE(widget->inherits(c.widgetClass)) << c.control.Name() << " is " << widget->metaObject()->className();
        EXPECT_EQ(widget->geometry(), c.pixels) << c.control.Name();
        EXPECT_EQ(widget->objectName().toStdString(), c.control.Name());
    }
    // The option button sits in its frame's widget.
    EXPECT_EQ(backend.WidgetOf(dialog.optLeft)->parentWidget(), backend.WidgetOf(dialog.Frame1));
    // A hidden list box is a store, not a window.
    EXPECT_EQ(backend.WidgetOf(main.lstUndoStart), nullptr);
    // The client area of the main window: 7560 x 4905 twips.
    EXPECT_EQ(backend.WindowOf(main)->Client()->size(), QSize(504, 327));
    EXPECT_EQ(backend.WindowOf(main)->windowTitle(), QStringLiteral("Quillet"));
}

// Controls that reach to the window's right and bottom edges, their left and
// width (top and height) each rounding up by half a pixel.
class EdgeForm final : public forms::Form {
public:
    // At 15 twips to the pixel the client area is 4036 / 15 = 269.07 by 1846 / 15 = 123.07, so 269
    // by 123 pixels.
    explicit EdgeForm(forms::Application& app)
        : forms::Form(app, "frmEdge", {.caption = "Edges", .clientWidth = 4036, .clientHeight = 1846,
                                       .borderStyle = forms::BorderStyle::FixedSingle}) {}
    // Rounded one by one, left 8 / 15 = 0.53 gives 1 and width 4028 / 15 = 268.53 gives 269, which
    // would end at 270, one pixel past the client area. Vertically 94 + 30 = 124 would pass 123 in
    // the same way.
    forms::Button3D btnAcross{*this, "btnAcross", {.caption = "x", .left = 8, .top = 1403, .width = 4028, .height = 443}};
    // The same overshoot with a control near the right edge: 3608 / 15 = 240.53 gives 241 and 428
    // / 15 = 28.53 gives 29, together 270 against a client width of 269.
    forms::Label lblRight{*this, "lblRight", {.caption = "y", .left = 3608, .top = 8, .width = 428, .height = 248}};
};

TEST_F(PeersTest, AControlReachingTheWindowsEdgeEndsAtItInPixels) {
    EdgeForm form(app);
    form.Show();
    const QSize client = backend.WindowOf(form)->Client()->size();
    ASSERT_EQ(client, QSize(269, 123));
    for (const forms::Control* control : {static_cast<forms::Control*>(&form.btnAcross), static_cast<forms::Control*>(&form.lblRight)}) {
        SCOPED_TRACE(control->Name());
        const QRect shown = WidgetOf(*control)->geometry();
        // `QRect::right()` is left + width - 1, so the last pixel column of a 269 pixel wide
        // client area is 268.
        EXPECT_EQ(shown.right(), client.width() - 1);
    }
    // These sizes are the differences of the rounded edges: 269 - 1 = 268 across and 123 - 94 = 29
    // down. The left and top edges keep their own rounding.
    EXPECT_EQ(WidgetOf(form.btnAcross)->geometry(), QRect(1, 94, 268, 29));
}

TEST_F(PeersTest, AListBoxHiddenAtFirstGetsItsWidgetWhenMadeVisible) {
    // Both this item and the position set below exist in the model before there is a widget. The
    // widget made by `Visible(true)` has to pick them up, while the later "30" tests that it
    // follows changes from then on.
    main.lstUndoStart.AddItem("12");
    EXPECT_EQ(backend.WidgetOf(main.lstUndoStart), nullptr);
    main.lstUndoStart.Move(0, 420, 1500, 900);
    main.lstUndoStart.Visible(true);
    auto* list = WidgetOf<QListWidget>(main.lstUndoStart);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    // 420 / 15 = 28, 1500 / 15 = 100 and 900 / 15 = 60, the values given to Move while the list
    // box had no widget.
    EXPECT_EQ(list->geometry(), QRect(0, 28, 100, 60));
    main.lstUndoStart.AddItem("30");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("12"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("30"));
    main.lstUndoStart.Visible(false);
    EXPECT_FALSE(list->isVisible());
}

// A form with a combo box in the Simple style, whose initial text "10" is also the second entry of
// its list.
class SimpleComboForm final : public forms::Form {
public:
    explicit SimpleComboForm(forms::Application& app)
        : forms::Form(app, "frmFonts", {.caption = "Fonts", .clientWidth = 3000, .clientHeight = 2400}) {}
    forms::ComboBox cmbSize{*this, "cmbSize", {.style = forms::ComboStyle::Simple, .list = {"8", "10", "12"},
                                               .text = "10", .left = 120, .top = 120, .width = 1500, .height = 1500}};
};

TEST_F(PeersTest, ASimpleComboShowsItsFieldAboveItsListWhichIsAlwaysOpen) {
    SimpleComboForm form(app);
    form.Show();
    QWidget* shown = WidgetOf(form.cmbSize);
    ASSERT_NE(shown, nullptr);
    // The widget is not a QComboBox but a container. The field and the list are found as its child
    // widgets, each at any depth.
    EXPECT_EQ(qobject_cast<QComboBox*>(shown), nullptr);
    auto* edit = shown->findChild<QLineEdit*>();
    auto* list = shown->findChild<QListWidget*>();
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(shown->geometry(), QRect(8, 8, 100, 100));
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(edit->text(), QStringLiteral("10"));
    // Item views take their mouse events on the viewport, and `visualItemRect` gives viewport
    // coordinates. The press alone is enough to pick the row. Rows count from zero, so row 2 is
    // "12", and the pick has to reach the model's index and text as well as the field.
    Mouse(list->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(form.cmbSize.ListIndex(), 2);
    EXPECT_EQ(form.cmbSize.Text(), "12");
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_TRUE(list->item(2)->isSelected());
    form.cmbSize.AddItem("14");
    EXPECT_EQ(list->count(), 4);
}

// Checks the initial state first and then changes nearly every property through the model, so that
// the second group of expectations can hold only if the widgets followed. No Qt input is sent
// here.
TEST_F(PeersTest, WidgetsFollowTheirModelsChanges) {
    TestDialog dialog(app, false);
    dialog.Show();
    EXPECT_EQ(WidgetOf<QLabel>(dialog.lblName)->text(), QStringLiteral("&Name:"));
    EXPECT_EQ(WidgetOf<QLineEdit>(dialog.txtName)->text(), QString::fromUtf8("caf\xC3\xA9 au lait"));
    EXPECT_EQ(WidgetOf<QCheckBox>(dialog.chkWrap)->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(WidgetOf<QRadioButton>(dialog.optLeft)->isChecked());
    EXPECT_EQ(WidgetOf<QComboBox>(dialog.cmbAlign)->count(), 3);
    EXPECT_EQ(WidgetOf<QListWidget>(dialog.lstKinds)->count(), 3);

    dialog.lblName.Caption("Na&me && kind:");
    dialog.txtName.select(6, 2);  // "au": bytes 6..8, characters 5..7 after the two-byte é
    dialog.chkWrap.Value(1);
    // Setting one option button has to clear `optLeft` in the same frame, in the widgets too;
    // nothing here sets `optLeft` itself.
    dialog.optRight.Value(true);
    dialog.cmbAlign.ListIndex(2);
    dialog.lstKinds.AddItem("four");
    dialog.lstKinds.ListIndex(3);
    dialog.btnOK.Enabled(false);
    dialog.Frame1.Caption("Alignment");
    dialog.btnCancel.Visible(false);
    // The button is already hidden when it moves, and its widget must still take the new place:
    // 4920 / 15 = 328, 1080 / 15 = 72, 1215 / 15 = 81 and 375 / 15 = 25.
    dialog.btnCancel.Move(4920, 1080, 1215, 375);

    EXPECT_EQ(WidgetOf<QLabel>(dialog.lblName)->text(), QStringLiteral("Na&me && kind:"));
    EXPECT_EQ(WidgetOf<QLineEdit>(dialog.txtName)->selectedText(), QStringLiteral("au"));
    EXPECT_EQ(WidgetOf<QLineEdit>(dialog.txtName)->selectionStart(), 5);
    EXPECT_EQ(WidgetOf<QCheckBox>(dialog.chkWrap)->checkState(), Qt::Checked);
    EXPECT_FALSE(WidgetOf<QRadioButton>(dialog.optLeft)->isChecked());
    EXPECT_TRUE(WidgetOf<QRadioButton>(dialog.optRight)->isChecked());
    EXPECT_EQ(WidgetOf<QComboBox>(dialog.cmbAlign)->currentText(), QStringLiteral("right"));
    EXPECT_EQ(WidgetOf<QListWidget>(dialog.lstKinds)->item(3)->text(), QStringLiteral("four"));
    EXPECT_TRUE(WidgetOf<QListWidget>(dialog.lstKinds)->item(3)->isSelected());
    EXPECT_FALSE(WidgetOf(dialog.btnOK)->isEnabled());
    EXPECT_EQ(WidgetOf<QGroupBox>(dialog.Frame1)->title(), QStringLiteral("Alignment"));
    // `isVisibleTo` asks whether the button would show if the window did, so the answer depends on
    // the button's own hidden state and not on the state of the window.
    EXPECT_FALSE(WidgetOf(dialog.btnCancel)->isVisibleTo(backend.WindowOf(dialog)));
    EXPECT_EQ(WidgetOf(dialog.btnCancel)->geometry(), QRect(328, 72, 81, 25));

    main.Document.Text("<P>one\r\ntwo</P>");
    // Start 3 and length 3 cover "one" after the three bytes of "<P>". The box therefore has its
    // anchor at byte 3 and its caret at byte 6, and it keeps the CR LF as two bytes.
    main.Document.select(3, 3);
    EXPECT_EQ(Box()->Bytes(), "<P>one\r\ntwo</P>");
    EXPECT_EQ(Box()->Anchor(), 3u);
    EXPECT_EQ(Box()->Caret(), 6u);
    main.mnuEditFind.Enabled(false);
    main.mnuFileSave.Caption("&Save Now");
    auto* save = qobject_cast<QAction*>(backend.Shown(&main.mnuFileSave));
    ASSERT_NE(save, nullptr);
    // In a Qt menu, text after a tab is drawn in the shortcut column. The caption shows Ctrl+S
    // that way while the action's own shortcut stays empty, so Qt's shortcut handling cannot run
    // the item past the model.
    EXPECT_EQ(save->text(), QStringLiteral("&Save Now\tCtrl+S"));
    EXPECT_TRUE(save->shortcut().isEmpty()) << "shortcuts are the model's, not Qt's";
    EXPECT_FALSE(qobject_cast<QAction*>(backend.Shown(&main.mnuEditFind))->isEnabled());
}

// Where two pictures of the same size differ; null when they do not.
QRect Difference(const QImage& a, const QImage& b) {
    // Starts as a null rectangle. United with it, the first differing pixel gives just that pixel,
    // and each further one widens the result, which ends as the smallest rectangle around all the
    // differences.
    QRect differ;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) differ |= QRect(x, y, 1, 1);
    return differ;
}

// "&Name:" and "Name:" draw alike but for a line under the N, below the text.
TEST_F(PeersTest, LabelsUnderlineTheirAccessKeyAsButtonsDo) {
    // The caption starts as "&Name:", as WidgetsFollowTheirModelsChanges shows. Grabbing the label
    // before and after the marker is removed leaves the access key's underline as the difference
    // between the two pictures.
    TestDialog dialog(app, false);
    dialog.Show();
    QWidget* label = WidgetOf(dialog.lblName);
    const QImage marked = label->grab().toImage();
    dialog.lblName.Caption("Name:");
    const QImage plain = label->grab().toImage();
    const QRect underline = Difference(marked, plain);
    ASSERT_FALSE(underline.isNull()) << "no underline drawn";
    const QFontMetrics metrics(label->font());
    // The text starts at the label's top left, so its baseline lies about one ascent down, with
    // one pixel allowed for rounding. The right edge is limited by the advance of "N", which shows
    // that the line is under the first letter and not the whole word.
    EXPECT_GE(underline.top(), metrics.ascent() - 1);
    EXPECT_LE(underline.right(), metrics.horizontalAdvance(QLatin1Char('N')));
}

// A frame painted light grey: the frame is grey, the text box in it keeps the
// white of a field and the button its face.
class ColouredFrameForm final : public forms::Form {
public:
    // The form is 200 by 100 pixels and the frame covers it from its origin. Positions within the
    // frame are therefore also positions within the form.
    explicit ColouredFrameForm(forms::Application& app)
        : forms::Form(app, "frmColoured", {.caption = "Colours", .clientWidth = 3000, .clientHeight = 1500}) {}
    // The three colour channels are equal, so the value is the same grey whichever order the
    // channels are stored in.
    forms::Frame Frame1{*this, "Frame1", {.left = 0, .top = 0, .width = 3000, .height = 1500, .backColor = 0xC0C0C0}};
    forms::TextBox txtField{Frame1, "txtField", {.left = 120, .top = 120, .width = 1500, .height = 315}};
    forms::ListBox lstItems{Frame1, "lstItems",
                            {.list = {"one"}, .left = 120, .top = 480, .width = 1500, .height = 600}};
    forms::CommandButton btnGo{Frame1, "btnGo",
                               {.caption = "Go", .left = 1800, .top = 120, .width = 900, .height = 375}};
};

TEST_F(PeersTest, AFramesColourFillsTheFrameNotTheFieldsInIt) {
    ColouredFrameForm form(app);
    form.Show();
    const QImage picture = qtbackend::GrabForm(backend, form);
    // The style shades a frame's inside a shade darker than its colour.
    const auto greyish = [](QColor c) {
        // Accepts neutral greys from 188 to 196, since 0xC0 is 192. The equal channels rule out a
        // tinted colour that happens to have a similar red.
        return std::abs(c.red() - 0xC0) <= 4 && c.red() == c.green() && c.green() == c.blue();
    };
    // The point 190, 90 is clear of the children: the button ends at x = 180 and the list box at y
    // = 72.
    EXPECT_TRUE(greyish(picture.pixelColor(190, 90))) << "the frame's own background";
    // The expected field colour comes from a control on another form, out of reach of the grey
    // frame. In Qt a child widget inherits palette colours from its parent unless it has its own,
    // which is how the frame's grey could leak into the fields.
    const QColor field = WidgetOf(main.Document)->palette().color(QPalette::Base);
    const QRect box = WidgetOf(form.txtField)->geometry();
    // Sampled four pixels in from the right edge, inside the border. The field has no text, so no
    // letter can cover the point.
    EXPECT_EQ(picture.pixelColor(box.right() - 4, box.center().y()), field);
    const QRect list = WidgetOf(form.lstItems)->geometry();
    // The bottom right corner of the list is well away from its single row "one", so the sample
    // hits bare background.
    EXPECT_EQ(picture.pixelColor(list.right() - 4, list.bottom() - 4), field);
    EXPECT_EQ(WidgetOf(form.btnGo)->palette().color(QPalette::Button),
              WidgetOf(main.btnBold)->palette().color(QPalette::Button));
}

// A form's own background colour fills its client area behind transparent
// labels, while buttons keep their face; a form in the system's colours keeps
// the style's.
class WhiteForm final : public forms::Form {
public:
    // A label with `backStyle` 0 shows the form behind it, while the button has to keep its own
    // face on the same white.
    explicit WhiteForm(forms::Application& app)
        : forms::Form(app, "frmWhite", {.caption = "White", .clientWidth = 3000, .clientHeight = 1500,
                                        .borderStyle = forms::BorderStyle::FixedSingle,
                                        .backColor = forms::vbWhite}) {}
    forms::Label lblNote{*this, "lblNote",
                         {.caption = "Note", .backStyle = 0, .left = 120, .top = 120, .width = 1500, .height = 255}};
    forms::CommandButton btnGo{*this, "btnGo",
                               {.caption = "Go", .left = 1800, .top = 900, .width = 900, .height = 375}};
};

TEST_F(PeersTest, AFormsColourFillsItsClientAreaAndAFormWithoutOneKeepsTheStyles) {
    WhiteForm form(app);
    form.Show();
    const QColor styleWindow = QApplication::palette().color(QPalette::Window);
    // The test tells the form's colour from the style's by comparing with white. With a white
    // style background the checks below could pass although the form's colour was ignored.
    ASSERT_NE(styleWindow, QColor(Qt::white)) << "the style's own background would hide the fault";
    const QRect button = WidgetOf(form.btnGo)->geometry();
    // Below the label, which ends at y = 25, and left of the button, which starts at x = 120: bare
    // client area in each of the pictures taken of this form.
    const QPoint empty(10, 50);
    QImage picture = qtbackend::GrabForm(backend, form);
    EXPECT_EQ(picture.pixelColor(empty), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(WidgetOf(form.lblNote)->geometry().bottomRight() - QPoint(2, 2)), QColor(Qt::white))
        << "behind the transparent label";
    // The button is 25 pixels high, so the sample lies 8 pixels below its centre, under the
    // caption and still inside the button.
    EXPECT_NE(picture.pixelColor(button.center() + QPoint(0, button.height() / 3)), QColor(Qt::white))
        << "the button's face";
    EXPECT_EQ(WidgetOf(form.btnGo)->palette().color(QPalette::Button),
              WidgetOf(main.btnBold)->palette().color(QPalette::Button));

    // The colour follows the model, back to the style's with a system colour.
    form.BackColor(forms::vbRed);
    EXPECT_EQ(qtbackend::GrabForm(backend, form).pixelColor(empty), QColor(Qt::red));
    // A system colour stands for whatever the style uses, so this also checks that the earlier red
    // is taken back and not kept on the window.
    form.BackColor(forms::vbButtonFace);
    EXPECT_EQ(qtbackend::GrabForm(backend, form).pixelColor(empty), styleWindow);

    TestDialog plain(app, true);
    plain.Show();
    // Left of every control.
    EXPECT_EQ(qtbackend::GrabForm(backend, plain).pixelColor(3, 60), styleWindow);
}

// A label placed after a text box and reaching under it: the run time drew
// labels on the form itself, behind every control with a window.
class OverlapForm final : public forms::Form {
public:
    // The label runs from 1700 to 3100 twips. It reaches under the text box, which ends at 1920,
    // and under the button, which starts at 3000, and so overlaps both neighbours.
    explicit OverlapForm(forms::Application& app)
        : forms::Form(app, "frmOverlap", {.caption = "Overlap", .clientWidth = 4000, .clientHeight = 1000}) {}
    forms::TextBox txtName{*this, "txtName", {.left = 120, .top = 120, .width = 1800, .height = 315}};
    forms::Label lblBounds{*this, "lblBounds", {.caption = "&Upper Bounds", .alignment = forms::Alignment::Right,
                                                .left = 1700, .top = 180, .width = 1400, .height = 195}};
    forms::CommandButton btnGo{*this, "btnGo",
                               {.caption = "Go", .left = 3000, .top = 120, .width = 900, .height = 375}};
};

TEST_F(PeersTest, LabelsLieBehindTheControlsTheyReachUnder) {
    OverlapForm form(app);
    form.Show();
    // Qt keeps the children of a widget in stacking order, from the bottom up, and changes that
    // order on raise and lower. A smaller index means further back, so the order can be tested
    // without reading pixels.
    const auto place = [&](const forms::Control& c) {
        return WidgetOf(c)->parentWidget()->children().indexOf(WidgetOf(c));
    };
    EXPECT_LT(place(form.lblBounds), place(form.txtName));
    EXPECT_LT(place(form.lblBounds), place(form.btnGo));
    // 0 brings a control to the front and 1 sends it to the back. For the label the front is still
    // behind every control with a window, whereas the button really does move below the text box.
    form.lblBounds.ZOrder(0);
    EXPECT_LT(place(form.lblBounds), place(form.txtName)) << "brought to the front, still behind the text box";
    form.btnGo.ZOrder(1);
    EXPECT_LT(place(form.btnGo), place(form.txtName)) << "controls with windows keep their own order";
}

// The Symbol font's 211 is the copyright sign, 210 the registered sign; the
// font itself is shown as the desktop's sans-serif face on every kind.
TEST_F(PeersTest, SymbolCaptionsShowTheirCharactersOnEveryKindWithACaption) {
    TestDialog dialog(app, false);
    dialog.Show();
    const forms::Font symbol{.name = "Symbol", .size = 12};
    // The captions are set while the controls still have their first font. The shown text must
    // therefore change when the font does, and not just when a caption is assigned.
    dialog.btnOK.Caption("\xD3");
    dialog.chkWrap.Caption("&\xD2");
    dialog.optRight.Caption("\xD3");
    dialog.Frame1.Caption("\xD2");
    // The element type is spelled out because the addresses have different control types, from
    // which a common base pointer would not be deduced.
    for (forms::Control* control : std::initializer_list<forms::Control*>{&dialog.btnOK, &dialog.chkWrap, &dialog.optRight,
                                                                          &dialog.Frame1})
        control->Font(symbol);
    const QString copyright = QString::fromUtf8("\xC2\xA9"), registered = QString::fromUtf8("\xC2\xAE");
    EXPECT_EQ(WidgetOf<QPushButton>(dialog.btnOK)->text(), copyright);
    // The caption was "&" followed by 210, and the whole text is the single registered sign: the
    // access-key marker has no character of its own in the result.
    EXPECT_EQ(WidgetOf<QCheckBox>(dialog.chkWrap)->text(), registered);
    EXPECT_EQ(WidgetOf<QRadioButton>(dialog.optRight)->text(), copyright);
    EXPECT_EQ(WidgetOf<QGroupBox>(dialog.Frame1)->title(), registered);
    EXPECT_NE(WidgetOf(dialog.btnOK)->font().family(), QStringLiteral("Symbol"));
    // The same caption byte has to be read again when the font changes away from Symbol; no
    // caption is assigned here.
    dialog.btnOK.FontName("MS Sans Serif");
    EXPECT_NE(WidgetOf<QPushButton>(dialog.btnOK)->text(), copyright) << "out of the Symbol font the caption is its own text";
}

TEST_F(PeersTest, UserClicksChangeTheModelWhichChangesTheWidget) {
    TestDialog dialog(app, false);
    dialog.Show();
    // The check box starts partially checked, so the first click leads to 1 and the second to 0.
    // After each click the model is checked before the widget, because the widget's state has to
    // come from the model.
    Press(WidgetOf(dialog.chkWrap), Qt::LeftButton);
    EXPECT_EQ(dialog.chkWrap.Value(), 1);
    EXPECT_EQ(WidgetOf<QCheckBox>(dialog.chkWrap)->checkState(), Qt::Checked);
    Press(WidgetOf(dialog.chkWrap), Qt::LeftButton);
    EXPECT_EQ(dialog.chkWrap.Value(), 0);
    EXPECT_EQ(WidgetOf<QCheckBox>(dialog.chkWrap)->checkState(), Qt::Unchecked);
    Press(WidgetOf(dialog.optRight), Qt::LeftButton);
    EXPECT_TRUE(dialog.optRight.Value());
    EXPECT_FALSE(WidgetOf<QRadioButton>(dialog.optLeft)->isChecked());
    auto* list = WidgetOf<QListWidget>(dialog.lstKinds);
    Mouse(list->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(dialog.lstKinds.ListIndex(), 1);
    Press(WidgetOf(dialog.btnOK), Qt::LeftButton);
    // The exact log shows that each click was raised once, and that picking the option button and
    // the list row added no entry.
    EXPECT_EQ(dialog.calls.log, (Strings{"chkWrap_Click", "chkWrap_Click", "btnOK_Click"}));
}

// ---- the key pipeline ----------------------------------------------------------------

TEST_F(PeersTest, RealKeysOnTheDocumentGoThroughKeyDownKeyPressAndEditing) {
    // Covers a plain letter, a shifted one, Return and a letter outside ASCII. Return arrives as
    // "\r" and is stored as CR LF. The last key takes two bytes in the text but raises one
    // KeyPress with its character code, 233.
    Type(Qt::Key_A, Qt::NoModifier, "a");
    Type(Qt::Key_B, Qt::ShiftModifier, "B");
    Type(Qt::Key_Return, Qt::NoModifier, "\r");
    Type(Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));
    EXPECT_EQ(main.Document.Text(), "aB\r\n\xC3\xA9");
    EXPECT_EQ(Box()->Bytes(), main.Document.Text());
    EXPECT_EQ(main.calls.log, (Strings{"Document_KeyDown 65 0", "Document_KeyPress 97", "Document_KeyDown 66 1",
                                       "Document_KeyPress 66", "Document_KeyDown 13 0", "Document_KeyPress 13",
                                       "Document_KeyPress 233"}));
    Type(Qt::Key_Backspace, Qt::NoModifier, "\b");
    // The backspace has removed both bytes of the é and left "aB" with CR LF, four bytes.
    // Extending the selection to the left then moves the caret from 4 to 2 while the anchor stays
    // at 4.
    Type(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(main.Document.Text(), "aB\r\n");
    EXPECT_EQ(Box()->Bytes(), "aB\r\n");
    EXPECT_EQ(main.Document.SelLength(), 2) << "Shift+Left takes CR LF as one step";
    EXPECT_EQ(Box()->Anchor(), 4u);
    EXPECT_EQ(Box()->Caret(), 2u);
}

TEST_F(PeersTest, ComposedTextReachesTheModelAsTypedText) {
    main.Document.Text("<P></P>");
    main.Document.SelStart(3);
    main.calls.log.clear();
    // A preedit is text still being composed by an input method. The commit sent below is what
    // ends the composition and hands over the characters.
    QInputMethodEvent preedit(QStringLiteral("e"), {});
    QApplication::sendEvent(Box(), &preedit);
    EXPECT_EQ(main.Document.Text(), "<P></P>") << "the preedit stays out of the document";
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("\xC3\xAA\xE2\x82\xAC"));
    QApplication::sendEvent(Box(), &commit);
    EXPECT_EQ(main.Document.Text(), "<P>\xC3\xAA\xE2\x82\xAC</P>");
    EXPECT_EQ(Box()->Bytes(), main.Document.Text());
    // There is one KeyPress for each character, not for each byte: ê is 234 and the euro sign
    // 8364, although together they take five bytes. No KeyDown is logged, since no key event was
    // sent.
    EXPECT_EQ(main.calls.log, (Strings{"Document_KeyPress 234", "Document_KeyPress 8364"}));
}

TEST_F(PeersTest, SwallowedKeyDownAndNativeEditingKeysChangeNothing) {
    main.Document.Text("one two");
    // With "one" selected, a key that leaked through would replace, cut or delete it. The
    // unchanged text and selection length below therefore cover all the keys sent up to that
    // point.
    main.Document.select(0, 3);
    // A known clipboard content exposes both directions: a paste would put "clip" into the text,
    // and a copy or cut would overwrite it with "one".
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    main.swallowKey = 88;  // X
    Type(Qt::Key_X, Qt::NoModifier, "x");
    // No key has the code -1, so from here on keys are no longer swallowed by the form's handler
    // and must be stopped elsewhere.
    main.swallowKey = -1;
    Type(Qt::Key_A, Qt::ControlModifier, "\x01");  // no select-all of Scintilla's own
    Type(Qt::Key_Z, Qt::ControlModifier, "\x1a");  // the disabled Undo item swallows it
    Type(Qt::Key_D, Qt::ControlModifier, "\x04");  // no line duplication
    // The clipboard is reached only through the menus: the box's own keys
    // neither paste, copy nor cut.
    Type(Qt::Key_Insert, Qt::ShiftModifier);
    Type(Qt::Key_Insert, Qt::ControlModifier);
    Type(Qt::Key_Delete, Qt::ShiftModifier);
    Type(Qt::Key_V, Qt::ControlModifier, "\x16");
    Type(Qt::Key_C, Qt::ControlModifier, "\x03");
    Type(Qt::Key_X, Qt::ControlModifier, "\x18");
    EXPECT_EQ(main.Document.Text(), "one two");
    EXPECT_EQ(main.Document.SelLength(), 3);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
    main.Document.SelStart(3);
    // The caret is at 3, before the blank. Typing "t" inserts and gives "onet two"; in overtype
    // mode it would replace the blank and give "onettwo".
    Type(Qt::Key_Insert);                          // no overtype
    Type(Qt::Key_T, Qt::NoModifier, "t");
    EXPECT_EQ(main.Document.Text(), "onet two");
    EXPECT_EQ(Box()->Bytes(), "onet two");
    EXPECT_EQ(main.Document.SelStart(), 4);
    EXPECT_EQ(main.Document.SelLength(), 0);
    EXPECT_TRUE(std::find(main.calls.log.begin(), main.calls.log.end(), "mnuEditUndo_Click") == main.calls.log.end());
}

TEST_F(PeersTest, MenuShortcutsRunOnlyWhileEnabledAndNeverReachTheBox) {
    // Undo is disabled for the first Ctrl+Z and enabled for the second, and Find sits in the Edit
    // menu that is disabled before Ctrl+F. The log holds no Document_KeyDown either, so a shortcut
    // is taken before the box's own events even when its item cannot run.
    Type(Qt::Key_S, Qt::ControlModifier, "\x13");
    Type(Qt::Key_Z, Qt::ControlModifier, "\x1a");
    main.mnuEditUndo.Enabled(true);
    Type(Qt::Key_Z, Qt::ControlModifier, "\x1a");
    main.mnuEdit.Enabled(false);
    Type(Qt::Key_F, Qt::ControlModifier, "\x06");
    EXPECT_EQ(main.calls.log, (Strings{"mnuFileSave_Click", "mnuEditUndo_Click"}));
    EXPECT_EQ(main.Document.Text(), "");
}

TEST_F(PeersTest, MenusShowSeparatorsAsLinesAndKeepDisabledTitlesGreyWhenTheWindowIsEnabled) {
    auto* separator = qobject_cast<QAction*>(backend.Shown(&main.mnuFileSep));
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_EQ(separator->text(), QString());
    auto* file = qobject_cast<QMenu*>(backend.Shown(&main.mnuFile));
    auto* edit = qobject_cast<QMenu*>(backend.Shown(&main.mnuEdit));
    main.mnuEdit.Enabled(false);
    // Disabling and enabling the window must restore each title to its own state. File comes back
    // enabled, while Edit, disabled by itself before, stays grey until it is enabled itself.
    main.Enabled(false);
    main.Enabled(true);
    EXPECT_TRUE(file->menuAction()->isEnabled());
    EXPECT_FALSE(edit->menuAction()->isEnabled());
    main.mnuEdit.Enabled(true);
    EXPECT_TRUE(edit->menuAction()->isEnabled());
}

TEST_F(PeersTest, AltAndAnAccessKeyOpenTheTitleAndALetterPicksItsItem) {
    // The keys come from the user in this window: it is the active one (a
    // help window of an earlier test may still be open).
    backend.WindowOf(main)->activateWindow();
    // Activation takes effect through the event loop, so the pending events are processed before
    // the access key is sent.
    QApplication::processEvents();
    Type(Qt::Key_F, Qt::AltModifier, "f");
    QApplication::processEvents();
    auto* file = qobject_cast<QMenu*>(backend.Shown(&main.mnuFile));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(app.input().openMenu(), &main.mnuFile);
    EXPECT_TRUE(file->isVisible());
    // While a menu is open the keyboard belongs to it, so the letter is sent to the drop-down and
    // not to the document. The empty Document and the single log entry show that neither F nor S
    // reached the box.
    Key(file, Qt::Key_S, Qt::NoModifier, "s");
    QApplication::processEvents();
    EXPECT_EQ(main.calls.log, (Strings{"mnuFileSave_Click"}));
    EXPECT_EQ(app.input().openMenu(), nullptr);
    EXPECT_EQ(main.Document.Text(), "");
}

// Escape in a drop-down leaves Qt's menu bar with the keyboard focus, as if
// the user walked the bar; in the model the menus are closed, so the focused
// control takes the focus back, and every title opens again.
TEST_F(PeersTest, EscapeClosesTheMenuAndGivesTheFocusBackToTheFocusedControl) {
    backend.WindowOf(main)->activateWindow();
    QApplication::processEvents();
    // The end of the test checks that the focus returns to the box, which means something only if
    // the box had it at the start.
    ASSERT_TRUE(Box()->hasFocus());
    QMenuBar* bar = backend.WindowOf(main)->MenuBar();
    auto* file = qobject_cast<QMenu*>(backend.Shown(&main.mnuFile));
    auto* edit = qobject_cast<QMenu*>(backend.Shown(&main.mnuEdit));
    Type(Qt::Key_F, Qt::AltModifier, "f");
    QApplication::processEvents();
    ASSERT_TRUE(file->isVisible());
    Key(file, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(file->isVisible());
    EXPECT_EQ(app.input().openMenu(), nullptr);
    EXPECT_TRUE(Box()->hasFocus());
    EXPECT_FALSE(bar->hasFocus());

    // The second title is opened right after the Escape: a menu bar left in its walking state
    // could take this key in another way. Picking Find by its letter then shows that the model and
    // the popup agree again.
    Type(Qt::Key_E, Qt::AltModifier, "e");
    QApplication::processEvents();
    EXPECT_EQ(app.input().openMenu(), &main.mnuEdit);
    EXPECT_TRUE(edit->isVisible());
    Key(edit, Qt::Key_F, Qt::NoModifier, "f");
    QApplication::processEvents();
    EXPECT_EQ(main.calls.log, (Strings{"mnuEditFind_Click"}));
    EXPECT_EQ(main.Document.Text(), "");
}

// A popup ended without a pick, by Escape or a click outside it, closes the
// model's menu too: nothing drops down from the menu bar in its place.
TEST_F(PeersTest, APopupEndedWithoutAPickLeavesNoMenuOpen) {
    // Shows the Edit menu as a popup from within the handling of the right press, as a context
    // menu would be.
    main.Document.MouseDown = [this](int button, int, int, int) {
        if (button == forms::vbRightButton) main.PopupMenu(main.mnuEdit);
    };
    auto* edit = qobject_cast<QMenu*>(backend.Shown(&main.mnuEdit));
    QMenuBar* bar = backend.WindowOf(main)->MenuBar();
    const struct {
        const char* how;
        std::function<void(QWidget* popup)> end;
    } ends[] = {
        {"Escape", [](QWidget* popup) { Key(popup, Qt::Key_Escape); }},
        {"a click outside", [](QWidget* popup) { Press(popup, Qt::LeftButton, {-20, -20}); }},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.how);
        bool shown = false;
        // Queued before the press, so that it can fire in an event loop running while the popup is
        // up and the press is still being handled. If no popup appears, `shown` stays false and
        // the test reports it.
        QTimer::singleShot(0, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                shown = popup == edit;
                end.end(popup);
            }
        });
        Press(Box()->viewport(), Qt::RightButton, {200, 10});
        // Processes what is left while `shown` and `end`, which the timer captured by reference,
        // still exist in this pass of the loop.
        QApplication::processEvents();
        EXPECT_TRUE(shown);
        EXPECT_EQ(app.input().openMenu(), nullptr);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_FALSE(edit->isVisible());
        EXPECT_EQ(bar->activeAction(), nullptr);
    }
}

// ---- the mouse -------------------------------------------------------------------------

TEST_F(PeersTest, RightPressOnA3DButtonRaisesMouseDownAndNoClick) {
    QWidget* bold = WidgetOf(main.btnBold);
    Press(bold, Qt::RightButton);
    EXPECT_EQ(main.calls.log, (Strings{"btnBold_MouseDown 2"}));
    Press(bold, Qt::LeftButton);
    EXPECT_EQ(main.calls.log, (Strings{"btnBold_MouseDown 2", "btnBold_MouseDown 1", "btnBold_Click"}));
}

TEST_F(PeersTest, RightButtonInTheDocumentReachesTheModelWithoutMovingTheCaret) {
    main.Document.Text("some text here");
    // A press that moved the caret would collapse or shift this selection, so the unchanged start,
    // length and anchor show that the box left it alone.
    main.Document.select(2, 3);
    Press(Box()->viewport(), Qt::RightButton, {200, 10});
    EXPECT_EQ(main.Document.SelStart(), 2);
    EXPECT_EQ(main.Document.SelLength(), 3);
    EXPECT_EQ(Box()->Anchor(), 2u);
    EXPECT_EQ(main.calls.log, (Strings{"Document_MouseDown 2"}));
}

TEST_F(PeersTest, MiddleClickPastesNothing) {
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"), QClipboard::Clipboard);
    // Only some platforms, such as X11, have a selection buffer that a middle click pastes from.
    // Where it exists it is filled as well, so that there would be something to paste.
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"), QClipboard::Selection);
    main.Document.Text("abc");
    Press(Box()->viewport(), Qt::MiddleButton, {3, 5});
    QApplication::processEvents();
    EXPECT_EQ(main.Document.Text(), "abc");
    EXPECT_EQ(Box()->Bytes(), "abc");
}

// ---- windows ------------------------------------------------------------------------------

TEST_F(PeersTest, ModelessDialogTakesInputWhileItsOwnerIsDisabled) {
    TestDialog dialog(app, false);
    // The owner is disabled before the dialog is shown, because ownership is settled at opening.
    // The dialog must not inherit the disabled state of its owner.
    main.Enabled(false);
    dialog.Show();
    ASSERT_TRUE(backend.WindowOf(dialog)->isEnabled());
    EXPECT_EQ(backend.WindowOf(dialog)->windowHandle()->transientParent(), backend.WindowOf(main)->windowHandle());
    ASSERT_TRUE(dialog.txtName.SetFocus());
    dialog.txtName.SelStart(0);
    Key(WidgetOf(dialog.txtName), Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_EQ(dialog.txtName.Text(), "xcaf\xC3\xA9 au lait");
    EXPECT_EQ(WidgetOf<QLineEdit>(dialog.txtName)->text(), QString::fromUtf8("xcaf\xC3\xA9 au lait"));
    Press(WidgetOf(dialog.btnOK), Qt::LeftButton);
    EXPECT_EQ(dialog.calls.log, (Strings{"btnOK_Click"}));
    // The disabled owner takes nothing.
    Press(WidgetOf(main.btnBold), Qt::LeftButton);
    // These events are delivered directly to the widgets, past the checks of the window system, so
    // the backend itself has to refuse them. The log stays empty and the document keeps its empty
    // text.
    Press(Box()->viewport(), Qt::RightButton);
    Type(Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_TRUE(main.calls.log.empty());
    EXPECT_EQ(main.Document.Text(), "");
}

// The main window while a dialog is open: disabled with its document, and
// drawn exactly as before, menu bar, toolbar and text alike.
TEST_F(PeersTest, AWindowAndDocumentDisabledByTheModelKeepTheirLook) {
    main.Document.Text("<P>Some text</P>");
    main.Document.select(3, 4);
    Box()->clearFocus();  // no caret in either picture
    const QImage enabled = qtbackend::GrabForm(backend, main);
    main.Enabled(false);
    main.Document.Enabled(false);
    const QImage disabled = qtbackend::GrabForm(backend, main);
    // Compares the two pictures pixel by pixel. The greyed look Qt gives disabled widgets, in the
    // menu bar, the toolbar or the text, would make them differ.
    EXPECT_EQ(disabled, enabled);
    main.Enabled(true);
    main.Document.Enabled(true);
    ASSERT_TRUE(main.Document.SetFocus());
    // The selection made at the start, "Some" at 3 with length 4, has survived the disabling. The
    // x replaces it and leaves " text".
    Type(Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_EQ(main.Document.Text(), "<P>x text</P>") << "enabled again, it takes keys";
}

// A window of a given border, with one field to take the keys.
class BorderedForm final : public forms::Form {
public:
    BorderedForm(forms::Application& app, forms::BorderStyle border)
        : forms::Form(app, "frmBordered", {.caption = "Bordered", .clientWidth = 3000, .clientHeight = 1500,
                                           .borderStyle = border}) {}
    forms::TextBox txtField{*this, "txtField", {.left = 120, .top = 120, .width = 1500, .height = 315}};
};

// A window is its opener's dialog when the opener is disabled under it or it
// has a dialog's border; a window opened beside an enabled one stays a window
// of its own, as the first window does.
TEST_F(PeersTest, AWindowBelongsToTheWindowItIsOpenedFromWhenThatIsDisabledOrItIsADialog) {
    // The first two rows differ just in the border, and the first and third just in the opener's
    // state, so each reason for ownership is tested alone.
    const struct {
        const char* what;
        forms::BorderStyle border;
        bool openerDisabled;
        bool owned;
    } cases[] = {
        {"sizable beside an enabled window", forms::BorderStyle::Sizable, false, false},
        {"fixed dialog over an enabled window", forms::BorderStyle::FixedDialog, false, true},
        {"sizable over a disabled window", forms::BorderStyle::Sizable, true, true},
        {"fixed single over a disabled window", forms::BorderStyle::FixedSingle, true, true},
    };
    qtbackend::FormWindow* mainWindow = backend.WindowOf(main);
    EXPECT_EQ(mainWindow->Owner(), nullptr);
    EXPECT_EQ(mainWindow->windowType(), Qt::Window);
    EXPECT_EQ(mainWindow->windowHandle()->transientParent(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before Show, since the opener's state at that moment decides who owns the new
        // window.
        main.Enabled(!c.openerDisabled);
        BorderedForm form(app, c.border);
        form.Show();
        qtbackend::FormWindow* window = backend.WindowOf(form);
        ASSERT_NE(window, nullptr);
        // Three places have to agree: the backend's own record of the owner, the Qt window type,
        // and the transient parent that the window manager sees.
        EXPECT_EQ(window->Owner(), c.owned ? mainWindow : nullptr);
        EXPECT_EQ(window->windowType(), c.owned ? Qt::Dialog : Qt::Window);
        EXPECT_EQ(window->windowHandle()->transientParent(), c.owned ? mainWindow->windowHandle() : nullptr);
        // Restores the starting point for the next row: the form is gone, and the main window is
        // enabled and shown again as the one the next form is opened from.
        form.unload();
        main.Enabled(true);
        main.Show();
    }
}

// The image dialog opened from the link dialog's button belongs to the link
// dialog, which its opening disables; shown again over the disabled main
// window, the same window belongs to the main window.
TEST_F(PeersTest, ADialogOpenedFromADialogBelongsToThatDialog) {
    TestDialog link(app, false);
    // A sizable border gives no ownership by itself, so the owner found below follows from the
    // disabled opener alone.
    BorderedForm image(app, forms::BorderStyle::Sizable);
    main.Enabled(false);
    link.Show();
    link.Enabled(false);
    image.Show();
    EXPECT_EQ(backend.WindowOf(image)->Owner(), backend.WindowOf(link));
    EXPECT_EQ(backend.WindowOf(image)->windowHandle()->transientParent(), backend.WindowOf(link)->windowHandle());
    // Hidden and not unloaded, so the second Show reuses the window and its owner has to be worked
    // out again. The first owner is unloaded in the next step.
    image.Hide();
    link.unload();
    main.Enabled(true);
    // Giving the main form the focus makes it the one the image form is opened from; it is then
    // disabled again to become the owner.
    ASSERT_TRUE(main.SetFocus());
    main.Enabled(false);
    image.Show();
    EXPECT_EQ(backend.WindowOf(image)->Owner(), backend.WindowOf(main));
    EXPECT_EQ(backend.WindowOf(image)->windowHandle()->transientParent(), backend.WindowOf(main)->windowHandle());
}

// Activating the disabled window, as the window manager does on a click,
// hands the activation to the dialog over it.
TEST_F(PeersTest, ActivatingADisabledWindowBringsItsDialogForward) {
    TestDialog dialog(app, false);
    main.Enabled(false);
    dialog.Show();
    QApplication::processEvents();
    backend.WindowOf(main)->activateWindow();
    // Passing on the activation can take more than one round of the event loop. The loop ends as
    // soon as the dialog is active, and after 20 rounds at the latest, so a failure shows in the
    // expectation and not as a hang.
    for (int round = 0; round < 20 && QApplication::activeWindow() != backend.WindowOf(dialog); ++round)
        QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), backend.WindowOf(dialog));
}

// A disabled window claims every key before Qt's shortcuts see it, so that
// the menu bar's access keys cannot open its menus, and a click on a title
// opens nothing; assistive technology hears that it is disabled.
TEST_F(PeersTest, ADisabledWindowsMenuBarOpensByNoKeyOrClickAndItReadsAsDisabled) {
    TestDialog dialog(app, false);
    main.Enabled(false);
    dialog.Show();
    QMenuBar* bar = backend.WindowOf(main)->MenuBar();
    ASSERT_NE(bar, nullptr);
    auto* file = qobject_cast<QMenu*>(backend.Shown(&main.mnuFile));
    ASSERT_NE(file, nullptr);
    const QPoint title = bar->actionGeometry(file->menuAction()).center();
    // Qt keeps and owns this interface, so the test does not delete it. The same pointer is asked
    // again after the window has been enabled.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(backend.WindowOf(main));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->state().disabled);

    // Qt sends ShortcutOverride before it looks at shortcuts. A widget that accepts it gets the
    // key as an ordinary key press, and no shortcut runs for it.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
    // Key events are created as accepted. Clearing the flag first makes sure that an accepted
    // event below was accepted by the window's handling.
    override.ignore();
    QApplication::sendEvent(Box(), &override);
    EXPECT_TRUE(override.isAccepted()) << "the menu bar's shortcut would open File";
    Type(Qt::Key_F, Qt::AltModifier, "f");
    Press(bar, Qt::LeftButton, title);
    QApplication::processEvents();
    EXPECT_EQ(app.input().openMenu(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(file->isVisible());

    dialog.unload();
    main.Enabled(true);
    EXPECT_FALSE(window->state().disabled);
    // The press alone opens a title, so no release is sent. This shows that the refusals above
    // came from the disabled state and not from a wrong position.
    Mouse(bar, QEvent::MouseButtonPress, Qt::LeftButton, title);
    QApplication::processEvents();
    EXPECT_TRUE(file->isVisible()) << "enabled again, a click opens the title";
    // An open popup would stay active beyond this test and take input meant for later ones.
    file->hide();
    QApplication::processEvents();
}

// Labels read without their access-key markers, and the field a label's
// access key leads to is named by it.
TEST_F(PeersTest, ALabelReadsWithoutItsMarkersAndNamesTheFieldItsKeyLeadsTo) {
    const struct {
        const char* caption;
        const char* read;
    } cases[] = {
        {"&Name:", "Name:"},
        {"Salt && &Pepper", "Salt & Pepper"},
        {"Fish &&&Chips", "Fish &Chips"},
    };
    TestDialog dialog(app, false);
    dialog.Show();
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(WidgetOf(dialog.txtName));
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(WidgetOf(dialog.lblName));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(label, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        dialog.lblName.Caption(c.caption);
        EXPECT_EQ(label->text(QAccessible::Name), QString::fromUtf8(c.read));
        EXPECT_EQ(field->text(QAccessible::Name), QString::fromUtf8(c.read));
    }
    // Asks which objects label the field. There must be exactly one, and it must be the widget of
    // `lblName`, so the field's name comes from the link between them and not from a copied
    // string.
    const auto labelledBy = field->relations(QAccessible::Label);
    ASSERT_EQ(labelledBy.size(), 1);
    EXPECT_EQ(labelledBy.front().first->object(), WidgetOf(dialog.lblName));
}

class OkDialog final : public forms::Form {
public:
    // The window has no control box, so the test ends it through the button, whose `modalResult`
    // is mrOK.
    explicit OkDialog(forms::Application& app)
        : forms::Form(app, "frmOk", {.caption = "Modal", .clientWidth = 3000, .clientHeight = 1500,
                                     .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false}) {}
    forms::CommandButton btnOK{*this, "btnOK", {.caption = "OK", .isDefault = true, .modalResult = forms::mrOK,
                                                .left = 120, .top = 120, .width = 1215, .height = 375}};
};

TEST_F(PeersTest, ModalFormRunsANestedLoopUntilItsResultIsSet) {
    OkDialog dialog(app);
    bool wasModal = false;
    // ShowModal does not return until the dialog has a result, so the check and the click are
    // queued first and run inside its nested loop. `wasModal` is read there, because afterwards
    // the window is hidden.
    QTimer::singleShot(0, [&] {
        qtbackend::FormWindow* window = backend.WindowOf(dialog);
        ASSERT_NE(window, nullptr);
        wasModal = window->isVisible() && window->windowModality() == Qt::ApplicationModal;
        Press(WidgetOf(dialog.btnOK), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.ShowModal(), forms::mrOK);
    EXPECT_TRUE(wasModal);
    // Ending the modal loop hides the window but keeps it, so the backend can still be asked for
    // it here.
    EXPECT_FALSE(backend.WindowOf(dialog)->isVisible());
}

TEST_F(PeersTest, CloseRequestOnAWindowWithoutControlBoxRunsItsCancel) {
    TestDialog noBox(app, false);
    noBox.Show();
    // The missing close button does not rule out a close request, since a window manager or
    // `close()` can still send one. It is passed on as a click on the cancel button, whose handler
    // here leaves the form loaded and visible.
    EXPECT_FALSE(backend.WindowOf(noBox)->windowFlags() & Qt::WindowCloseButtonHint);
    backend.WindowOf(noBox)->close();
    EXPECT_EQ(noBox.calls.log, (Strings{"btnCancel_Click"}));
    EXPECT_TRUE(noBox.isLoaded());
    EXPECT_TRUE(backend.WindowOf(noBox)->isVisible());

    // The same window is closed twice, disabled and then enabled, so that its state alone accounts
    // for the different outcomes.
    main.Enabled(false);
    backend.WindowOf(main)->close();
    EXPECT_TRUE(main.isLoaded()) << "a disabled window refuses to close";
    main.Enabled(true);
    backend.WindowOf(main)->close();
    EXPECT_FALSE(main.isLoaded()) << "a window with a control box unloads";
}

// A form's window outlives the form until its deferred deletion runs (File >
// Exit destroys the form within the menu pick), and the window manager goes
// on sending it events meanwhile: none of them may reach the destroyed form.
TEST_F(PeersTest, AWindowWhoseFormIsDestroyedTakesNoMoreInput) {
    // Held by pointer so that the form can be destroyed in the middle of the test, while its
    // window is still there.
    auto dialog = std::make_unique<TestDialog>(app, true);
    dialog->Show();
    // A QPointer turns null when its object is deleted, so the assertion after the reset proves
    // that the window is still alive. A plain pointer would dangle unnoticed.
    const QPointer<qtbackend::FormWindow> window = backend.WindowOf(*dialog);
    ASSERT_NE(window, nullptr);
    dialog.reset();
    ASSERT_NE(window, nullptr) << "the window waits for its deferred deletion";
    // Read after the form is gone, so the comparison at the end shows that the late events did not
    // change the active form.
    forms::Form* const active = app.activeForm();

    // Enter, focus, mouse and key events each take their own way into the model, so one of each is
    // sent to the orphaned window or its client area.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), window->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(window, &enter);
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(window->Client(), &focus);
    Press(window->Client(), Qt::LeftButton);
    Key(window, Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_EQ(app.activeForm(), active);
    EXPECT_TRUE(main.calls.log.empty());
}

TEST_F(PeersTest, UserResizeGoesToTheModelAsOuterSize) {
    qtbackend::FormWindow* window = backend.WindowOf(main);
    window->resize(600, window->height());
    QApplication::processEvents();
    const forms::FrameSize frame = forms::nominalFrame(main.BorderStyle(), true, forms::ScaleMode::Twips);
    // The client width of 600 pixels is 9000 twips, and the model's Width also counts the frame
    // around it.
    EXPECT_EQ(main.Width(), 600 * 15 + frame.width);
    EXPECT_EQ(window->Client()->width(), 600);
}

TEST_F(PeersTest, ScreenshotOfAFormIsItsWindowAsPng) {
    main.Document.Text("<B>bold</B>");
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("main.png")).toStdString();
    ASSERT_TRUE(qtbackend::SaveScreenshot(backend, main, path));
    const QImage image(QString::fromStdString(path));
    // The saved picture is in device pixels while the widget's width is in logical ones. On a
    // screen with ratio 2, a 504 pixel wide window gives a 1008 pixel wide image.
    EXPECT_EQ(image.width(), backend.WindowOf(main)->width() * backend.WindowOf(main)->devicePixelRatio());
    // A form that was not shown has no window to grab, and the call reports this by returning
    // false.
    EXPECT_FALSE(qtbackend::SaveScreenshot(backend, forms::Form(app, "neverShown"), path));
}

}  // namespace
}  // namespace guitest
