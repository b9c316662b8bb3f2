/*
 * Reports the screen's size, resolution and fonts to the program and sets the cursor for the whole
 * application. pointer_ holds the value last asked for; overriding_ tells whether this object has
 * an entry on Qt's stack of override cursors. SetMousePointer keeps that to one entry at most,
 * which the destructor takes off.
 */
#include "platform/qt/screen.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <algorithm>

#include "platform/qt/fonts.h"
#include "platform/qt/units.h"

namespace qtbackend {

// A value without a case, such as 4, gives nothing, so SetMousePointer treats it like the default.
std::optional<Qt::CursorShape> CursorOf(int pointer) {
    switch (pointer) {
    case platform::vbArrow: return Qt::ArrowCursor;
    case platform::vbHourglass: return Qt::WaitCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    default: return std::nullopt;
    }
}

QStringList FontFamilies() {
    // Matches a bracketed suffix and the blanks before it: "Fixed [Misc]" becomes "Fixed".
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QStringList families;
    QSet<QString> seen;
    for (QString family : QFontDatabase::families()) {
        family.remove(foundry);
        // Families of several foundries become equal once the suffix is gone; the first spelling
        // met is kept.
        if (family.isEmpty() || seen.contains(family.toCaseFolded())) continue;
        seen.insert(family.toCaseFolded());
        families << family;
    }
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return families;
}

DesktopScreen::~DesktopScreen() {
    // The application object may be gone before this one, and then there is no cursor to restore.
    if (overriding_ && QGuiApplication::instance() != nullptr) QGuiApplication::restoreOverrideCursor();
}

int DesktopScreen::WidthTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // At 96 dpi a pixel is 15 twips, so a width of 1920 pixels gives 28800. Without a screen the
    // answer is 0.
    return screen ? PixelsToTwips(screen->geometry().width(), LogicalDpi()) : 0;
}

int DesktopScreen::HeightTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? PixelsToTwips(screen->geometry().height(), LogicalDpi()) : 0;
}

int DesktopScreen::LogicalDpi() { return ScreenLogicalDpi(); }

void DesktopScreen::SetMousePointer(int pointer) {
    // Stored even when no cursor matches, so GetMousePointer returns what was set.
    pointer_ = pointer;
    const std::optional<Qt::CursorShape> shape = CursorOf(pointer);
    if (!shape) {
        if (overriding_) QGuiApplication::restoreOverrideCursor();
        overriding_ = false;
        return;
    }
    // Qt stacks override cursors, so a second one replaces the first instead of being pushed. For
    // 11, 11, 0 the calls are set, change, restore, and nothing is left over.
    if (overriding_)
        QGuiApplication::changeOverrideCursor(QCursor(*shape));
    else
        QGuiApplication::setOverrideCursor(QCursor(*shape));
    overriding_ = true;
}

int DesktopScreen::GetMousePointer() { return pointer_; }

std::vector<std::string> DesktopScreen::Fonts() {
    std::vector<std::string> names;
    for (const QString& family : FontFamilies()) names.push_back(family.toStdString());
    return names;
}

platform::ShownFont DesktopScreen::FontShown(const std::string& name, double sizePoints) {
    // QFontInfo describes the font Qt matched, which can differ in family and size from the one
    // requested.
    const QFontInfo shown(DesktopFont({.name = name, .sizePoints = sizePoints}));
    return {shown.family().toStdString(), shown.pointSizeF()};
}

}  // namespace qtbackend
