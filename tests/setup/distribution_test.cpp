// The distribution folder: names, lookups and the "SETUP.INI" listing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "scratch.h"
#include "setup/distribution.h"

namespace {

using namespace setup;
using namespace setup_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace std::string_literals;
using namespace std::string_view_literals;

// Checks path splitting, the screening of listed names, file lookup and the reading of a listing,
// all through string results. The first two tests need no files. The others each build a
// ScratchFolder, whose path ends in "/", so dist / "name" is exactly the string a successful
// lookup should return.
TEST(Distribution, FolderPartKeepsItsSlash) {
    EXPECT_EQ(FolderPart("/opt/dist/setup"), "/opt/dist/");
    EXPECT_EQ(FolderPart("/setup"), "/");
    EXPECT_EQ(FolderPart("setup"), "");
    EXPECT_EQ(WithClosingSlash("/home/ann"), "/home/ann/");
    EXPECT_EQ(WithClosingSlash("/home/ann/"), "/home/ann/");
    EXPECT_EQ(WithClosingSlash("/"), "/");
}

TEST(Distribution, ListedNamesThatStayInsideTheirFolders) {
    struct Case {
        std::string_view name;
        bool safe;
    };
    // Judged part by part, with both slashes as separators: "..hidden" passes but ".." fails, and
    // "docs\\" fails on its empty last part. "x:y" fails as one letter before a colon reads as a
    // drive, while "notes:v2.txt" passes. The sv suffix keeps the zero bytes; a plain literal
    // would end at the first one and test "readme" instead.
    const Case cases[] = {
        {"readme.txt", true},        {"Docs\\Guide.txt", true},  {"docs/guide.txt", true},
        {"a.b.c", true},             {"..hidden", true},         {"notes:v2.txt", true},
        {"/etc/passwd", false},      {"\\etc\\passwd", false},   {"C:\\AUTOEXEC.BAT", false},
        {"c:readme.txt", false},      {"x:y", false},     {"..\\outside.txt", false}, {"docs/../../x", false},
        {"./readme.txt", false},     {"docs\\\\guide.txt", false}, {"docs\\", false},
        {"", false},                 {"..", false},              {".", false},
        {"readme\0.txt"sv, false},   {"\0readme.txt"sv, false},  {"docs\0/guide.txt"sv, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSafeListedName(c.name), c.safe) << c.name;
    EXPECT_EQ(ListedPath("Docs\\Sub\\Guide.txt"), "Docs/Sub/Guide.txt");
}

TEST(Distribution, LookupTriesTheExactNameFirstThenIgnoresAsciiCase) {
    ScratchFolder dist;
    WriteFile(dist / "oriwen.exe", "lower");
    WriteFile(dist / "Setup.Ini", "ini");
    WriteFile(dist / "README.TXT", "upper");
    WriteFile(dist / "readme.txt", "lower");
    WriteFile(dist / "Docs/Guide.TXT", "guide");
    WriteFile(dist / "Äpfel.txt", "apples");
    // Differs from the later lookup of "oriwen.exe.d" only in case, so the lookup must check that
    // a match is a file.
    std::filesystem::create_directory(dist / "ORIWEN.EXE.d");

    EXPECT_EQ(FindDistributionFile(dist.Path(), "ORIWEN.EXE"), dist / "oriwen.exe");
    EXPECT_EQ(FindDistributionFile(dist.Path(), "SETUP.INI"), dist / "Setup.Ini");
    EXPECT_EQ(FindDistributionFile(dist.Path(), "readme.txt"), dist / "readme.txt");
    // Two files match once case is ignored. The expected one comes first in byte order ("R" before
    // "r"), so the answer must not hang on the order the folder is read in.
    EXPECT_EQ(FindDistributionFile(dist.Path(), "ReadMe.txt"), dist / "README.TXT");
    // Folder parts fold too, and the result carries the spelling on disk, not the one asked for.
    EXPECT_EQ(FindDistributionFile(dist.Path(), "DOCS/guide.txt"), dist / "Docs/Guide.TXT");
    // Only A-Z fold: "ä" is not "Ä".
    EXPECT_EQ(FindDistributionFile(dist.Path(), "äpfel.txt"), std::nullopt);
    EXPECT_EQ(FindDistributionFile(dist.Path(), "missing.txt"), std::nullopt);
    // A folder is no file.
    EXPECT_EQ(FindDistributionFile(dist.Path(), "oriwen.exe.d"), std::nullopt);
    EXPECT_EQ(FindDistributionFile(dist.Path(), "Docs"), std::nullopt);
}

TEST(Distribution, ListingGivesKeyNamesInFileOrderIgnoringValues) {
    ScratchFolder dist;
    // A line without "=" is no key of the listing.
    WriteFile(dist / "SETUP.INI",
              "[RootFiles]\r\nreadme.txt=\r\nLicense.TXT=1\r\nNotes.txt\r\nDocs\\Guide.txt=\r\n"
              "[HelpFiles]\r\noriwen.hlp=\r\n\0b.hlp=\r\nlast.hlp=\r\n"s);
    EXPECT_THAT(ListedNames(dist / "SETUP.INI", "RootFiles"), ElementsAre("readme.txt", "License.TXT", "Docs\\Guide.txt"));
    // A name holding a zero byte is listed in its place, to be warned about.
    EXPECT_THAT(ListedNames(dist / "SETUP.INI", "HelpFiles"), ElementsAre("oriwen.hlp", "\0b.hlp"s, "last.hlp"));
    EXPECT_THAT(ListedNames(dist / "SETUP.INI", "Other"), IsEmpty());
    // A missing file gives an empty list, just as a missing section does, not an error.
    EXPECT_THAT(ListedNames(dist / "MISSING.INI", "RootFiles"), IsEmpty());
}

TEST(Distribution, ALongSectionIsListedWhole) {
    ScratchFolder dist;
    // 200 names of 100 bytes: well past any fixed listing buffer.
    std::string ini = "[RootFiles]\r\n";
    std::vector<std::string> names;
    for (int i = 0; i < 200; ++i) {
        std::string name = "file" + std::to_string(100 + i);
        // "file100" has 7 characters and gets 93 more; starting at 100 keeps three digits
        // throughout.
        name += std::string(100 - name.size(), 'x');
        names.push_back(name);
        ini += name + "=\r\n";
    }
    // A list cut off early would lose this last name.
    names.push_back("short");
    ini += "short=\r\n";
    WriteFile(dist / "SETUP.INI", ini);
    EXPECT_EQ(ListedNames(dist / "SETUP.INI", "RootFiles"), names);
}

}  // namespace
