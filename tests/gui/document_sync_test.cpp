// The document box and its model hold the same bytes after every edit,
// whoever makes it: the model's own range replacements, the user's keys and
// mouse selections, and changes Scintilla makes by a route of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollBar>
#include <new>
#include <random>

#include "gui_environment.h"
#include "gui_forms.h"
#include "platform/qt/document_box.h"

namespace guitest {
namespace {

// Pieces with every kind of byte the document keeps: ASCII, CR LF, lone CR
// and LF, two-, three- and four-byte UTF-8, an invalid byte and NUL.
const std::string kPieces[] = {"a",  "<P>", "\r\n", "\r", "\n", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9D\x84\x9E",
                               "\xFF", std::string("\0", 1), "long piece of text ", ""};

struct TypedKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};
const TypedKey kKeys[] = {
    {Qt::Key_X, Qt::NoModifier, "x"},          {Qt::Key_Return, Qt::NoModifier, "\r"},
    {Qt::Key_Backspace, Qt::NoModifier, "\b"}, {Qt::Key_Delete, Qt::NoModifier, ""},
    {Qt::Key_Left, Qt::NoModifier, ""},        {Qt::Key_Right, Qt::ShiftModifier, ""},
    {Qt::Key_Home, Qt::NoModifier, ""},        {Qt::Key_End, Qt::ShiftModifier, ""},
    {Qt::Key_Tab, Qt::NoModifier, "\t"},       {Qt::Key_Eacute, Qt::NoModifier, "\xC3\xA9"},
    {Qt::Key_Up, Qt::NoModifier, ""},          {Qt::Key_Down, Qt::ShiftModifier, ""},
};

class DocumentSyncTest : public BackendTest {
protected:
    DocumentSyncTest() {
        main.Show();
        main.Document.SetFocus();
    }
    qtbackend::DocumentBox* Box() { return WidgetOf<qtbackend::DocumentBox>(main.Document); }

    ::testing::AssertionResult InSync() {
        QApplication::processEvents();
        const std::string& model = main.Document.Text();
        const std::string_view view = Box()->Bytes();
        if (model != view)
            return ::testing::AssertionFailure() << "model " << testing::PrintToString(model) << "\nview  "
                                                 << testing::PrintToString(std::string(view));
        const std::size_t start = std::min(Box()->Anchor(), Box()->Caret());
        const std::size_t length = std::max(Box()->Anchor(), Box()->Caret()) - start;
        if (static_cast<long>(start) != main.Document.SelStart() || static_cast<long>(length) != main.Document.SelLength())
            return ::testing::AssertionFailure() << "selection: model " << main.Document.SelStart() << "+"
                                                 << main.Document.SelLength() << ", view " << start << "+" << length;
        return ::testing::AssertionSuccess();
    }

    // Model edits, keys, mouse selections and Scintilla's own insertions at
    // random, the bytes and selection compared after each.
    void RandomEdits(std::mt19937& random, int steps, const std::vector<std::string>& pieces) {
        auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
        auto offset = [&] { return pick(main.Document.length() + 2); };  // one past the end is clamped
        for (int step = 0; step < steps; ++step) {
            std::string did;
            switch (pick(8)) {
            case 0: {
                const std::size_t start = offset(), length = pick(10) == 0 ? pick(20'000) : pick(8);
                const std::string& piece = pieces[pick(pieces.size())];
                main.Document.replaceRange(start, length, piece);
                did = "model replaceRange";
                break;
            }
            case 1:
                main.Document.select(static_cast<long>(offset()), static_cast<long>(pick(6)), pick(2) == 0);
                main.Document.SelText(pieces[pick(pieces.size())]);
                did = "model SelText";
                break;
            case 2:
                if (pick(10) == 0) {
                    main.Document.Text("<HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n");
                    did = "model Text";
                } else {
                    main.Document.select(static_cast<long>(offset()), static_cast<long>(pick(5)));
                    did = "model select";
                }
                break;
            case 3:
            case 4:
            case 5: {
                const TypedKey& key = kKeys[pick(std::size(kKeys))];
                Key(Box(), key.key, key.modifiers, QString::fromUtf8(key.text));
                did = std::string("key ") + std::to_string(key.key);
                break;
            }
            case 6: {
                // A mouse selection: press, drag, release over the text.
                QWidget* viewport = Box()->viewport();
                const QPointF from(pick(300), pick(200)), to(pick(300), pick(200));
                QMouseEvent press(QEvent::MouseButtonPress, from, viewport->mapToGlobal(from), Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier);
                QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QMouseEvent release(QEvent::MouseButtonRelease, to, viewport->mapToGlobal(to), Qt::LeftButton,
                                    Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(viewport, &press);
                QApplication::sendEvent(viewport, &move);
                QApplication::sendEvent(viewport, &release);
                did = "mouse selection";
                break;
            }
            case 7: {
                // Scintilla inserting by a route of its own (as an input method
                // might): the view takes it back and the model types it.
                const std::string text = pick(2) == 0 ? "ime" : "\xE6\xBC\xA2";
                const long at = static_cast<long>(std::min(Box()->Length(), offset()));
                Box()->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(at), text.c_str());
                did = "native insert";
                break;
            }
            }
            ASSERT_TRUE(InSync()) << "after step " << step << ": " << did;
            ASSERT_TRUE(ViewHoldsTheTextInPieces()) << "after step " << step << ": " << did;
        }
    }

    // The view's bytes are the text's with an LF at each soft break; no line
    // of the view is longer than SoftBreaks::kLongest, and no soft break
    // stands at an end of the text or beside a line end. Reading the text by
    // runs, forwards and backwards, gives it whole.
    ::testing::AssertionResult ViewHoldsTheTextInPieces() {
        using qtbackend::SoftBreaks;
        const SoftBreaks& breaks = Box()->softBreaks();
        const std::string text(main.Document.Text());
        std::string expected = text;
        for (std::size_t i = breaks.size(); i-- > 0;) expected.insert(breaks.positions()[i], "\n");
        const auto* raw = static_cast<const char*>(Box()->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
        const std::string view(raw, static_cast<std::size_t>(Box()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH)));
        if (view != expected) return ::testing::AssertionFailure() << "the view is not the text with its soft breaks";
        for (std::size_t at = 0, lineStart = 0; at <= view.size(); ++at) {
            if (at < view.size() && view[at] != '\n' && view[at] != '\r') continue;
            if (at - lineStart > SoftBreaks::kLongest)
                return ::testing::AssertionFailure() << "a view line of " << at - lineStart << " bytes at " << lineStart;
            lineStart = at + 1;
        }
        auto lineEnd = [&](std::size_t at) { return text[at] == '\r' || text[at] == '\n'; };
        for (std::size_t pos : breaks.positions())
            if (pos == 0 || pos >= text.size() || lineEnd(pos - 1) || lineEnd(pos))
                return ::testing::AssertionFailure() << "an idle soft break at " << pos;
        const forms::TextStore& store = main.Document.store();
        std::string forward, backward;
        for (std::size_t pos = 0; pos < store.size(); pos += store.runFrom(pos).size()) forward += store.runFrom(pos);
        for (std::size_t pos = store.size(); pos > 0; pos -= store.runBefore(pos).size())
            backward.insert(0, store.runBefore(pos));
        if (forward != text || backward != text) return ::testing::AssertionFailure() << "runs differ from the text";
        return ::testing::AssertionSuccess();
    }

    // A line of markup without a line end, too large for the background wrap.
    static std::string TenMegabyteLine() {
        std::string line;
        while (line.size() < 10'000'000) line += "<div class=\"a\"><span>text</span><a href=\"#x\">link</a></div>";
        return line;
    }

    // Until the box has handled what is pending and painted, twice over: the
    // first paint may wrap lines that the second shows.
    void Paint() {
        QApplication::processEvents();
        Box()->viewport()->repaint();
        QApplication::processEvents();
        Box()->viewport()->repaint();
    }

    // Whether the text's position `pos` stands on one of the lines the box shows.
    ::testing::AssertionResult OnScreen(std::size_t pos) {
        const auto view = static_cast<long>(Box()->softBreaks().ViewOf(pos));
        const long at = Box()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, view) /
                        Box()->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL);
        const long lines = Box()->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
        if (at >= 0 && at < lines) return ::testing::AssertionSuccess() << pos << " is " << at << " lines from the top";
        return ::testing::AssertionFailure() << pos << " is " << at << " lines from the top of " << lines;
    }

    TestMain main{app};
};

TEST_F(DocumentSyncTest, RandomModelAndUserEditsKeepTheBytesEqual) {
    std::mt19937 random(20240611);
    ASSERT_TRUE(InSync());
    RandomEdits(random, 600, std::vector<std::string>(std::begin(kPieces), std::end(kPieces)));
}

// A minified page: lines far longer than a screen, which the view holds in
// pieces, typed into, cut, joined and pasted into at random.
TEST_F(DocumentSyncTest, LongLinesKeepTheirBytesWhateverIsDoneToThem) {
    std::string tags;
    while (tags.size() < 30'000) tags += "<div class=\"a\"><span>t\xC3\xA9xt</span></div>";
    std::vector<std::string> pieces(std::begin(kPieces), std::end(kPieces));
    pieces.push_back(tags.substr(0, 9'000));
    pieces.push_back(std::string(12'000, 'w'));
    pieces.push_back("\r\n" + tags.substr(0, 20'000) + "\r\n");
    main.Document.Text("<HTML>\r\n<BODY>" + tags + "</BODY>\r\n" + tags + "\r" + tags);
    ASSERT_TRUE(InSync());
    ASSERT_TRUE(ViewHoldsTheTextInPieces());
    EXPECT_GT(Box()->softBreaks().size(), 15u);
    std::mt19937 random(20261226);
    RandomEdits(random, 400, pieces);
    // Keys at a soft break, on either side of it.
    main.Document.Text(tags);
    for (int key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_X}) {
        for (int i = 0; i < 3; ++i) {
            ASSERT_FALSE(Box()->softBreaks().empty());
            main.Document.SelStart(static_cast<long>(Box()->softBreaks().positions()[0]));
            Key(Box(), key, Qt::NoModifier, key == Qt::Key_X ? QStringLiteral("x") : QString());
            ASSERT_TRUE(InSync()) << key;
            ASSERT_TRUE(ViewHoldsTheTextInPieces()) << key;
        }
    }
    // Cut down to a short line, the text loses its soft breaks.
    main.Document.Text(tags);
    main.Document.select(100, static_cast<long>(tags.size()) - 200);
    main.Document.SelText("");
    EXPECT_TRUE(Box()->softBreaks().empty());
    EXPECT_TRUE(InSync());
}

TEST_F(DocumentSyncTest, NativeInsertAndDeleteAreTakenBackAndTheInsertIsTyped) {
    main.Document.Text("<B></B>");
    main.calls.log.clear();
    Box()->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 3UL, "hi");
    QApplication::processEvents();
    EXPECT_EQ(main.Document.Text(), "<B>hi</B>");
    EXPECT_EQ(main.calls.log, (std::vector<std::string>{"Document_KeyPress 104", "Document_KeyPress 105"}));
    Box()->SendScintilla(QsciScintillaBase::SCI_DELETERANGE, 0UL, 3L);
    QApplication::processEvents();
    EXPECT_EQ(main.Document.Text(), "<B>hi</B>");
    EXPECT_TRUE(InSync());
}

TEST_F(DocumentSyncTest, ABackwardMouseSelectionKeepsItsDirectionWhileTheModelFollows) {
    main.Document.Text("one two three four five six");
    QWidget* viewport = Box()->viewport();
    const int y = 8;
    auto at = [&](long position) {
        return QPointF(Box()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position), y);
    };
    auto send = [&](QEvent::Type type, QPointF point, Qt::MouseButtons held) {
        QMouseEvent event(type, point, viewport->mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, at(18), Qt::LeftButton);
    send(QEvent::MouseMove, at(12), Qt::LeftButton);
    send(QEvent::MouseMove, at(8), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at(8), Qt::NoButton);
    EXPECT_EQ(Box()->Anchor(), 18u);
    EXPECT_EQ(Box()->Caret(), 8u);
    EXPECT_EQ(main.Document.SelStart(), 8);
    EXPECT_EQ(main.Document.SelLength(), 10);
}

// The model's bytes are Scintilla's document: no second copy, and every way
// of reading them gives the same bytes wherever Scintilla's gap stands.
TEST_F(DocumentSyncTest, TheModelReadsTheViewsOwnBytes) {
    const std::string page = "<HTML>\r\n<HEAD><STYLE>P { color: red }</STYLE></HEAD>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n";
    main.Document.Text(page);
    EXPECT_EQ(main.Document.Text().data(), Box()->Bytes().data());
    // A key in the middle leaves Scintilla's gap after it.
    main.Document.SelStart(10);
    Key(Box(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    std::string expected = page;
    expected.insert(10, "x");
    const forms::TextStore& store = main.Document.store();
    std::string forward, backward;
    for (std::size_t pos = 0; pos < store.size(); pos += store.runFrom(pos).size()) forward += store.runFrom(pos);
    for (std::size_t pos = store.size(); pos > 0; pos -= store.runBefore(pos).size()) backward.insert(0, store.runBefore(pos));
    EXPECT_EQ(forward, expected);
    EXPECT_EQ(backward, expected);
    EXPECT_EQ(store.copy(8, 5), expected.substr(8, 5));
    EXPECT_EQ(store.find('\n', 9), expected.find('\n', 9));
    EXPECT_EQ(store.findBefore('\n', 60), expected.rfind('\n', 59));
    EXPECT_EQ(main.Document.SelText(), "");
    EXPECT_EQ(main.Document.Text(), expected);
    EXPECT_EQ(main.Document.Text().data(), Box()->Bytes().data());
}

// What Scintilla changed on its own is put back before the model reads the
// bytes, even when the model reads them before the event loop runs again.
TEST_F(DocumentSyncTest, TheModelNeverReadsANativeChange) {
    main.Document.Text("<B></B>");
    Box()->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 3UL, "hi");
    EXPECT_EQ(main.Document.length(), 7u);
    EXPECT_EQ(main.Document.Text(), "<B></B>");
    main.Document.SelStart(7);
    main.Document.SelText("!");
    QApplication::processEvents();
    EXPECT_EQ(main.Document.Text(), "<B>hi</B>!");
    EXPECT_TRUE(InSync());
}

// A load handed over piece by piece goes into Scintilla's document byte for
// byte, or not at all.
TEST_F(DocumentSyncTest, ALoadShowsTheNewTextWholeOrKeepsTheOld) {
    const std::vector<std::string> pieces = {"<P>caf\xC3", "\xA9\r", "\n\rone", std::string("\0two\xFF</P>", 10)};
    std::string joined;
    for (const std::string& piece : pieces) joined += piece;
    auto load = [&](bool whole) {
        std::size_t next = 0;
        return main.Document.loadByPieces(
            8,
            [&](std::string& piece) {
                if (next == pieces.size()) return false;
                piece = pieces[next++];
                return true;
            },
            [&] { return whole; });
    };
    std::string old;
    for (int line = 0; line < 400; ++line) old += "<P>line " + std::to_string(line) + "</P>\r\n";
    main.Document.Text(old);
    main.Document.select(static_cast<long>(old.size()) - 10, 4);
    ASSERT_TRUE(InSync());
    const long firstLine = Box()->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    ASSERT_GT(firstLine, 0);

    EXPECT_FALSE(load(false));
    EXPECT_EQ(main.Document.Text(), old);
    EXPECT_EQ(main.Document.SelStart(), static_cast<long>(old.size()) - 10);
    EXPECT_TRUE(InSync());

    main.Document.Locked(true);
    EXPECT_TRUE(load(true));
    EXPECT_TRUE(main.Document.Text() == joined);
    EXPECT_TRUE(InSync());
    EXPECT_EQ(Box()->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 0);
    EXPECT_EQ(Box()->SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE), QsciScintillaBase::SC_CP_UTF8);
    EXPECT_EQ(Box()->SendScintilla(QsciScintillaBase::SCI_GETEOLMODE), QsciScintillaBase::SC_EOL_CRLF);
    EXPECT_NE(Box()->SendScintilla(QsciScintillaBase::SCI_GETREADONLY), 0);
    main.Document.Locked(false);

    // The new document takes edits as the old one did.
    main.Document.SelStart(5);
    Key(Box(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    joined.insert(5, "x");
    EXPECT_TRUE(main.Document.Text() == joined);
    EXPECT_TRUE(InSync());
}

// A source that throws half-way (memory that ran out) leaves the box as it
// was and as it works: the old text with its soft breaks, the selection, the
// lock, the wrapping and the notifications that catch Scintilla's own changes.
TEST_F(DocumentSyncTest, ALoadWhoseSourceThrowsLeavesTheBoxAsItWas) {
    std::string old;
    for (int line = 0; line < 400; ++line) old += "<P>line " + std::to_string(line) + "</P>\r\n";
    old += std::string(20000, 'x') + "\r\n";
    main.Document.Text(old);
    main.Document.select(7, 4);
    main.Document.Locked(true);
    ASSERT_TRUE(InSync());
    const long mask = Box()->SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK);
    const long wrap = Box()->SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE);
    ASSERT_NE(wrap, QsciScintillaBase::SC_WRAP_NONE);
    int given = 0;
    EXPECT_THROW(main.Document.loadByPieces(
                     1 << 20,
                     [&](std::string& piece) {
                         if (given++ == 2) throw std::bad_alloc();
                         piece = std::string(70000, 'n') + "\n";
                         return true;
                     },
                     [] { return true; }),
                 std::bad_alloc);

    EXPECT_TRUE(main.Document.Text() == old);
    EXPECT_EQ(main.Document.SelStart(), 7);
    EXPECT_EQ(main.Document.SelLength(), 4);
    EXPECT_TRUE(InSync());
    EXPECT_EQ(Box()->SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK), mask);
    EXPECT_EQ(Box()->SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE), wrap);
    EXPECT_NE(Box()->SendScintilla(QsciScintillaBase::SCI_GETREADONLY), 0);
    main.Document.Locked(false);

    Box()->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, "native");
    EXPECT_TRUE(main.Document.Text() == old);
    main.Document.SelStart(3);
    Key(Box(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    old.insert(3, "x");
    EXPECT_TRUE(main.Document.Text() == old);
    EXPECT_TRUE(InSync());
}

TEST_F(DocumentSyncTest, TheModelKeepsItsTextWhenTheViewGoes) {
    const std::string page = std::string("<P>caf\xC3\xA9\r\n\rone\0two\xFF</P>\r\n", 25);
    main.Document.Text(page);
    main.Document.SelStart(4);
    Key(Box(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    ASSERT_TRUE(main.unload());
    std::string expected = page;
    expected.insert(4, "x");
    EXPECT_EQ(main.Document.Text(), expected);
    main.Document.SelStart(0);
    main.Document.SelText("<!-- -->");
    EXPECT_EQ(main.Document.Text(), "<!-- -->" + expected);
}

// Scintilla wraps the lines it shows; the rest of a large document waits
// until it is shown instead of being wrapped in the background.
TEST_F(DocumentSyncTest, OnlyASmallDocumentIsWrappedInTheBackground) {
    const std::string line = "<P>Some HTML text of a long document, long enough to wrap in a narrow box.</P>\r\n";
    // The screen lines a document line takes as far as Scintilla has wrapped it.
    auto height = [&](unsigned long docLine) {
        return Box()->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, docLine + 1) -
               Box()->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, docLine);
    };
    auto idle = [] {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 300) QApplication::processEvents();
    };
    Box()->resize(200, 200);
    std::string small;
    for (int i = 0; i < 100; ++i) small += line;
    main.Document.Text(small);
    idle();
    EXPECT_GT(height(98), 1);

    std::string large;
    for (int i = 0; i < 50'000; ++i) large += line;
    main.Document.Text(large);
    Box()->viewport()->repaint();
    idle();
    EXPECT_GT(height(0), 1);
    EXPECT_EQ(height(3'000), 1);
    // Shown, the last lines are wrapped too.
    main.Document.SelStart(static_cast<long>(large.size()));
    Box()->viewport()->repaint();
    EXPECT_GT(height(49'998), 1);
}

// With QScintilla's default notification mask every insertion is counted in
// characters from the start of the text (78 ms a keystroke at 10 MB); the box
// asks for the BEFORE notifications alone, and keeps to them after typing.
TEST_F(DocumentSyncTest, TypingAsksScintillaForTheBeforeNotificationsAlone) {
    std::string text;
    const std::string line = "<P>Some HTML text of a long document, line by line.</P>\r\n";
    while (text.size() < 1'000'000) text += line;
    main.Document.Text(text);
    main.Document.SelStart(static_cast<long>(text.size()));
    for (int i = 0; i < 20; ++i) Key(Box(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_EQ(Box()->SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK),
              QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE);
    EXPECT_EQ(main.Document.length(), text.size() + 20);
    EXPECT_EQ(Box()->Length(), text.size() + 20);
}

// The caret is brought into view before the window paints, once however many
// keys came before.
TEST_F(DocumentSyncTest, TheCaretIsInViewWhenTheWindowPaints) {
    Box()->resize(300, 200);
    std::string text;
    for (int i = 0; i < 2'000; ++i) text += "<P>line " + std::to_string(i) + "</P>\r\n";
    main.Document.Text(text);
    QApplication::processEvents();
    auto firstShown = [&] { return Box()->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE); };
    EXPECT_EQ(firstShown(), 0);
    main.Document.SelStart(static_cast<long>(text.size()) - 30);
    QApplication::processEvents();
    const long caretLine = Box()->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, text.size() - 30);
    EXPECT_LE(firstShown(), caretLine);
    EXPECT_GT(firstShown() + Box()->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN), caretLine);
    main.Document.SelStart(5);
    QApplication::processEvents();
    EXPECT_EQ(firstShown(), 0);
}


// A large document is wrapped only where it is shown, and a line that has not
// been shown counts as one screen line until it is: wherever the caret goes,
// it is on the screen once the box has painted, and the scroll bar's ends are
// the text's ends.
TEST_F(DocumentSyncTest, TheCaretIsOnTheScreenInALargeDocumentWhereverItGoes) {
    Box()->resize(400, 300);
    const std::string line = TenMegabyteLine();
    main.Document.Text(line);
    Paint();
    for (std::size_t to : {line.size(), line.size() / 2, std::size_t{200'000}, line.size() - 5'000, std::size_t{3}}) {
        main.Document.SelStart(static_cast<long>(to));
        Paint();
        EXPECT_TRUE(OnScreen(to)) << "caret at " << to;
    }
    // The scroll bar at its bottom shows the end of the text.
    main.Document.Text(line.substr(1));
    main.Document.SelStart(3);
    Paint();
    QScrollBar* bar = Box()->verticalScrollBar();
    bar->setValue(bar->maximum());
    Paint();
    EXPECT_TRUE(OnScreen(line.size() - 1));
    EXPECT_EQ(bar->value(), bar->maximum());
}

// A key that acts at the caret shows it, also where the caret cannot move
// (at an end of the text) after the scroll bar took the view to the other
// end; a key that does nothing there leaves the view where the user put it.
TEST_F(DocumentSyncTest, ACaretKeyShowsTheCaretWhereItStays) {
    Box()->resize(400, 300);
    const std::string line = TenMegabyteLine();
    main.Document.Text(line);
    Paint();
    QScrollBar* bar = Box()->verticalScrollBar();
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        bool atEnd, shows;
    };
    const Case cases[] = {
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, "", true, true},
        {"End", Qt::Key_End, Qt::NoModifier, "", true, true},
        {"Right", Qt::Key_Right, Qt::NoModifier, "", true, true},
        {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, "", true, true},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, "", true, true},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, "", false, true},
        {"PageUp", Qt::Key_PageUp, Qt::NoModifier, "", false, true},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", false, true},
        {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, "", true, false},
        {"F2", Qt::Key_F2, Qt::NoModifier, "", false, false},
    };
    for (const Case& c : cases) {
        const std::size_t caret = c.atEnd ? line.size() : 0;
        main.Document.SelStart(static_cast<long>(line.size() / 2));
        main.Document.SelStart(static_cast<long>(caret));
        Paint();
        ASSERT_TRUE(OnScreen(caret)) << c.what;
        bar->setValue(c.atEnd ? 0 : bar->maximum());
        Paint();
        ASSERT_FALSE(OnScreen(caret)) << c.what;
        Key(Box(), c.key, c.modifiers, QString::fromLatin1(c.text));
        Paint();
        EXPECT_EQ(main.Document.SelStart(), static_cast<long>(caret)) << c.what;
        EXPECT_EQ(main.Document.Text().size(), line.size()) << c.what;
        if (c.shows)
            EXPECT_TRUE(OnScreen(caret)) << c.what;
        else
            EXPECT_FALSE(OnScreen(caret)) << c.what;
    }
}


// A double click selects the whole word, also where the view cut it into
// pieces, and dragging on from it keeps the word whole.
TEST_F(DocumentSyncTest, ADoubleClickSelectsAWordTheViewCut) {
    Box()->resize(400, 300);
    const std::string word(20'000, 'a');
    struct Case {
        const char* what;
        std::string text;
        std::size_t wordStart, wordLength;
    };
    const Case cases[] = {
        {"letters", "<P>x " + word + " y</P>", 5, word.size()},
        {"letters and UTF-8", "<P>x " + word.substr(0, 4'094) + "\xC3\xA9\xC3\xA9" + word + " y</P>", 5, 4'098 + word.size()},
    };
    QWidget* viewport = Box()->viewport();
    for (const Case& c : cases) {
        main.Document.Text(c.text);
        ASSERT_FALSE(Box()->softBreaks().empty()) << c.what;
        const std::size_t cut = Box()->softBreaks().positions()[0];
        ASSERT_GT(cut, c.wordStart) << c.what;
        // A click on either side of the cut, on the screen.
        for (std::size_t at : {cut - 3, cut + 3}) {
            main.Document.SelStart(static_cast<long>(at));
            QApplication::processEvents();
            Box()->viewport()->repaint();
            const auto view = static_cast<long>(Box()->softBreaks().ViewOf(at));
            const QPointF point(Box()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, view) + 1,
                                Box()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, view) + 2);
            auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
                QMouseEvent event(type, point, viewport->mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
                QApplication::sendEvent(viewport, &event);
            };
            send(QEvent::MouseButtonPress, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
            send(QEvent::MouseButtonDblClick, Qt::LeftButton);
            EXPECT_EQ(main.Document.SelStart(), static_cast<long>(c.wordStart)) << c.what << " at " << at;
            EXPECT_EQ(main.Document.SelLength(), static_cast<long>(c.wordLength)) << c.what << " at " << at;
            send(QEvent::MouseMove, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
            EXPECT_EQ(main.Document.SelLength(), static_cast<long>(c.wordLength)) << c.what << " at " << at << " after a move";
            EXPECT_TRUE(InSync());
        }
    }
}


// The box's own bytes inserted back into it: a piece of the joined text (which
// the change frees) or of Scintilla's document (which the change moves), from
// either end or the middle, into a line the view holds in pieces.
TEST_F(DocumentSyncTest, ThePiecesOfItsOwnTextGoBackInAsTheyWere) {
    std::string line;
    while (line.size() < 400'000) line += "<div class=\"a\"><span>t\xC3\xA9xt " + std::to_string(line.size()) + "</span></div>";
    const std::size_t size = line.size();
    struct Case {
        const char* what;
        std::size_t from, length, at, removed;
    };
    const Case cases[] = {
        {"the start, at the end", 0, 5'000, size, 0},
        {"the middle, before it", size / 2, 30'000, 1'000, 10},
        {"the middle, over itself", size / 2, 30'000, size / 2 + 100, 50'000},
        {"the end, at the start", size - 9'000, 9'000, 0, 0},
    };
    for (const Case& c : cases) {
        for (bool joined : {true, false}) {
            main.Document.Text(line);
            ASSERT_FALSE(Box()->softBreaks().empty());
            // The joined copy of the text, or the run at `from` in Scintilla's
            // document, which ends at the next soft break.
            const std::string_view piece = joined ? std::string_view(main.Document.Text()).substr(c.from, c.length)
                                                  : main.Document.store().runFrom(c.from).substr(0, c.length);
            ASSERT_EQ(piece, line.substr(c.from, piece.size()));
            std::string expected = line;
            expected.replace(c.at, c.removed, piece);
            main.Document.replaceRange(c.at, c.removed, piece);
            EXPECT_TRUE(main.Document.Text() == expected) << c.what << (joined ? ", from the joined text" : "");
            EXPECT_TRUE(InSync()) << c.what;
        }
    }
    // The whole text put in place of itself, or by one of its pieces.
    main.Document.Text(line);
    main.Document.Text(main.Document.Text().substr(100'000, 200'000));
    EXPECT_TRUE(main.Document.Text() == line.substr(100'000, 200'000));
    EXPECT_TRUE(InSync());
}

}  // namespace
}  // namespace guitest
