/*
 * Tests reading and writing of INI-style files byte for byte, through functions that take the
 * file's path on each call. The fixture gives each test a new temporary folder and the path of a
 * file in it that does not exist yet. A test puts raw bytes there, calls the profile functions,
 * then compares the returned text, the bytes left on disk or the folder's entries. Nothing else is
 * shared between tests, so they can run in any order; within a test the steps do build on the file
 * left by the previous one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/profile/profile.h"
#include "tests/child_process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace std::string_view_literals;

class ProfileFile : public ::testing::Test {
protected:
    // A fatal failure here skips the test body but not TearDown. The folder is assigned only once
    // it exists, so after such a failure TearDown works on an empty path and removes nothing.
    void SetUp() override {
        // mkdtemp needs the name to end in six X and overwrites them in place, so the pattern has
        // to be a writable string and is read again after the call.
        std::string pattern = (fs::temp_directory_path() / "profile-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = (folder / "Quillet.ini").string();
    }
    // Write permission is given back first, because entries cannot be removed from a folder that
    // lacks it. The error_code overloads keep a failed cleanup from throwing out of the fixture.
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }
    // Binary mode and a counted view put CR, LF and zero bytes on disk unchanged. The stream
    // closes on return, so the bytes are there before the next profile call opens the file.
    void Put(std::string_view bytes) const {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Gives the raw bytes, line ends included. A missing file and an empty one both come back as
    // "", so a test that must tell them apart asks fs::exists or FolderEntries.
    std::string Bytes() const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Directory iteration has no fixed order, so the result is compared only with lists of at most
    // one name. A temporary file left behind would show up as a second entry.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        return names;
    }
    // The marker default tells a missing key from one with an empty value. It has nine characters,
    // so a small size would cut the marker as well.
    std::string Read(std::string_view section, std::string_view key, std::size_t size = 256) const {
        return profile::GetPrivateProfileString(section, key, "<default>", size, file);
    }

    fs::path folder;
    std::string file;
};

// One text with the awkward forms together: CR LF and plain LF line ends, a lone CR inside a
// value, a key repeated in other case, a section repeated with blanks inside its brackets, and a
// last line without an end. Editing it affects both the string and the integer test.
constexpr std::string_view sample =
    "[Quillet]\r\n"
    "Netscape=1\r\n"
    "IE Explorer= 2 \r\n"
    "Browser=\"/usr/bin/web browser\"\r\n"
    "Empty=\r\n"
    "Bare\r\n"
    "  Spaced Key  =a=b\r\n"
    "dup=first\r\n"
    "DUP=second\r\n"
    ";Comment=x\r\n"
    "Letters=abc\r\n"
    "Big=99999999999\r\n"
    "Negative=-7x\r\n"
    "\r\n"
    "[Editor Window]\n"
    "Top=500\n"
    "Lone=a\rb\n"
    "[ quillet ]\r\n"
    "Late=1\r\n"
    "Last=no line end";

// A line is split at its first "=": "  Spaced Key  =a=b" gives the name "Spaced Key" and the value
// "a=b". Blanks are trimmed from the name but kept in the value, and quotes stay too. Names match
// without regard to case, and the first of two equal keys wins.
TEST_F(ProfileFile, ReadsValuesExactlyAsWritten) {
    Put(sample);
    const struct { std::string_view section, key, expected; } cases[] = {
        {"Quillet", "Netscape", "1"},
        {"QUILLET", "netscape", "1"},
        {" Quillet\t", "\tNetscape ", "1"},  // the blanks around a name are no part of it
        {"Quillet", "IE EXPLORER", " 2 "},
        {"Quillet", "Browser", "\"/usr/bin/web browser\""},
        {"Quillet", "Empty", ""},
        {"Quillet", "Bare", ""},
        {"Quillet", "Spaced Key", "a=b"},
        {"Quillet", "dup", "first"},
        {"Quillet", "Missing", "<default>"},
        {"Quillet", ";Comment", "<default>"},
        {"Quillet", "Late", "<default>"},  // only the first section of a name counts
        {"Editor Window", "Top", "500"},
        {"editor window", "Lone", "a\rb"},
        {"Macros", "Caption1", "<default>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.section, c.key), c.expected) << c.section << "/" << c.key;
}

// The size counts a closing zero byte, so at most size - 1 characters come back: 128 gives 127, 4
// turns "0123456789" into "012", and 1 gives nothing. Size 0 must also give "" and not wrap round
// to a huge length. The default is cut by the same rule as a stored value.
TEST_F(ProfileFile, ReadSizeCutsValueAndDefault) {
    Put("[Macros]\r\nCaption1=" + std::string(200, 'c') + "\r\n");
    EXPECT_EQ(Read("Macros", "Caption1", 128), std::string(127, 'c'));
    EXPECT_EQ(Read("Macros", "Caption1", 1), "");
    EXPECT_EQ(Read("Macros", "Caption1", 0), "");
    EXPECT_EQ(profile::GetPrivateProfileString("Macros", "Caption2", "0123456789", 4, file), "012");
    EXPECT_EQ(profile::GetPrivateProfileString("Macros", "Caption2", "0123456789", 0, file), "");
}

TEST_F(ProfileFile, MissingFileGivesDefaults) {
    EXPECT_EQ(Read("Quillet", "Browser"), "<default>");
    EXPECT_EQ(profile::GetPrivateProfileInt("Quillet", "DelConfirm", 1, file), 1);
    EXPECT_EQ(profile::GetPrivateProfileString("RootFiles", std::nullopt, "", 8192, file), "");
    // Reading must not create the file as a side effect.
    EXPECT_FALSE(fs::exists(file));
}

// The default 33 stands in for a missing key and for an empty value, but not for text without
// digits: "abc" gives 0. Leading blanks are skipped (" 2 " gives 2), reading stops at the first
// non-digit ("-7x" gives -7), and a number too large for int is held at INT_MAX.
TEST_F(ProfileFile, IntegerTakesLeadingDigits) {
    Put(sample);
    const struct { std::string_view key; int expected; } cases[] = {
        {"Netscape", 1},      {"IE Explorer", 2},  {"Empty", 33},     {"Bare", 33},
        {"Missing", 33},      {"Letters", 0},      {"Negative", -7},  {"Big", INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(profile::GetPrivateProfileInt("Quillet", c.key, 33, file), c.expected) << c.key;
}

// Only lines with "=" are keys of a listing; none is ever left out, whatever
// the buffer size asked for or the length of a name.
TEST_F(ProfileFile, KeyNamesListEveryKeyInFileOrder) {
    // Three lines here must stay out of the list although they are not blank: License.TXT has no
    // "=", ";note" is a comment and "=orphan" has an empty name.
    Put("[RootFiles]\r\nreadme.txt=\r\nLicense.TXT\r\n;note\r\nsub/data.bin=1\r\n  \r\n=orphan\r\n"
        "[HelpFiles]\r\nmain.hlp\r\nmain.cnt=\r\n");
    // The s suffix keeps the embedded zero bytes, which a plain C string would end at. Each name
    // carries its own zero and no extra one closes the list, so the length is 11 + 13 = 24.
    const std::string all = "readme.txt\0sub/data.bin\0"s;
    EXPECT_EQ(profile::GetPrivateProfileString("rootfiles", std::nullopt, "ignored", 8192, file), all);
    EXPECT_EQ(profile::SplitNameList(all), (std::vector<std::string>{"readme.txt", "sub/data.bin"}));
    // The sizes probe where a cut would fall: nothing, one byte, exactly the first name with its
    // zero (11), and the whole list with no byte to spare (24).
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{11}, all.size()})
        EXPECT_EQ(profile::GetPrivateProfileString("RootFiles", std::nullopt, "", size, file), all) << size;
    EXPECT_EQ(profile::GetPrivateProfileString("HelpFiles", std::nullopt, "", 8192, file), "main.cnt\0"s);
    EXPECT_EQ(profile::GetPrivateProfileString("Nowhere", std::nullopt, "", 8192, file), "");
    EXPECT_TRUE(profile::SplitNameList("").empty());

    // A name of 5 MiB, far beyond the 8192 asked for, shows that neither the line nor the listing
    // is capped, and that the short name after it still arrives.
    const std::string huge(5 * 1024 * 1024, 'k');
    Put("[RootFiles]\r\n" + huge + "=\r\nreadme.txt=\r\n");
    EXPECT_EQ(profile::SplitNameList(profile::GetPrivateProfileString("RootFiles", std::nullopt, "", 8192, file)),
              (std::vector<std::string>{huge, "readme.txt"}));
}

// A name holding a zero byte cannot stand in a list of names ended by zero
// bytes: it alone is left out, and the names after it are still listed.
TEST_F(ProfileFile, AKeyHoldingAZeroByteIsLeftOutOfTheListingAlone) {
    // The sv suffix is needed for the zero bytes to reach the file. The zero stands at the start
    // of one name and in the middle of another; the line "c\0" has no "=", so it is missing even
    // from KeyNames below.
    Put("[RootFiles]\r\n\0b.txt=\r\nreadme.txt=\r\na\0b=1\r\nc\0\r\nlast=\r\n[Other]\r\nx=\r\n"sv);
    EXPECT_EQ(profile::GetPrivateProfileString("RootFiles", std::nullopt, "", 8192, file), "readme.txt\0last\0"s);
    EXPECT_EQ(profile::SplitNameList(profile::GetPrivateProfileString("RootFiles", std::nullopt, "", 0, file)),
              (std::vector<std::string>{"readme.txt", "last"}));
    // The names whole, for a caller that has to tell the user about them.
    EXPECT_EQ(profile::KeyNames(" rootfiles ", file), (std::vector<std::string>{"\0b.txt"s, "readme.txt", "a\0b"s, "last"}));
    // Left out of the listing, the key can still be read by its full name, provided the view
    // carries the length past the zero byte.
    EXPECT_EQ(Read("RootFiles", "a\0b"sv), "1");
    EXPECT_TRUE(profile::KeyNames("Missing", file).empty());
    fs::remove(file);
    EXPECT_TRUE(profile::KeyNames("RootFiles", file).empty());
}

// One write with the file's bytes before and after it. A key without a value asks for the key's
// removal; neither key nor value asks for the removal of the whole section.
struct WriteCase {
    const char* what;
    std::optional<std::string> before;  // nothing: no file
    std::string section;
    std::optional<std::string> key, value;
    std::optional<std::string> after;   // nothing: still no file
};

TEST_F(ProfileFile, WritesPlaceKeysAndSections) {
    const WriteCase cases[] = {
        {"creates the file", std::nullopt, "Quillet", "DefaultDir", "/home/u",
         "[Quillet]\r\nDefaultDir=/home/u\r\n"},
        {"replaces in place, keeping the key's spelling", "[A]\r\nx=1\r\ny=2\r\n", "a", "X", "9",
         "[A]\r\nx=9\r\ny=2\r\n"},
        {"keeps blanks around the key name", "[A]\r\n  k  =old\r\n", "A", "k", "new", "[A]\r\n  k  =new\r\n"},
        {"gives a bare key its value", "[A]\r\nBare\r\n", "A", "bare", "v", "[A]\r\nBare=v\r\n"},
        {"writes an empty value", "[A]\r\nx=1\r\n", "A", "x", "", "[A]\r\nx=\r\n"},
        {"appends at the end of the section, before the blank line", "[A]\r\nx=1\r\n\r\n[B]\r\nz=3\r\n", "A",
         "y", "2", "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n"},
        {"appends to a section without keys", "[A]\r\n", "A", "x", "1", "[A]\r\nx=1\r\n"},
        {"appends a new section after a blank line", "[A]\r\nx=1\r\n", "B", "k", "v",
         "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
        {"adds no second blank line", "[A]\r\nx=1\r\n\r\n", "B", "k", "v", "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
        {"starts an empty file without a blank line", "", "A", "x", "1", "[A]\r\nx=1\r\n"},
        {"ends every line in CR LF", "[A]\nx=1\ny=2", "A", "x", "3", "[A]\r\nx=3\r\ny=2\r\n"},
        {"changes the first of two sections", "[A]\r\nk=1\r\n[a]\r\nk=2\r\n", "A", "K", "3",
         "[A]\r\nk=3\r\n[a]\r\nk=2\r\n"},
        {"keeps comments and other lines", "; top\r\n[A]\r\n;c\r\nx=1\r\n", "A", "x", "2",
         "; top\r\n[A]\r\n;c\r\nx=2\r\n"},
        {"stores blanks, quotes and signs as they are", "[A]\r\n", "A", "v", " \"a=b\" ; [c] ",
         "[A]\r\nv= \"a=b\" ; [c] \r\n"},
        {"removes a key", "[A]\r\nx=1\r\ny=2\r\n", "A", "X", std::nullopt, "[A]\r\ny=2\r\n"},
        {"removes nothing that is not there", "[A]\r\ny=2\r\n", "A", "x", std::nullopt, "[A]\r\ny=2\r\n"},
        {"removes a section", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n[C]\r\n", "b", std::nullopt, std::nullopt,
         "[A]\r\nx=1\r\n[C]\r\n"},
        {"creates no file to remove from", std::nullopt, "A", "x", std::nullopt, std::nullopt},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        if (c.before) Put(*c.before);
        // The views point into the case table, which outlives the call.
        const std::optional<std::string_view> key = c.key ? std::optional<std::string_view>(*c.key) : std::nullopt;
        const std::optional<std::string_view> value =
            c.value ? std::optional<std::string_view>(*c.value) : std::nullopt;
        // Removing something that is not there also counts as success, even when there is no file.
        EXPECT_TRUE(profile::WritePrivateProfileString(c.section, key, value, file));
        // Checks two things at once: the file exists just when it should, and no temporary file
        // stays beside it.
        EXPECT_EQ(FolderEntries(), c.after ? std::vector<std::string>{"Quillet.ini"} : std::vector<std::string>{});
        if (c.after) {
            EXPECT_EQ(Bytes(), *c.after);
        }
    }
}

// A name or value is refused when reading the file would give something else: a line break would
// split the line, an "=" would end the key early, a "]" would end the header early. A zero byte in
// a name is refused as well, though the reader accepts keys that hold one.
TEST_F(ProfileFile, RefusesTextsThatWouldNotReadBack) {
    const std::string before = "[A]\r\nx=1\r\n";
    // Blanks around a name are dropped before it is judged: " ;x" would be a
    // comment, "\t[x" a header and " " no name at all.
    const struct { std::string_view section, key, value; } cases[] = {
        {"A", "x", "two\r\nlines"}, {"A", "x", "lf\n"},  {"A", "x", "cr\r"},     {"A", "x=y", "1"},
        {"A", "[x", "1"},           {"A", ";x", "1"},    {"A", "", "1"},         {"A]", "x", "1"},
        {"", "x", "1"},             {"A\n", "x", "1"},   {"A", "x\r", "1"},      {"A", " ;x", "1"},
        {"A", "\t[x", "1"},         {"A", " ", "1"},     {"A", "\t \t", "1"},    {" \t", "x", "1"},
        {"A", " x =y", "1"},        {"[A]", "x", "1"},   {"A", "x\0"sv, "1"},    {"A", "\0x"sv, "1"},
        {"A\0B"sv, "x", "1"},       {"A", "\0"sv, "1"},  {"A\r", "x", "1"},
    };
    for (const auto& c : cases) {
        // Written anew for each case, so that one wrong write cannot spoil the cases after it.
        Put(before);
        EXPECT_FALSE(profile::WritePrivateProfileString(c.section, c.key, c.value, file))
            << c.section << "/" << c.key;
        EXPECT_EQ(Bytes(), before);
    }
    // With no file to begin with, a refusal must come before anything is created.
    fs::remove(file);
    EXPECT_FALSE(profile::WritePrivateProfileString("A", "x", "a\nb", file));
    EXPECT_FALSE(fs::exists(file));
}

// Each name is written as the reader will take it back, so a second write
// finds the line of the first one instead of adding another.
TEST_F(ProfileFile, NamesAreWrittenWithoutTheBlanksAroundThem) {
    const struct { std::string_view section, key; } cases[] = {
        {"A", " k"}, {"A ", "k"}, {"\tA", "k\t"}, {" A\t", " \t k  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + std::string(c.key));
        // The existing x=1 shows that the new key goes to the end of the section and that its
        // removal brings back the very same bytes.
        Put("[A]\r\nx=1\r\n");
        ASSERT_TRUE(profile::WritePrivateProfileString(c.section, c.key, "v", file));
        ASSERT_TRUE(profile::WritePrivateProfileString(c.section, c.key, "w", file));
        EXPECT_EQ(Bytes(), "[A]\r\nx=1\r\nk=w\r\n");
        EXPECT_EQ(Read(c.section, c.key), "w");
        EXPECT_EQ(Read("A", "k"), "w");
        ASSERT_TRUE(profile::WritePrivateProfileString(c.section, c.key, std::nullopt, file));
        EXPECT_EQ(Bytes(), "[A]\r\nx=1\r\n");
    }
    fs::remove(file);
    // Only the outer blanks go; the one inside "New Section" and "Key Name" is part of the name.
    ASSERT_TRUE(profile::WritePrivateProfileString(" New Section ", "\tKey Name ", "v", file));
    EXPECT_EQ(Bytes(), "[New Section]\r\nKey Name=v\r\n");
    ASSERT_TRUE(profile::WritePrivateProfileString("\tNew Section", std::nullopt, std::nullopt, file));
    EXPECT_EQ(Bytes(), "");
}

// What only looks like the file's syntax is no reason to refuse a name: a
// header's name runs to its first "]", a key's to its first "=".
TEST_F(ProfileFile, NamesThatLookLikeSyntaxButReadBackAreWritten) {
    const struct { std::string_view section, key, line; } cases[] = {
        {";A", "k", "[;A]"},   {"[A", "k", "[[A]"},  {"a=b", "k", "[a=b]"}, {"A[;", "k", "[A[;]"},
        {"A", "k]", "k]"},     {"A", "k;", "k;"},    {"A", "k[x]", "k[x]"}, {"A", "a b", "a b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + std::string(c.key));
        fs::remove(file);
        ASSERT_TRUE(profile::WritePrivateProfileString(c.section, c.key, "v", file));
        ASSERT_TRUE(profile::WritePrivateProfileString(c.section, c.key, "w", file));
        EXPECT_EQ(Read(c.section, c.key), "w");
        // A single entry after two writes proves that the second one found and replaced the first
        // one's line.
        EXPECT_EQ(profile::KeyNames(c.section, file), std::vector<std::string>{std::string(c.key)});
        EXPECT_NE(Bytes().find(std::string(c.line)), std::string::npos) << Bytes();
    }
}

// All values are written before any is read back, so a later write that damaged an earlier key
// would be noticed.
TEST_F(ProfileFile, RoundTripOfWhatTheProgramWrites) {
    const std::string longCaption(200, 'm');
    const struct { std::string_view key, value; } writes[] = {
        {"DefaultDir", "/home/user/My Pages"}, {"Netscape", "1"}, {"DelConfirm", "0"},
        {"Browser", "  /opt/web browser/run \"x\"  "}, {"Email", ""}, {"Caption1", longCaption},
    };
    for (const auto& w : writes) ASSERT_TRUE(profile::WritePrivateProfileString("Quillet", w.key, w.value, file));
    for (const auto& w : writes) EXPECT_EQ(profile::GetPrivateProfileString("Quillet", w.key, "d", 4096, file), w.value);
    EXPECT_EQ(profile::GetPrivateProfileString("Quillet", "Caption1", "", 128, file), std::string(127, 'm'));
    EXPECT_EQ(profile::GetPrivateProfileString("Quillet", std::nullopt, "", 4096, file),
              "DefaultDir\0Netscape\0DelConfirm\0Browser\0Email\0Caption1\0"s);
    // The new value takes the old one's line, so Netscape stays second in the listing. The default
    // of 5 makes sure that the 0 comes from the file.
    ASSERT_TRUE(profile::WritePrivateProfileString("Quillet", "Netscape", "0", file));
    EXPECT_EQ(profile::GetPrivateProfileInt("Quillet", "Netscape", 5, file), 0);
    EXPECT_EQ(profile::GetPrivateProfileString("Quillet", std::nullopt, "", 4096, file),
              "DefaultDir\0Netscape\0DelConfirm\0Browser\0Email\0Caption1\0"s);
}

// The new content arrives by renaming a temporary file over the old one, so the old file's mode
// has to be carried over to it.
TEST_F(ProfileFile, KeepsPermissionsAndFollowsSymbolicLinks) {
    Put("[A]\r\nx=1\r\n");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(profile::WritePrivateProfileString("A", "x", "2", file));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    const std::string link = (folder / "link.ini").string();
    // The target is relative and resolves within the test folder. A rename over the link itself
    // would turn it into a plain file and leave Quillet.ini at x=2.
    fs::create_symlink("Quillet.ini", link);
    ASSERT_TRUE(profile::WritePrivateProfileString("A", "x", "3", link));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Bytes(), "[A]\r\nx=3\r\n");
}

TEST_F(ProfileFile, FailedWriteLeavesTheFileAndNoLeftovers) {
    // A folder in the file's place: the rename over it fails after the
    // temporary file was written.
    fs::create_directory(file);
    EXPECT_FALSE(profile::WritePrivateProfileString("A", "x", "1", file));
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Quillet.ini"});
    // The folder has to go before Put can create a plain file under the same name.
    fs::remove(file);

    EXPECT_FALSE(profile::WritePrivateProfileString("A", "x", "1", (folder / "missing" / "Quillet.ini").string()));

    // A folder without write permission binds a user without root rights; as
    // root it is checked in a child process that has dropped them.
    Put("[A]\r\nx=1\r\n");
    // What was seen comes back as strings and is compared by the caller, since a failed
    // expectation inside a child process would not reach this test's result.
    const auto seen = test_support::AsUnprivilegedUser(folder.string(), [&]() -> test_support::Observations {
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
        const bool written = profile::WritePrivateProfileString("A", "x", "2", file);
        // The outcome is already stored, so giving the permission back does not affect it, and the
        // folder can be removed afterwards.
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
        test_support::Observations seen = {written ? "written" : "refused", Bytes()};
        for (const std::string& name : FolderEntries()) seen.push_back(name);
        return seen;
    });
    // Without a result there is nothing to compare, and this part of the test is passed over.
    if (seen) {
        EXPECT_EQ(*seen, (test_support::Observations{"refused", "[A]\r\nx=1\r\n", "Quillet.ini"}));
    }
}

}  // namespace
