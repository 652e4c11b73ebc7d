// The design files under a folder: every ordinary file whose name ends in the extension of a
// readable format, in its subfolders too, with what the cache keys them by.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DesignFile {
    std::string path;         // the folder given, then the names below it: "lib/roses/a.pes"
    uint64_t size = 0;        // bytes
    int64_t modified_ns = 0;  // modification time, nanoseconds since 1970
};

struct FolderScan {
    std::vector<DesignFile> files;  // in the order of their paths, byte by byte
    // "lib/private: Permission denied": folders that could not be listed (the rest goes on).
    std::vector<std::string> unreadable;
};

// Lists `folder` and the folders below it, without measuring the files: the threads that
// read them do that, side by side (measure_design_file). Names that start with a dot are passed
// over (the desktop's hidden files, and our own temporary files), and so are symbolic links to
// folders, so a link back up never loops; a link to a file counts as the file. False, with
// the reason, when `folder` itself cannot be listed.
bool scan_design_folder(const std::string& folder, FolderScan& scan, std::string& reason);
// Sets the size and modification time of `file`; false when it is gone.
bool measure_design_file(DesignFile& file);
