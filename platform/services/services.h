// The services a forms program reaches outside its own windows.
//
// Each service is an interface with two implementations: the headless one in
// services/headless (records every call, answers from a script the test sets up)
// and the desktop one in platform/qt. Programs receive them bundled in `Services`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// ---- message boxes -------------------------------------------------------
// Answers as the original run time numbers them.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Styles: the button set in the low nibble, the icon in the next.
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // CR LF (or LF) in `text` is a line break. Returns one of MsgBoxResult.
    virtual int MsgBox(std::string_view text, int style, std::string_view title) = 0;
};

// ---- common dialogs ------------------------------------------------------
enum CommonDialogFlags : int {
    cdlOFNOverwritePrompt = 2,
    cdlOFNHideReadOnly = 4,
    cdlOFNPathMustExist = 2048,
};

struct FileDialogRequest {
    bool save = false;          // Action 2 (save) rather than 1 (open)
    std::string title;          // DialogTitle; empty: the dialog's own default
    std::string filter;         // "Description|*.a;*.b|Other|*.c"
    int filterIndex = 1;
    std::string initDir;
    std::string fileName;       // proposed name (in)
    int flags = 0;
};

class CommonDialogService {
public:
    virtual ~CommonDialogService() = default;
    // The chosen full path, or nothing when the user cancelled.
    virtual std::optional<std::string> ShowFile(const FileDialogRequest& request) = 0;
    // Colours are colour references: red in the low byte. Nothing when cancelled.
    virtual std::optional<std::uint32_t> ShowColor(std::uint32_t initial, int flags) = 0;
};

// ---- clipboard -----------------------------------------------------------
// The system clipboard (CLIPBOARD selection). It holds Unicode text, which
// every program reads, and beside it the document's own bytes under a type of
// this program's, which only this program reads. The forms layer's Clipboard
// object makes both from the document's text and chooses between them on the
// way in (the rule in platform/services/clipboard.h, shared by both
// backends); implementations store and return what they are given.
class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    // The text, as UTF-8; empty when the clipboard holds no text.
    virtual std::string GetText() = 0;
    // The program's own bytes, when this program (or another copy of it) put
    // them there and no other program has taken the clipboard since.
    virtual std::optional<std::string> GetBytes() = 0;
    // Whether a paste would insert anything: the own bytes when there are
    // any, else the text, are not empty. Asked on every Edit key, so it costs
    // nothing in proportion to what the clipboard holds.
    virtual bool HasText() = 0;
    // Replaces what the clipboard holds by `text` (valid UTF-8) with `bytes`
    // beside it.
    virtual void Set(const std::string& text, const std::string& bytes) = 0;
    virtual void Clear() = 0;
};

// ---- screen and application ----------------------------------------------
enum MousePointer : int { vbDefault = 0, vbArrow = 1, vbHourglass = 11 };

// A font as the screen really draws it.
struct ShownFont {
    std::string family;  // a stand-in where the system lacks the name asked for
    double sizePoints = 0;
};

class ScreenService {
public:
    virtual ~ScreenService() = default;
    virtual int WidthTwips() = 0;
    virtual int HeightTwips() = 0;
    // Pixels per inch of the screen's logical resolution (96 on a plain screen).
    virtual int LogicalDpi() = 0;
    // The screen-wide pointer: one value, not a stack.
    virtual void SetMousePointer(int pointer) = 0;
    virtual int GetMousePointer() = 0;
    // The system's font families, sorted without regard to case.
    virtual std::vector<std::string> Fonts() = 0;
    // What a text box given the font `name` at `sizePoints` shows: the family
    // it draws with and the size it draws at (sizes are drawn in whole pixels).
    virtual ShownFont FontShown(const std::string& name, double sizePoints) = 0;
};

// ---- help engine ---------------------------------------------------------
enum HelpCommand : int { HELP_CONTEXT = 1, HELP_QUIT = 2, HELP_PARTIALKEY = 261 };

class HelpService {
public:
    virtual ~HelpService() = default;
    // Opens the topic (HELP_CONTEXT, data = context number) or the search
    // (HELP_PARTIALKEY, key = partial key). Never blocks; false when the engine
    // could not be reached at all (a missing file or topic is shown to the user).
    virtual bool WinHelp(const std::string& helpFile, int command, long data, const std::string& key = {}) = 0;
};

// ---- program start -------------------------------------------------------
class ProgramStartService {
public:
    virtual ~ProgramStartService() = default;
    // Starts `program` with at most one argument, never through a shell, in a
    // normal window, not tracked afterwards. Failure to start is known at once:
    // false with the system's reason in `error`.
    virtual bool Start(const std::string& program, const std::optional<std::string>& argument,
                       std::string& error) = 0;
};

// ---- shell (setup only) --------------------------------------------------
enum ComResult : int { S_OK_ = 0, S_FALSE_ = 1, E_FAIL_ = -1 };

struct ShellFolders {
    std::string programs;   // the user's Programs menu folder (may be empty)
    std::string desktop;    // the user's Desktop folder (may be empty)
};

// What CreateLink reports, as the shell link object's results would.
enum class LinkResult { Ok, NoInterface, InvalidArgs, OutOfMemory, Unexpected, Failed, False };

class ShellService {
public:
    virtual ~ShellService() = default;
    virtual ComResult CoInitialize() = 0;
    virtual void CoUninitialize() = 0;
    // Nothing when the folders cannot be known (no home folder).
    virtual std::optional<ShellFolders> GetShellFolders() = 0;
    virtual LinkResult CreateLink(const std::string& linkPath, const std::string& target,
                                  const std::string& workingDir, const std::string& description) = 0;
};

// ---- the bundle a program is handed -------------------------------------
struct Services {
    MessageBoxService* messageBox = nullptr;
    CommonDialogService* commonDialog = nullptr;
    ClipboardService* clipboard = nullptr;
    ScreenService* screen = nullptr;
    HelpService* help = nullptr;
    ProgramStartService* programStart = nullptr;
    ShellService* shell = nullptr;
    // App: the folder of the resolved executable (no closing "/") and its name.
    std::string appPath;
    std::string exeName;
    std::string title;
    // App.HelpFile: the help file beside the program, as a full path.
    std::string helpFile;
};

}  // namespace platform
