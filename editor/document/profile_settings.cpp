#include "editor/document/profile_settings.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "editor/window/main_window.h"
#include "platform/profile/profile.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace quillet {
namespace {

constexpr const char* kSettings = "Quillet";
constexpr const char* kPlacement = "Editor Window";
constexpr const char* kMacros = "Macros";
constexpr const char* kDefaultToolButtons = "010203000607080923222811002441403738";
constexpr const char* kUndefinedMacro = "undefined";

// Every value is read back whole: a read size smaller than what the program's
// own dialogs accept would cut a value short at the next start.
constexpr std::size_t kWholeValue = std::string::npos;

std::string Text(const std::string& file, const char* section, std::string_view key, std::string_view def) {
    return profile::GetPrivateProfileString(section, key, def, kWholeValue, file);
}

// A number that does not fit the 16-bit variable leaves it as it was.
void ReadNumber(const std::string& file, const char* section, const char* key, int def, std::int16_t& target) {
    runtime::StoreInt16(target, static_cast<long long>(profile::GetPrivateProfileInt(section, key, def, file)));
}

// A write that fails is not reported: the values stay in memory for the run.
void Write(const std::string& file, const char* section, std::string_view key, std::string_view value) {
    profile::WritePrivateProfileString(section, key, value, file);
}

// The profile for writing: its folder is made first when it is the per-user one.
std::string WritableProfile(Quillet& ql) {
    const std::string file = ProfileFile(ql);
    if (file.empty()) return file;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    return file;
}

std::optional<double> FontSizeOf(std::string_view text) {
    text = runtime::Trim(text);
    double size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(size) || size <= 0)
        return std::nullopt;
    return size;
}

// A whole size without decimals ("12"), any other with them ("9.75").
std::string FontSizeText(double size) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, size);
    return error == std::errc() ? std::string(buffer, end) : runtime::DecimalText(std::llround(size));
}

std::string Numbered(std::string_view key, int n) { return std::string(key) + runtime::DecimalText(n); }

}  // namespace

std::string ProfileFile(const std::string& programFolder, const platform::shell::Environment& environment) {
    if (!programFolder.empty() && ::access(programFolder.c_str(), W_OK) == 0) {
        return programFolder.back() == '/' ? programFolder + kProfileName : programFolder + "/" + kProfileName;
    }
    std::string config;
    if (environment.variable) {
        // The base-directory rules ignore a relative (or empty) value.
        const std::optional<std::string> value = environment.variable("XDG_CONFIG_HOME");
        if (value && !value->empty() && value->front() == '/') config = *value;
    }
    if (config.empty()) {
        const std::optional<std::string> home = platform::shell::HomeFolder(environment);
        if (!home || home->empty()) return {};
        config = *home + "/.config";
    }
    while (config.size() > 1 && config.back() == '/') config.pop_back();
    return config + "/Quillet/" + kProfileName;
}

std::string ProfileFile(Quillet& ql) {
    return ProfileFile(ql.app.App().Path(), platform::shell::SystemEnvironment());
}

void ReadSettings(Quillet& ql) {
    const std::string file = ProfileFile(ql);
    EditorSettings& settings = ql.Settings;
    forms::TextBox& document = ql.main->Document;
    ReadNumber(file, kSettings, "Netscape", 0, settings.NetscapeEnabled);
    ReadNumber(file, kSettings, "IE Explorer", 0, settings.IEEnabled);
    ReadNumber(file, kSettings, "DelConfirm", 1, settings.ConfirmDelete);
    ReadNumber(file, kSettings, "UnknownConfirm", 1, settings.ConfirmUnknown);
    settings.BrowserPath = Text(file, kSettings, "Browser", "");
    // A size that is no number leaves the box's size as designed.
    if (std::optional<double> size = FontSizeOf(Text(file, kSettings, "FontSize", "10"))) document.FontSize(*size);
    // An empty name is no font; the box keeps its own.
    if (std::string name = Text(file, kSettings, "FontName", "MS Sans Serif"); !name.empty())
        document.FontName(std::move(name));
    settings.SaveDir = Text(file, kSettings, "DefaultDir", "");
    ql.DialogDir = settings.SaveDir;
    settings.EmailAddress = Text(file, kSettings, "Email", "");
    settings.ToolCodes = Text(file, kSettings, "ToolButtons", kDefaultToolButtons);
}

void WriteSettings(Quillet& ql) {
    const std::string file = WritableProfile(ql);
    const EditorSettings& settings = ql.Settings;
    const forms::Font& font = ql.main->Document.Font();
    // The default folder is the one the Options dialog shows, not SaveDir.
    std::string defaultDir = settings.SaveDir;
    if (forms::Form* options = ql.loadedWindow("frmOptions")) {
        if (auto* field = dynamic_cast<forms::EditControl*>(options->control("txtDefaultPath")))
            defaultDir = field->Text();
    }
    Write(file, kSettings, "DefaultDir", defaultDir);
    Write(file, kSettings, "Netscape", runtime::DecimalText(settings.NetscapeEnabled));
    Write(file, kSettings, "DelConfirm", runtime::DecimalText(settings.ConfirmDelete));
    Write(file, kSettings, "UnknownConfirm", runtime::DecimalText(settings.ConfirmUnknown));
    Write(file, kSettings, "IE Explorer", runtime::DecimalText(settings.IEEnabled));
    Write(file, kSettings, "Browser", settings.BrowserPath);
    Write(file, kSettings, "FontSize", FontSizeText(font.size));
    Write(file, kSettings, "FontName", font.name);
    Write(file, kSettings, "Email", settings.EmailAddress);
    Write(file, kSettings, "ToolButtons", settings.ToolCodes);
}

void ReadWindowPlacement(Quillet& ql) {
    const std::string file = ProfileFile(ql);
    MainWindow& main = *ql.main;
    main.Top(profile::GetPrivateProfileInt(kPlacement, "Top", 1000, file));
    main.Left(profile::GetPrivateProfileInt(kPlacement, "Left", 1000, file));
    main.Height(profile::GetPrivateProfileInt(kPlacement, "Height", 5000, file));
    main.Width(profile::GetPrivateProfileInt(kPlacement, "Width", 7000, file));
    // A window never starts minimised; a value that is no window state leaves it normal.
    const int state = profile::GetPrivateProfileInt(kPlacement, "State", 0, file);
    main.WindowState(state == forms::vbMinimized ? forms::vbNormal : state);
}

void WriteWindowPlacement(Quillet& ql) {
    const std::string file = WritableProfile(ql);
    const MainWindow& main = *ql.main;
    // A maximised or minimised window's own geometry is not the one to come
    // back to: the normal geometry is written, and the state as it is.
    const forms::Form::Bounds normal = main.NormalBounds();
    Write(file, kPlacement, "State", runtime::DecimalText(main.WindowState()));
    Write(file, kPlacement, "Top", runtime::DecimalText(normal.top));
    Write(file, kPlacement, "Left", runtime::DecimalText(normal.left));
    Write(file, kPlacement, "Height", runtime::DecimalText(normal.height));
    Write(file, kPlacement, "Width", runtime::DecimalText(normal.width));
}

void ReadMacros(Quillet& ql) {
    const std::string file = ProfileFile(ql);
    MainWindow& main = *ql.main;
    for (int n = 1; n <= kMacroCount; ++n) {
        forms::Menu& item = main.mnuMacroUser(n - 1);
        std::string caption = Text(file, kMacros, Numbered("Caption", n), "");
        // An undefined macro keeps the item's enabling: disabled as designed.
        if (caption.empty()) {
            item.Caption(kUndefinedMacro);
        } else {
            item.Caption(std::move(caption));
            item.Enabled(true);
        }
    }
    for (int n = 1; n <= kMacroCount; ++n) ql.MacroStart[n - 1] = Text(file, kMacros, Numbered("Start", n), "");
    for (int n = 1; n <= kMacroCount; ++n) ql.MacroEnd[n - 1] = Text(file, kMacros, Numbered("End", n), "");
}

void WriteMacros(Quillet& ql) {
    const std::string file = WritableProfile(ql);
    MainWindow& main = *ql.main;
    for (int n = 1; n <= kMacroCount; ++n) {
        const std::string& caption = main.mnuMacroUser(n - 1).Caption();
        Write(file, kMacros, Numbered("Caption", n), caption == kUndefinedMacro ? std::string() : caption);
    }
    for (int n = 1; n <= kMacroCount; ++n) Write(file, kMacros, Numbered("Start", n), ql.MacroStart[n - 1]);
    for (int n = 1; n <= kMacroCount; ++n) Write(file, kMacros, Numbered("End", n), ql.MacroEnd[n - 1]);
}

}  // namespace quillet
