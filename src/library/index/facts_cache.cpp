#include "library/index/facts_cache.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

#include "formats/byte_reader.h"
#include "formats/format_table.h"

// An entry, in the byte order of the machine (the cache is the user's own):
//   "TMLC" and the layout's number, 1
//   the design's path, its size (u64) and modification time (i64, nanoseconds)
//   the format's extension ("" for none), the error ("" for a design read)
//   width and height (f64, mm), stitches, colours, trims (i32), stand-in stitches (u8)
//   the thumbnail's bytes
// Each text is its length (u32), then its bytes.

namespace {

constexpr char MAGIC[4] = {'T', 'M', 'L', 'C'};
constexpr uint32_t LAYOUT = 1;

class EntryWriter {
public:
    template <class T>
    void put(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void put_text(const std::string& text) {
        put(static_cast<uint32_t>(text.size()));
        bytes += text;
    }
    std::string bytes;
};

class EntryReader {
public:
    EntryReader(const unsigned char* data, size_t size) : at_(data), end_(data + size) {}
    template <class T>
    bool get(T& value) {
        if (static_cast<size_t>(end_ - at_) < sizeof value) return false;
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    bool get_text(std::string& text) {
        uint32_t length;
        if (!get(length) || static_cast<size_t>(end_ - at_) < length) return false;
        text.assign(reinterpret_cast<const char*>(at_), length);
        at_ += length;
        return true;
    }
    bool at_end() const { return at_ == end_; }

private:
    const unsigned char* at_;
    const unsigned char* end_;
};

// FNV-1a: spreads the paths over the names of the entry files; a clash is found by the
// path stored inside and costs only a reading of that design.
uint64_t path_hash(const std::string& path) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : path) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

}  // namespace

std::string FactsCache::entry_path(const std::string& path) const {
    // In 256 folders by the hash's first byte: threads that store entries side by side then
    // seldom wait on one folder, and no folder grows to tens of thousands of files.
    char name[40];
    const unsigned long long hash = path_hash(path);
    std::snprintf(name, sizeof name, "%02llx/%016llx.design", hash >> 56, hash);
    return folder_ + "/" + name;
}

bool FactsCache::load(const DesignFile& file, CachedDesign& entry) const {
    std::vector<unsigned char> bytes;
    std::string reason;
    if (!load_file_bytes(entry_path(file.path).c_str(), bytes, reason)) return false;
    EntryReader in(bytes.data(), bytes.size());
    char magic[4];
    uint32_t layout;
    std::string path, extension;
    uint64_t size;
    int64_t modified;
    uint8_t stand_in;
    DesignFacts& facts = entry.facts;
    if (!in.get(magic) || std::memcmp(magic, MAGIC, 4) != 0 || !in.get(layout) ||
        layout != LAYOUT || !in.get_text(path) || path != file.path || !in.get(size) ||
        size != file.size || !in.get(modified) || modified != file.modified_ns ||
        !in.get_text(extension) || !in.get_text(facts.error) || !in.get(facts.width_mm) ||
        !in.get(facts.height_mm) || !in.get(facts.stitches) || !in.get(facts.colors) ||
        !in.get(facts.trims) || !in.get(stand_in) || !in.get_text(entry.thumbnail) || !in.at_end())
        return false;
    facts.format = extension.empty() ? nullptr : find_format(extension);
    facts.stand_in = stand_in != 0;
    return extension.empty() || facts.format;
}

bool FactsCache::store(const DesignFile& file, const CachedDesign& entry,
                       std::string& reason) const {
    const std::string target = entry_path(file.path);
    std::error_code error;
    std::filesystem::create_directories(target.substr(0, target.rfind('/')), error);
    if (error) {
        reason = error.message();
        return false;
    }
    const DesignFacts& facts = entry.facts;
    EntryWriter out;
    out.put(MAGIC);
    out.put(LAYOUT);
    out.put_text(file.path);
    out.put(file.size);
    out.put(file.modified_ns);
    out.put_text(facts.format ? facts.format->extension : "");
    out.put_text(facts.error);
    out.put(facts.width_mm);
    out.put(facts.height_mm);
    out.put(facts.stitches);
    out.put(facts.colors);
    out.put(facts.trims);
    out.put(static_cast<uint8_t>(facts.stand_in));
    out.put_text(entry.thumbnail);
    // A cache is not a design: it is written without waiting for the disk (a lost entry
    // costs one more reading of its design), but through a file of its own renamed into
    // place, so a reader never meets half an entry.
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%ld.%zx", static_cast<long>(::getpid()),
                  std::hash<std::thread::id>()(std::this_thread::get_id()));
    const std::string temp = target + suffix;
    std::FILE* f = std::fopen(temp.c_str(), "wbe");
    bool ok = f && std::fwrite(out.bytes.data(), 1, out.bytes.size(), f) == out.bytes.size();
    if (f && std::fclose(f) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), target.c_str()) == 0) return true;
    reason = std::strerror(errno);
    std::remove(temp.c_str());
    return false;
}

std::string default_cache_folder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // The specification asks for an absolute path; a relative one is ignored.
    if (cache && cache[0] == '/') return std::string(cache) + "/threadmill/library";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.cache/threadmill/library";
}
