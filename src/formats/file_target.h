// How every file the program writes reaches its target: designs, lines.csv and the PNG of
// `threadmill-cli render` all go through write_file_bytes, so they share one policy.
//
//   - The bytes are complete in memory before anything is created on disk.
//   - A missing target, or an ordinary file with one name, gets a temporary file beside it
//     (".NAME.threadmill-XXXXXX") that is renamed over it; a replaced file keeps its mode and
//     owner (where the owner cannot be kept, the file is written in place instead).
//   - A file nobody may write (no write permission, or no write bit at all) is refused.
//   - A device, FIFO or socket is written in place and never replaced; /dev/stdout,
//     /dev/fd/N and /proc/self/fd/N are written through that open descriptor.
//   - An ordinary file with other hard links is written in place, so every name sees the
//     new design; so is an empty one (a file a thumbnailer made and reads back through its
//     own descriptor), one the caller asks to keep, and one in a folder where no temporary
//     file can be made. Its room is reserved first where the file system can, so a full disk
//     refuses before the old content is touched.
//   - A write in place holds an advisory lock (flock) on the target and cuts it to the new
//     length only after writing, so two programs writing one file take turns.
//   - A symbolic link is followed: its target is written and the link stays.
// While a temporary file exists, SIGINT, SIGTERM, SIGHUP and SIGQUIT remove it before the
// process ends, and SIGXFSZ is ignored, so a write past the file size limit fails with "File
// too large". A temporary file of the same target left by a process that was killed (older
// than a minute, locked by nobody) is removed by the next write.
#pragma once

#include <cstddef>
#include <string>

// Whether an existing ordinary file may be replaced by a new one or must keep its inode
// (written in place): a program that holds the target open, as a thumbnail service does,
// then reads the new bytes through its own descriptor.
enum class ExistingTarget { REPLACE, KEEP_INODE };

// False, with a short reason ("Permission denied", "Is a directory", ...), when a write to
// `path` would be refused; nothing is created. Writers ask before they encode, so a
// refusal comes at once.
bool check_write_target(const char* path, std::string& reason);

// Writes `size` bytes to `path` by the policy above. False with the reason on any failure;
// a file that was to be replaced is then as it was.
bool write_file_bytes(const char* path, const void* data, size_t size, std::string& reason,
                      ExistingTarget existing = ExistingTarget::REPLACE);
