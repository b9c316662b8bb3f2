// Opening a 50 MB document with LF line ends (about a million lines) and saving
// it, through File > Open and File > Save As of a headless Quillet, against a
// plain read plus one LF -> CR LF pass (and a plain write) of the same file in
// the same run. Prints the times, their ratios and the memory the open took.
//
//     bench_open_save_bench [megabytes]
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/window/common_window.h"
#include "editor/document/file_routines.h"
#include "editor/window/main_window.h"
#include "editor/quillet.h"
#include "editor/window/title_window.h"
#include "platform/forms/driver.h"
#include "platform/forms/forms.h"
#include "platform/runtime/line_ends.h"
#include "platform/services/headless/headless_services.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The highest resident size of the whole process so far, in kilobytes on Linux. It never goes
// down, so a reading also covers everything that ran earlier.
long PeakKilobytes() {
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The present resident size, which can fall again, unlike the peak. The number starts after the
// six characters of "VmRSS:"; atol skips the blanks before it and stops at the unit. Returns 0 if
// the line is not there.
long CurrentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

std::string MakeText(std::size_t bytes) {
    std::string text;
    // A line is 40 bytes plus the digits of its number, 46 for a six-digit one, so 128 spare bytes
    // hold the line that crosses the limit without a reallocation.
    text.reserve(bytes + 128);
    for (long n = 0; text.size() < bytes; ++n) {
        text += "<P>Line ";
        text += std::to_string(n);
        text += " of the page, <B>some</B> text.\n";
    }
    return text;
}

std::string PlainRead(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // The buffer takes the file's size up front, so one fread fetches everything; the resize below
    // trims it if fewer bytes arrive.
    std::string bytes(std::filesystem::file_size(path), '\0');
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    bytes.resize(got);
    return bytes;
}

// A new file each time, as the atomic save writes one.
void PlainWrite(const std::string& path, const std::string& bytes) {
    // Removing a file that does not exist is no error, so the first round needs no special case.
    std::filesystem::remove(path);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    // The order matters: fflush hands stdio's buffer to the kernel, and fsync can only force to
    // disk what the kernel already has.
    std::fflush(file);
    ::fsync(::fileno(file));
    std::fclose(file);
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 50;
    // The process id in the name keeps runs at the same time out of each other's files.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("quillet-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string source = (folder / "big.html").string();
    const std::string saved = (folder / "saved.html").string();
    std::size_t lines = 0;
    {
        const std::string text = MakeText(megabytes * 1000 * 1000);
        lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its size is read below. The text itself goes with the block; only the line count is
        // kept.
        std::ofstream(source, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    const double fileMegabytes = static_cast<double>(std::filesystem::file_size(source)) / 1e6;

    platform::headless::HeadlessServices fake;
    fake.appPath = folder.string();
    platform::Services services = fake.Get();
    forms::Application app{services};
    quillet::Quillet ql{app};
    forms::Driver driver{app};
    ql.Start();
    // The dialog's answer is set before the action that asks for it, here and in the rounds below.
    fake.commonDialog.CancelFile();
    driver.click(ql.QL_Title->btnTitleOpen);

    // Taken after start-up, so that the editor's own footing is part of the baseline.
    const long before = CurrentKilobytes();
    double open = 1e9, save = 1e9, plainOpen = 1e9, plainSave = 1e9;
    for (int round = 0; round < 5; ++round) {
        fake.commonDialog.ChooseFile(source);
        Clock::time_point start = Clock::now();
        quillet::OpenDocument(ql);
        open = std::min(open, Seconds(start));
        // Only the first round can tell: the peak never falls, and from here on it would include
        // the save and the plain copies made below.
        if (round == 0) {
            std::printf("open raised the peak memory by %.1f MB (%.2f x the file)\n",
                        static_cast<double>(PeakKilobytes() - before) / 1e3,
                        static_cast<double>(PeakKilobytes() - before) / 1e3 / fileMegabytes);
        }

        // Saving under another name leaves the source with its LF line ends, so every round opens
        // the same bytes.
        fake.commonDialog.ChooseFile(saved);
        start = Clock::now();
        quillet::SaveDocumentAs(ql);
        save = std::min(save, Seconds(start));

        start = Clock::now();
        // Read and conversion are timed together, as the counterpart of the open. The result is
        // kept so that the plain write below puts out CR LF text without paying for the
        // conversion.
        std::string converted = runtime::LfToCrLf(PlainRead(source));
        plainOpen = std::min(plainOpen, Seconds(start));

        start = Clock::now();
        // A name of its own, so that the size check after the loop sees the editor's file and not
        // this one.
        PlainWrite(saved + ".plain", converted);
        plainSave = std::min(plainSave, Seconds(start));
    }
    // Compares sizes only, not contents: the bytes on disk against the length of the document in
    // the box.
    const bool same = std::filesystem::file_size(saved) == ql.main->Document.length();

    std::printf("file: %.1f MB, %zu LF lines; document: %zu bytes; saved file %s\n", fileMegabytes, lines,
                ql.main->Document.length(), same ? "matches" : "DIFFERS");
    std::printf("open (File > Open):                %7.1f ms\n", open * 1e3);
    // Each ratio is the editor's best time over the plain best time, so 2.00 means twice as long.
    std::printf("plain read + one LF pass:          %7.1f ms   ratio %.2f\n", plainOpen * 1e3, open / plainOpen);
    std::printf("save (File > Save As, atomic):     %7.1f ms\n", save * 1e3);
    std::printf("plain write of a new file + fsync: %7.1f ms   ratio %.2f\n", plainSave * 1e3, save / plainSave);

    // With an error code, remove_all reports a failed clean-up there instead of throwing, and the
    // result of the run stands.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return same ? 0 : 1;
}
