// A random key written into a random profile file, read back and listed:
// nothing crashes; a write that is refused leaves the file as it was and has a
// reason (a name without a name's worth of text, or holding a character of
// the file's syntax or a line break); a write that is accepted reads back in
// any ASCII case, shows in the section's listing, leaves the section's other
// keys alone and, done again, changes nothing; and the key's removal takes
// exactly one line of it out of the listing.
//
// Input: three bytes of lengths (section, key, value), those three texts, then
// the file as it was before the write.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/profile.h"
#include "platform/runtime/text.h"

namespace {

namespace fs = std::filesystem;

void Check(bool condition) {
    if (!condition) std::abort();
}

// Every write ends in an fsync; a folder in memory keeps that cheap.
const std::string& ScratchFile() {
    static const std::string file = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        static std::string folder = (base / "quillet-profile-fuzz-XXXXXX").string();
        Check(::mkdtemp(folder.data()) != nullptr);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        });
        return folder + "/fuzz.ini";
    }();
    return file;
}

void Put(const std::string& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Check(out.good());
}

std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = runtime::AsciiUpper(c);
    return upper;
}

bool Holds(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

// Distinct from every value a write can store: it holds a line break.
constexpr std::string_view kMissing = "\n<missing>";

std::string Value(std::string_view section, std::string_view key, const std::string& file) {
    return profile::GetPrivateProfileString(section, key, kMissing, std::string::npos, file);
}

// The listing of `section`, which must be KeyNames less the names holding a
// zero byte, none of them empty.
std::vector<std::string> Listed(std::string_view section, const std::string& file) {
    const std::string list = profile::GetPrivateProfileString(section, std::nullopt, "", 0, file);
    Check(list.empty() || list.back() == '\0');
    const std::vector<std::string> listed = profile::SplitNameList(list);
    std::vector<std::string> expected = profile::KeyNames(section, file);
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [](const std::string& name) { return name.find('\0') != std::string::npos; }),
                   expected.end());
    Check(listed == expected);
    std::size_t length = 0;
    for (const std::string& name : listed) {
        Check(!name.empty());
        length += name.size() + 1;
    }
    Check(length == list.size());
    return listed;
}

std::size_t CountNoCase(const std::vector<std::string>& names, std::string_view name) {
    return static_cast<std::size_t>(std::count_if(names.begin(), names.end(), [name](const std::string& listed) {
        return runtime::EqualsNoCase(listed, name);
    }));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::size_t lengths[] = {data[0] % 24u, data[1] % 24u, data[2] % 32u};
    std::string_view rest(reinterpret_cast<const char*>(data + 3), size - 3);
    std::string_view texts[3];
    for (int i = 0; i < 3; ++i) {
        texts[i] = rest.substr(0, lengths[i]);
        rest.remove_prefix(texts[i].size());
    }
    const std::string_view section = texts[0], key = texts[1], value = texts[2];
    const std::string_view before = rest;
    const std::string& file = ScratchFile();
    Put(file, before);

    // What the section held before, name by name.
    std::vector<std::pair<std::string, std::string>> others;
    for (const std::string& name : profile::KeyNames(section, file))
        if (!runtime::EqualsNoCase(name, Trimmed(key))) others.emplace_back(name, Value(section, name, file));

    if (!profile::WritePrivateProfileString(section, key, value, file)) {
        Check(Bytes(file) == before);
        const std::string_view s = Trimmed(section), k = Trimmed(key);
        using namespace std::string_view_literals;
        Check(s.empty() || k.empty() || Holds(s, "]\r\n\0"sv) || Holds(k, "=;[\r\n\0"sv) || Holds(value, "\r\n"));
        return 0;
    }
    const std::string written = Bytes(file);
    Check(Value(section, key, file) == value);
    Check(Value(Upper(section), Upper(key), file) == value);
    Check(Value(Trimmed(section), Trimmed(key), file) == value);
    const std::vector<std::string> listed = Listed(section, file);
    const std::size_t copies = CountNoCase(listed, Trimmed(key));
    Check(copies >= 1);
    for (const auto& [name, old] : others) Check(Value(section, name, file) == old);

    Check(profile::WritePrivateProfileString(section, key, value, file));
    Check(Bytes(file) == written);

    Check(profile::WritePrivateProfileString(section, key, std::nullopt, file));
    Check(CountNoCase(Listed(section, file), Trimmed(key)) == copies - 1);
    for (const auto& [name, old] : others) Check(Value(section, name, file) == old);
    return 0;
}
