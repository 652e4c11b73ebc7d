// Writing a design without ever destroying the file it replaces: the bytes go to a
// temporary file in the same folder, which is renamed over the target only after a
// complete, checked write.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();  // removes the temporary file unless commit() succeeded
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file beside `path`. False with error() set on failure.
    bool open(const char* path);
    // Buffered write; errors are remembered and reported by commit().
    bool write(const void* data, size_t size);
    bool put(char c) { return write(&c, 1); }
    // Flushes, syncs, closes and renames over the target. False with error() set on
    // any failure; the target is then untouched.
    bool commit();
    const std::string& error() const { return error_; }

private:
    std::FILE* file_ = nullptr;
    std::string target_;
    std::string temp_;
    std::string error_;
    bool failed_ = false;
};
