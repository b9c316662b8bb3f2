// How the caption faces of the tool buttons are drawn on the desktop.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "gui_environment.h"
#include "platform/qt/fonts.h"

namespace {

// The Copyright and Registered tools hold the Symbol codes 211 and 210. Their
// captions arrive as the Unicode signs; a symbol-encoded face standing in for
// "Symbol" would draw those code points as its own glyphs (a heart, an arrow).
TEST(ToolFaces, SymbolCaptionsShowTheCopyrightAndRegisteredSigns) {
    EXPECT_EQ(qtbackend::SymbolCaption("\xD3"), QString(QChar(0x00A9)));
    EXPECT_EQ(qtbackend::SymbolCaption("\xD2"), QString(QChar(0x00AE)));

    const QFont font = qtbackend::DesktopFont({.name = "Symbol", .sizePoints = 14.25});
    const QString drawnWith = QFontInfo(font).family();
    EXPECT_FALSE(QFontDatabase::writingSystems(drawnWith).contains(QFontDatabase::Symbol)) << drawnWith.toStdString();
    const QFontMetrics metrics(font);
    EXPECT_TRUE(metrics.inFontUcs4(0x00A9));
    EXPECT_TRUE(metrics.inFontUcs4(0x00AE));
}

}  // namespace
