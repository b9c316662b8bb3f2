/*
 * Reads a folder from disk into two lists, its ancestors and its visible subfolders, and lets a
 * user move between them. A path enters through normalFolder, is tested with isFolder, and is then
 * stored and read. Both lists hold full paths, so openSelected can hand an entry straight back as
 * the new path. A successful move ends by refitting the linked label through shortenPath, which
 * leaves the measuring to a predicate from its caller.
 */
#include "platform/forms/folder_lists.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/forms/application.h"
#include "platform/forms/label.h"
#include "platform/runtime/text.h"

namespace forms {

namespace fs = std::filesystem;

namespace {

// An absolute, lexically normal path without a closing "/" (the root stays "/").
std::string normalFolder(std::string_view text) {
    fs::path p(text);
    std::error_code ec;
    if (p.is_relative()) p = fs::current_path(ec) / p;
    // This works on the text alone and follows no links: "/a/b/../c/" becomes "/a/c/", and the
    // loop below then drops the closing slash.
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool isFolder(const std::string& path) {
    // With an error code the query does not throw, so a missing or unreadable path simply counts
    // as no folder.
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::vector<std::string> components(const std::string& path) {
    std::vector<std::string> parts;
    // Starts behind the leading slash, so the path must be absolute. "/home/ann" gives "home" and
    // "ann"; the root gives an empty list.
    std::size_t pos = 1;
    while (pos < path.size()) {
        std::size_t slash = path.find('/', pos);
        if (slash == std::string::npos) slash = path.size();
        if (slash > pos) parts.push_back(path.substr(pos, slash - pos));
        pos = slash + 1;
    }
    return parts;
}

}  // namespace

std::string shortenPath(const std::string& path, const std::function<bool(const std::string&)>& fits) {
    if (fits(path)) return path;
    auto parts = components(path);
    // With fewer than two parts there is no folder to drop, so the path comes back whole even when
    // it is too wide.
    if (parts.size() < 2) return path;
    auto tail = [&](std::size_t from) {
        std::string out;
        for (std::size_t i = from; i < parts.size(); ++i) out += "/" + parts[i];
        return out;
    };
    // For "/home/ann/projects/site" this tries "/home/.../projects/site", then "/home/.../site".
    // With just two parts the loop does not run.
    for (std::size_t from = 2; from < parts.size(); ++from) {
        std::string candidate = "/" + parts[0] + "/..." + tail(from);
        if (fits(candidate)) return candidate;
    }
    std::string last = "/..." + tail(parts.size() - 1);
    if (fits(last)) return last;
    // The bare name is returned untested, so callers must accept a result that may still be too
    // wide.
    return parts.back();
}

// ---- DriveListBox -------------------------------------------------------------------------------

DriveListBox::DriveListBox(Container& parent, std::string name) : DriveListBox(parent, std::move(name), Design{}) {}
DriveListBox::DriveListBox(Container& parent, std::string name, Design d, int index)
    : Control(parent, std::move(name), commonOf(d), ControlKind::DriveListBox, index) {}

bool DriveListBox::Drive(std::string_view v) {
    // A path's drive is its first character: every absolute path lies on "/".
    if (v.empty() || v.front() != '/') return false;
    // drive_ already holds "/", so an accepted path such as "/home" leaves nothing to store or
    // announce.
    return true;
}

std::optional<std::string> DriveListBox::List(int index) const {
    if (index != 0) return std::nullopt;
    return drive_;
}

// ---- DirListBox ----------------------------------------------------------------------------------

DirListBox::DirListBox(Container& parent, std::string name) : DirListBox(parent, std::move(name), Design{}) {}
DirListBox::DirListBox(Container& parent, std::string name, Design d, int index)
    : Control(parent, std::move(name), commonOf(d), ControlKind::DirListBox, index) {
    std::string start = normalFolder(d.path.empty() ? std::string_view(".") : std::string_view(d.path));
    // A design path that is no folder falls back to the root instead of failing.
    path_ = isFolder(start) ? start : "/";
    read();
}

void DirListBox::read() {
    ancestors_.clear();
    // "/home/ann" yields "/", "/home", "/home/ann". The root is there even for "/", so index -1 is
    // valid for every path.
    ancestors_.push_back("/");
    std::string sofar;
    for (const auto& part : components(path_)) {
        sofar += "/" + part;
        ancestors_.push_back(sofar);
    }
    subfolders_.clear();
    std::error_code ec;
    for (fs::directory_iterator it(path_, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Dot-folders are this host's hidden folders.
        if (name.empty() || name[0] == '.') continue;
        // A separate error code keeps one unreadable entry from ending the whole scan, which stops
        // once ec is set.
        std::error_code typeError;
        if (!it->is_directory(typeError)) continue;
        subfolders_.push_back(path_ == "/" ? "/" + name : path_ + "/" + name);
    }
    // Sorts without regard to case; names that differ only in case fall back to the exact
    // comparison, which keeps their order fixed.
    std::sort(subfolders_.begin(), subfolders_.end(), [](const std::string& a, const std::string& b) {
        std::string la = runtime::LCase(a), lb = runtime::LCase(b);
        return la != lb ? la < lb : a < b;
    });
    if (peer()) peer()->listCleared();
}

bool DirListBox::Path(std::string_view v) {
    if (v.empty()) return false;
    // An own copy is needed, since v may view a list entry that read() is about to clear.
    std::string target = normalFolder(v);
    if (!isFolder(target)) return false;
    bool changed = target != path_;
    path_ = target;
    read();
    int oldIndex = listIndex_;
    listIndex_ = -1;
    if (changed) notify(Property::Path);
    if (oldIndex != -1) notify(Property::ListIndex);
    // The label is refitted before Change is raised, so a handler already sees the new path, list
    // and caption.
    updateLabel();
    if (changed) app().raise(Change);
    return true;
}

void DirListBox::Refresh() { read(); }

std::optional<std::string> DirListBox::List(int index) const {
    if (index >= 0 && index < ListCount()) return subfolders_[static_cast<std::size_t>(index)];
    // Counts back from the end: with three ancestors, -1 is element 2, -3 is the root and -4 gives
    // no value.
    if (index < 0 && -index <= ancestorCount()) return ancestors_[ancestors_.size() - static_cast<std::size_t>(-index)];
    return std::nullopt;
}

bool DirListBox::ListIndex(int index) {
    if (index >= ListCount() || -index > ancestorCount()) return false;
    if (index == listIndex_) return true;
    listIndex_ = index;
    notify(Property::ListIndex);
    app().raise(Click);
    return true;
}

bool DirListBox::openSelected() {
    auto target = List(listIndex_);
    return target && Path(*target);
}

void DirListBox::setFolderLabel(Label* label) {
    // The label is not owned and must outlive the link; null ends it.
    folderLabel_ = label;
    updateLabel();
}

void DirListBox::updateLabel() {
    if (!folderLabel_) return;
    Label& label = *folderLabel_;
    auto fits = [&](const std::string& text) { return app().textWidth(text, label.Font()) <= label.Width(); };
    label.Caption(shortenPath(path_, fits));
}

}  // namespace forms
