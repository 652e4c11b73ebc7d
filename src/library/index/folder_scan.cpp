/*
 * Walks a folder tree with a list of folders still to visit instead of recursion, and collects the
 * files whose names point to a readable format. list_folder handles one folder, adding files to
 * the scan and subfolders to the list; scan_design_folder drains that list and sorts the result.
 * Sizes and times stay zero until measure_design_file fills them in.
 */
#include "library/index/folder_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "formats/dispatch.h"
#include "formats/format_table.h"

namespace {

bool names_readable_format(const char* name) {
    const FileFormat* format = format_for_path(name);
    return format && format->readable();
}

int64_t nanoseconds(const struct timespec& t) {
    // Widened before multiplying, so a narrower time_t cannot overflow: 2 s and 5 ns give
    // 2000000005.
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Adds the design files of `folder` to `scan` and its subfolders to `pending`; false, with
// errno set, when it cannot be listed.
bool list_folder(const std::string& folder, FolderScan& scan, std::vector<std::string>& pending) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return false;
    const int fd = ::dirfd(listing);
    const std::string prefix = folder == "/" ? folder : folder + "/";
    while (const dirent* entry = ::readdir(listing)) {
        const char* name = entry->d_name;
        if (name[0] == '.') continue;
        unsigned char type = entry->d_type;
        struct stat info;
        if (type == DT_UNKNOWN) {
            // Not every file system fills in d_type. Links are not followed here, so they stay
            // DT_LNK and a link to a folder is not descended into.
            if (::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
            type = S_ISDIR(info.st_mode)   ? DT_DIR
                   : S_ISLNK(info.st_mode) ? DT_LNK
                   : S_ISREG(info.st_mode) ? DT_REG
                                           : DT_UNKNOWN;
        }
        // Folders are taken before names are checked, so one called "roses.pes" is still searched.
        if (type == DT_DIR) {
            pending.push_back(prefix + name);
            continue;
        }
        // The name is tested first, so only links that look like designs cost a further fstatat.
        if ((type != DT_REG && type != DT_LNK) || !names_readable_format(name)) continue;
        // A link is followed to its file; one to nothing, or to a folder, is passed over.
        if (type == DT_LNK && (::fstatat(fd, name, &info, 0) != 0 || !S_ISREG(info.st_mode)))
            continue;
        scan.files.push_back({prefix + name, 0, 0});
    }
    ::closedir(listing);
    return true;
}

}  // namespace

bool measure_design_file(DesignFile& file) {
    struct stat info;
    if (::stat(file.path.c_str(), &info) != 0) return false;
    file.size = static_cast<uint64_t>(info.st_size);
    file.modified_ns = nanoseconds(info.st_mtim);
    return true;
}

bool scan_design_folder(const std::string& folder, FolderScan& scan, std::string& reason) {
    scan = FolderScan();
    std::string root = folder;
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    std::vector<std::string> pending;
    if (!list_folder(root, scan, pending)) {
        reason = errno == ENOTDIR ? "not a folder" : std::strerror(errno);
        return false;
    }
    while (!pending.empty()) {
        const std::string next = std::move(pending.back());
        pending.pop_back();
        if (!list_folder(next, scan, pending))
            scan.unreadable.push_back(next + ": " + std::strerror(errno));
    }
    // Folders are visited last found first and readdir promises no order, so the sort is what
    // makes the result repeatable.
    std::sort(scan.files.begin(), scan.files.end(),
              [](const DesignFile& a, const DesignFile& b) { return a.path < b.path; });
    std::sort(scan.unreadable.begin(), scan.unreadable.end());
    return true;
}
