// Bounds-checked reading of a file's bytes: reading past the end is impossible by
// construction, so each binary reader only decides what a short file means.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Reads the whole file into memory. Only an ordinary file is read: it is opened without
// waiting (a FIFO cannot block), checked with fstat, and refused when it is a folder, a
// device, a FIFO or a socket, or larger than max_file_bytes(). On failure returns false and
// sets `reason` to a short human text ("No such file or directory", "Is a directory", "not
// an ordinary file (a named pipe)", "out of memory", ...).
bool load_file_bytes(const char* path, std::vector<unsigned char>& out, std::string& reason);

// The size of the pieces read_file_pieces hands over (the last may be shorter).
constexpr size_t kFilePieceSize = size_t{1} << 16;
// Reads the file at `path` through the same checks and refusals as load_file_bytes, but
// hands its bytes to `piece` in order, kFilePieceSize at a time, instead of holding them
// all. `opened` first learns the size fstat gave (the file may still shrink or grow). On
// failure (even after some pieces) returns false with `reason`.
bool read_file_pieces(const char* path, const std::function<void(size_t file_size)>& opened,
                      const std::function<void(const unsigned char* data, size_t size)>& piece,
                      std::string& reason);

// Reads what the open descriptor `fd` delivers until its end (standard input: a pipe or a
// file), up to max_file_bytes(). The descriptor is not closed. False, with `reason`, on a
// read error or a stream larger than the limit.
bool load_stream_bytes(int fd, std::vector<unsigned char>& out, std::string& reason);

// The largest design file read: 128 MB unless the THREADMILL_MAX_FILE_MB environment variable
// (read once) or set_max_file_bytes says otherwise. Real designs are far smaller: a DST of
// a million stitches is 3 MB, the same design as CSV about 80 MB.
size_t max_file_bytes();
void set_max_file_bytes(size_t bytes);

class ByteReader {
public:
    ByteReader(const unsigned char* data, size_t size) : data_(data), size_(size) {}

    size_t size() const { return size_; }
    size_t position() const { return pos_; }
    size_t remaining() const { return pos_ < size_ ? size_ - pos_ : 0; }
    bool at_end() const { return pos_ >= size_; }
    // Positions beyond the end are allowed; every later read then fails.
    void seek(size_t pos) { pos_ = pos; }

    bool u8(uint8_t& v) {
        if (pos_ >= size_) return false;
        v = data_[pos_++];
        return true;
    }
    bool u16le(uint16_t& v) {
        if (remaining() < 2) return false;
        v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }
    bool u32le(uint32_t& v) {
        if (remaining() < 4) return false;
        v = static_cast<uint32_t>(data_[pos_]) | (static_cast<uint32_t>(data_[pos_ + 1]) << 8) |
            (static_cast<uint32_t>(data_[pos_ + 2]) << 16) |
            (static_cast<uint32_t>(data_[pos_ + 3]) << 24);
        pos_ += 4;
        return true;
    }
    // Most significant byte first, for the formats that store numbers that way.
    bool u16be(uint16_t& v) {
        if (remaining() < 2) return false;
        v = static_cast<uint16_t>((data_[pos_] << 8) | data_[pos_ + 1]);
        pos_ += 2;
        return true;
    }
    bool u32be(uint32_t& v) {
        if (remaining() < 4) return false;
        v = (static_cast<uint32_t>(data_[pos_]) << 24) |
            (static_cast<uint32_t>(data_[pos_ + 1]) << 16) |
            (static_cast<uint32_t>(data_[pos_ + 2]) << 8) | static_cast<uint32_t>(data_[pos_ + 3]);
        pos_ += 4;
        return true;
    }
    bool s32be(int32_t& v) {
        uint32_t u;
        if (!u32be(u)) return false;
        v = static_cast<int32_t>(u);
        return true;
    }
    // Moves on by n bytes; false (and nothing consumed) when fewer remain.
    bool skip(size_t n) {
        if (remaining() < n) return false;
        pos_ += n;
        return true;
    }
    // Copies n bytes; false (and nothing consumed) when fewer remain.
    bool bytes(unsigned char* out, size_t n) {
        if (remaining() < n) return false;
        for (size_t i = 0; i < n; ++i) out[i] = data_[pos_ + i];
        pos_ += n;
        return true;
    }

private:
    const unsigned char* data_;
    size_t size_;
    size_t pos_ = 0;
};
