#include "setup/installation.h"

#include <filesystem>
#include <system_error>

#include "setup/disk.h"
#include "setup/distribution.h"
#include "setup/file_append.h"
#include "setup/shortcuts.h"

namespace setup {
namespace {

// Copies each listed file from the distribution folder into `targetDir`;
// false when a stream failed. A name that would leave either folder, or that
// holds a zero byte, is not in the distribution, and is reported as missing
// from it.
bool CopyListed(const Distribution& distribution, const std::vector<std::string>& names,
                const std::string& targetDir, SetupMessages& messages) {
    for (const std::string& name : names) {
        const std::string path = ListedPath(name);
        const std::string listedSource = distribution.sourceDir + path;
        if (!IsSafeListedName(name)) {
            messages.Warning(listedSource + " does not exist.");
            continue;
        }
        const std::string source = FindDistributionFile(distribution.sourceDir, path).value_or(listedSource);
        if (!FileAppend(source, targetDir + path, messages)) return false;
    }
    return true;
}

}  // namespace

bool Install(const Distribution& distribution, const std::string& destination, InstallContext context) {
    const std::string sourceExe = FindDistributionFile(distribution.sourceDir, kExecutableName)
                                      .value_or(distribution.sourceDir + std::string(kExecutableName));
    std::string targetExe = destination + std::string(kExecutableCopyName);

    if (SameEntry(distribution.sourceDir, destination)) {
        // Installing in place copies nothing; the shortcuts go to the
        // executable that is there, whatever its letter case.
        targetExe = sourceExe;
    } else {
        if (!FileAppend(sourceExe, targetExe, context.messages)) return false;
        if (!CopyListed(distribution, distribution.rootFiles, destination, context.messages)) return false;
    }

    const std::string helpDir = destination + std::string(kHelpFolderName);
    if (!IsFolder(helpDir)) {
        // A folder that cannot be made shows when its first file cannot be created.
        std::error_code ignored;
        std::filesystem::create_directories(helpDir, ignored);
    }
    if (!CopyListed(distribution, distribution.helpFiles, helpDir + "/", context.messages)) return false;

    CreateShortcuts(context.shell, context.messages, context.comReady, targetExe, kShortcutName);
    return true;
}

}  // namespace setup
