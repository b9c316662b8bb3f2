// Every window of both programs laid out by the real backend at its design
// geometry: each text a person reads there fits the control that shows it,
// and no control reaches past the frame or window that holds it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "editor/dialogs/form_input.h"
#include "editor/dialogs/frameset_dialog.h"
#include "editor/dialogs/tag_insert.h"
#include "editor/window/main_window.h"
#include "editor/preferences/options_dialog.h"
#include "editor/quillet.h"
#include "gui_environment.h"
#include "platform/forms/forms.h"
#include "platform/qt/backend.h"
#include "platform/qt/form_window.h"
#include "platform/qt/pictures.h"
#include "platform/qt/run_program.h"
#include "platform/qt/screenshot.h"
#include "setup/default_dir.h"
#include "setup/get_string_form.h"
#include "setup/install_form.h"
#include "setup/setup_program.h"

namespace {

std::string Size(QSizeF size) {
    std::ostringstream out;
    out << size.width() << "x" << size.height();
    return out.str();
}

// What one control's text needs against the room its widget gives it. Text
// is laid out in fractions of a pixel: a text 59.8 wide fits in 60.
struct Fit {
    QString text;
    QSizeF need;
    QSizeF room;
    bool fits() const { return need.width() <= room.width() + 0.01 && need.height() <= room.height() + 0.01; }
};

QSizeF TextSize(const QWidget* widget, const QString& text, int flags = Qt::TextShowMnemonic) {
    return QFontMetricsF(widget->font()).size(flags, text);
}

// How far a label's own drawing of its caption reaches, measured on the
// label itself given room to spare below it and, when it does not wrap, on
// the side its text runs out to (its drawing wraps, underlines the access
// key and hints the glyphs as the screen does, which metrics alone miss).
// The bounds of the ink in a picture of a label: whatever differs from the
// commonest colour, the background. Empty when there is none.
QRect InkBounds(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column) ++counts[image.pixel(column, row)];
    if (counts.empty()) return {};
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const auto isInk = [&](QRgb pixel) {
        return std::abs(qGray(pixel) - qGray(background)) > 40 || std::abs(qRed(pixel) - qRed(background)) > 40 ||
               std::abs(qBlue(pixel) - qBlue(background)) > 40;
    };
    QRect bounds;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column)
            if (isInk(image.pixel(column, row))) bounds |= QRect(column, row, 1, 1);
    return bounds;
}

QSizeF DrawnExtent(QLabel* label) {
    const QRect design = label->geometry();
    const int spare = 4 * label->fontMetrics().height();
    const Qt::Alignment alignment = label->alignment();
    const int sideways = label->wordWrap() ? 0 : spare;
    const int before = alignment & (Qt::AlignRight | Qt::AlignHCenter) ? sideways : 0;
    const int after = alignment & Qt::AlignRight ? 0 : sideways;
    label->setGeometry(design.adjusted(-before, 0, after, spare));
    const QRect ink = InkBounds(label->grab().toImage()).translated(-before, 0);
    label->setGeometry(design);
    if (ink.isEmpty()) return QSizeF(0, 0);
    // Ink before the design's left edge counts as much again.
    const auto extent = [](int low, int high, int size) {
        return std::max(high, low < 0 ? size : 0) - std::min(low, 0);
    };
    return QSizeF(extent(ink.left(), ink.right() + 1, design.width()),
                  extent(ink.top(), ink.bottom() + 1, design.height()));
}

// A control with a window of its own, drawn over the labels beside it.
bool DrawnOverLabels(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget);
}

// The controls beside a label that cover part of its caption's ink.
std::vector<std::string> CoveringControls(QLabel* label) {
    std::vector<std::string> covering;
    if (label->text().isEmpty() || !label->parentWidget()) return covering;
    const QRect ink = InkBounds(label->grab().toImage()).translated(label->pos());
    if (ink.isEmpty()) return covering;
    for (QObject* child : label->parentWidget()->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || sibling == label || !sibling->isVisible() || !DrawnOverLabels(sibling)) continue;
        if (sibling->geometry().intersects(ink)) covering.push_back(sibling->objectName().toStdString());
    }
    return covering;
}

// QLineEdit draws its text 2 pixels in from each side of its contents.
constexpr int kLineEditMargin = 2;

int LineEditRoom(const QLineEdit* edit) {
    const QMargins margins = edit->textMargins();
    return edit->contentsRect().width() - margins.left() - margins.right() - 2 * kLineEditMargin;
}

// Lists of the desktop's own names (fonts, folders, drives), whatever their
// length: no design can make room for every one.
bool HoldsSystemNames(const forms::Control& control) {
    const std::string where = control.form().Name() + "." + control.Name();
    return control.kind() == forms::ControlKind::DirListBox || control.kind() == forms::ControlKind::DriveListBox ||
           where == "frmFont.cmbFontName" || where == "frmFont.lstFontName" || where == "frmOptions.cmbFont";
}

// The texts of a control as its widget draws them, each with its room.
std::vector<Fit> FitsOf(const forms::Control& control, QWidget* widget) {
    std::vector<Fit> fits;
    QStyle* style = widget->style();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty()) return fits;
        fits.push_back({label->text(), DrawnExtent(label), label->size()});
    } else if (auto* box = qobject_cast<QAbstractButton*>(widget); box && !qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const bool radio = qobject_cast<QRadioButton*>(widget) != nullptr;
        const QRect room = style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                 &option, box);
        fits.push_back({box->text(), TextSize(box, box->text()), room.size()});
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        if (button->text().isEmpty()) return fits;
        QStyleOptionButton option;
        option.initFrom(button);
        QSizeF need = TextSize(button, button->text());
        if (!button->icon().isNull())
            need.setWidth(need.width() + button->iconSize().width() + 4);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        fits.push_back({button->text(), need, QSize(room.width() - margin, room.height())});
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        if (frame->title().isEmpty()) return fits;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.lineWidth = 1;
        const QRect room = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame)
                               .intersected(frame->rect());
        fits.push_back({frame->title(), TextSize(frame, frame->title()), room.size()});
    } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !HoldsSystemNames(control)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        // The style insets a drop-down list's text a pixel into its field.
        QSize room = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                         .adjusted(1, 0, -1, 0)
                         .size();
        if (QLineEdit* edit = combo->lineEdit()) room.setWidth(LineEditRoom(edit));
        for (int i = 0; i < combo->count(); ++i)
            fits.push_back({combo->itemText(i), TextSize(combo, combo->itemText(i)), room});
    } else if (auto* list = qobject_cast<QListWidget*>(widget); list && !HoldsSystemNames(control)) {
        // Item texts sit one focus-frame margin and a pixel in from each side.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const QSize room(list->viewport()->width() - 2 * margin, list->viewport()->height());
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->item(i)->text();
            fits.push_back({text, TextSize(list, text, 0), room});
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // The user's text scrolls; a line of it must show whole.
        fits.push_back({QStringLiteral("(a line)"), QSizeF(0, QFontMetricsF(edit->font()).height()),
                        QSize(LineEditRoom(edit), edit->contentsRect().height())});
    } else if (control.kind() == forms::ControlKind::Button3D) {
        const auto& button = static_cast<const forms::Button3D&>(control);
        if (!button.Picture().empty() || button.Caption().empty()) return fits;
        const int bevel = std::max(1, button.BevelWidth());
        const QString text = QString::fromStdString(forms::displayCaption(button.Caption()));
        fits.push_back({text, TextSize(widget, text, 0),
                        widget->rect().adjusted(bevel, bevel, -bevel, -bevel).size()});
    }
    return fits;
}

// Within its container's client area on the right and at the bottom. Designs
// start some captionless frames above the window's top edge, to hide the
// frame's top line, so the top and left edges are not held to it.
// A control wholly beyond the edge is one the design parks out of sight (the
// new-document dialog's folder picker while the window is narrow).
bool Inside(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr || !parent->rect().intersects(widget->geometry())) return true;
    return widget->geometry().right() <= parent->rect().right() &&
           widget->geometry().bottom() <= parent->rect().bottom();
}

// With QUILLET_SCREENSHOTS naming a folder, a picture of each window as it
// was checked goes there, for a person to look at: <form><state>.png.
void KeepPicture(const qtbackend::Backend& backend, const forms::Form& form, const std::string& state) {
    const QString folder = qEnvironmentVariable("QUILLET_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QString name = QString::fromStdString(form.Name() + state);
    name.remove(QLatin1Char('<')).replace(QLatin1Char('['), QLatin1Char('-')).remove(QLatin1Char(']'));
    const std::string path = QDir(folder).filePath(name + ".png").toStdString();
    EXPECT_TRUE(qtbackend::SaveScreenshot(backend, form, path)) << path;
}

// The About window's title, "Quillet for Windows" in 18 points, has a
// 25-pixel label: the stand-in face's Q has a longer tail than the face the
// window was drawn for, and the tail's last two pixels fall below the label.
bool KnownTail(const std::string& where, const Fit& fit) {
    return where.rfind("About", 0) == 0 && where.find(".Label3") != std::string::npos &&
           fit.need.width() <= fit.room.width() && fit.need.height() <= fit.room.height() + 2;
}

// One line per misfit: the form, the control, the text, what it needs and gets.
void Check(const qtbackend::Backend& backend, const forms::Form& form, const std::string& state,
           std::vector<std::string>& misfits) {
    // A window manager sizes a shown window when it gets round to it.
    if (qtbackend::FormWindow* window = backend.WindowOf(form)) {
        const QSize client(backend.ToPixels(form.ScaleWidth()), backend.ToPixels(form.ScaleHeight()));
        QElapsedTimer waited;
        waited.start();
        do QApplication::processEvents();
        while (window->Client()->size() != client && waited.elapsed() < 2000);
    }
    KeepPicture(backend, form, state);
    for (const forms::Control* control : form.controls()) {
        if (!control->effectivelyVisible()) continue;
        QWidget* widget = backend.WidgetOf(*control);
        if (widget == nullptr || !widget->isVisible()) continue;
        const std::string where = form.Name() + state + "." + control->Name() +
                                  (control->Index() >= 0 ? "(" + std::to_string(control->Index()) + ")" : "");
        if (!Inside(widget)) {
            misfits.push_back(where + " reaches out of its container: " + Size(QSizeF(widget->size())) + " at " +
                              std::to_string(widget->x()) + "," + std::to_string(widget->y()) + " in " +
                              Size(QSizeF(widget->parentWidget()->size())));
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            for (const std::string& cover : CoveringControls(label))
                misfits.push_back(where + " \"" + label->text().toStdString() + "\" lies partly under " + cover);
        }
        for (const Fit& fit : FitsOf(*control, widget))
            if (!fit.fits() && !KnownTail(where, fit))
                misfits.push_back(where + " \"" + fit.text.toStdString() + "\" needs " + Size(fit.need) + " in " +
                                  Size(fit.room));
    }
}

std::string Lines(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines) out << "\n  " << line;
    return out.str();
}

class QuilletWindowsTest : public ::testing::Test {
protected:
    qtbackend::DesktopServices services{{.title = "Quillet", .exeName = "QUILLET"}};
    forms::Application app{services.services()};
    qtbackend::Backend backend{app};
    quillet::Quillet ql{app};

    void SetUp() override { backend.pictures = qtbackend::CompiledPictures(backend); }

    void ShowAndCheck(const std::string& name, const std::string& state, std::vector<std::string>& misfits) {
        forms::Form* form = ql.window(name);
        ASSERT_NE(form, nullptr) << name;
        form->Show();
        Check(backend, *form, state, misfits);
    }
};

// The windows with one fixed layout; the generic tag dialog and the
// form-field dialog lay themselves out per element below.
const char* const kQuilletWindows[] = {
    "QL_Title", "main",     "About",       "frmFind",   "ImageSel", "URLLink",    "frmTable",
    "NewHTML",  "frmObject", "frmApplet",  "frmFrame",  "frmMulticol", "frmSpace", "frmOptions",
    "frmMacro", "frmForm",   "frmFont",    "frmMarquee", "frmArea",
};

const char* const kTagStarts[] = {
    "<BR", "<PRE", "<DT", "<DD", "<ADDRESS", "<BLOCKQUOTE", "<P",     "<DIV",  "<DL",  "<UL",  "<OL",
    "<LI", "<HR",  "<TD", "<TH", "<TR",      "<H",          "<BGSOUND", "<FRAME", "<PARAM", "<MAP", "<TEXTAREA",
};

const char* const kInputKinds[] = {"TEXT",     "PASSWORD", "CHECKBOX", "RADIO",  "SELECT", "OPTION", "RANGE",
                                   "SCRIBBLE", "FILE",     "HIDDEN",   "SUBMIT", "IMAGE",  "RESET"};

TEST_F(QuilletWindowsTest, EveryTextFitsItsControlWithTheEnhancedFieldsOffAndOn) {
    std::vector<std::string> misfits;
    // A page as users write them, mixed case and a head with style and script.
    ql.main->Document.Text(
        "<HTML>\r\n<HEAD>\r\n<TITLE>Opening hours</TITLE>\r\n<STYLE TYPE=\"text/css\">\r\n"
        "  BODY { background: white; font-family: serif }\r\n</STYLE>\r\n"
        "<script language=\"JavaScript\">\r\n  function greet() { alert(\"Welcome!\"); }\r\n</script>\r\n"
        "</HEAD>\r\n<body bgcolor=\"#FFFFFF\" onLoad=\"greet()\">\r\n<H1 ALIGN=CENTER>Opening hours</H1>\r\n"
        "<p>Monday to Friday, <B>9 to 5</B>; Saturday <i>by appointment</i>.</p>\r\n"
        "<A HREF=\"contact.html\">Contact us</A>\r\n</body>\r\n</HTML>\r\n");
    for (const std::int16_t enhanced : {0, 1}) {
        ql.Settings.NetscapeEnabled = enhanced;
        ql.Settings.IEEnabled = enhanced;
        const std::string state = enhanced ? "[enhanced]" : "";
        for (const char* name : kQuilletWindows) {
            ShowAndCheck(name, state, misfits);
            if (std::string(name) == "frmOptions") {
                // The directory picker widens the window and shows its lists.
                ql.frmOptions->btnDirBrowse.Click();
                Check(backend, *ql.frmOptions.loaded(), state + "[picker]", misfits);
            }
            if (std::string(name) != "main" && std::string(name) != "QL_Title") ql.window(name)->unload();
        }
        for (const char* start : kTagStarts) {
            ql.TagInsert->txtTagStart.Text(start);
            ShowAndCheck("TagInsert", state + start, misfits);
            ql.TagInsert->unload();
        }
        for (const char* kind : kInputKinds) {
            ql.frmInput->txtInputType.Text(kind);
            ShowAndCheck("frmInput", state + "[" + kind + "]", misfits);
            ql.frmInput->unload();
        }
    }
    EXPECT_TRUE(misfits.empty()) << Lines(misfits);
}

// A right-justified check box has its caption left of its box; the usual
// kind has it on the right.
TEST_F(QuilletWindowsTest, CheckBoxesPutTheirCaptionOnTheSideTheirDesignGives) {
    ql.frmFrame->Show();
    ql.frmOptions->Show();
    const struct {
        forms::CheckBox& box;
        bool captionLeft;
    } cases[] = {{ql.frmFrame->chkFrameBorder, true}, {ql.frmOptions->chkNetscape, false}};
    for (const auto& c : cases) {
        auto* box = qobject_cast<QCheckBox*>(backend.WidgetOf(c.box));
        ASSERT_NE(box, nullptr) << c.box.Name();
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        const QRect caption = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        EXPECT_EQ(caption.center().x() < indicator.center().x(), c.captionLeft) << c.box.Name();
    }
}

// A screen reader reads the link dialog's labels as they are shown, and names
// each field by the label whose access key leads to it.
TEST_F(QuilletWindowsTest, TheLinkDialogsLabelsReadAsShownAndNameTheirFields) {
    forms::Form& dialog = *ql.window("URLLink");
    dialog.Show();
    const struct {
        const char* label;
        const char* read;
        const char* field;
    } cases[] = {
        {"lblLinkDest", "Link Destination", "cmbLinkDest"},
        {"lblLinkText", "Link Text", "txtLinkText"},
        {"lblLinkTitle", "Link Title", "txtLinkTitle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(backend.WidgetOf(*dialog.control(c.label)));
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(backend.WidgetOf(*dialog.control(c.field)));
        ASSERT_NE(label, nullptr);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(label->text(QAccessible::Name), QString::fromUtf8(c.read));
        const auto labelledBy = field->relations(QAccessible::Label);
        ASSERT_EQ(labelledBy.size(), 1);
        EXPECT_EQ(labelledBy.front().first->object(), label->object());
    }
    QAccessibleInterface* title = QAccessible::queryAccessibleInterface(backend.WidgetOf(*dialog.control("txtLinkTitle")));
    EXPECT_EQ(title->text(QAccessible::Name), QStringLiteral("Link Title"));
}

TEST(SetupWindows, EveryTextFitsItsControl) {
    QTemporaryDir dist;
    ASSERT_TRUE(dist.isValid());
    for (const char* name : {"ORIWEN.EXE", "SETUP.INI"}) std::ofstream(dist.filePath(name).toStdString()) << "\r\n";
    qtbackend::DesktopServices services{{.title = "Setup", .exeName = "setup", .scaleMode = forms::ScaleMode::Pixels}};
    forms::Application app{services.services(), forms::ScaleMode::Pixels};
    qtbackend::Backend backend{app};
    backend.pictures = qtbackend::CompiledPictures(backend);
    setup::SetupProgram program(app, dist.filePath("setup").toStdString());
    std::vector<std::string> misfits;
    program.Start();
    Check(backend, *program.InstallForm.loaded(), "", misfits);
    setup::TDefaultDir chooser(program);
    chooser.Show();
    Check(backend, chooser, "", misfits);
    setup::TGetStringForm prompt(program);
    prompt.Caption("New folder");
    prompt.Show();
    Check(backend, prompt, "", misfits);
    EXPECT_TRUE(misfits.empty()) << Lines(misfits);
}

}  // namespace
