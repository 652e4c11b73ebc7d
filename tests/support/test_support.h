// Small helpers shared by the core tests: byte building, a recording status sink,
// scratch folders and files, and the shared corpus folder.
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "pattern/pattern.h"
#include "report/status_line.h"

using Bytes = std::vector<unsigned char>;

inline void append(Bytes& b, std::initializer_list<int> values) {
    for (int v : values) b.push_back(static_cast<unsigned char>(v));
}

// Little-endian fields of a file built or checked byte by byte.
inline unsigned u16le_at(const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8; }
inline uint32_t u32le_at(const Bytes& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
inline void set_u32le(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
inline void append_u32le(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

inline std::string log_text(const Pattern& p) { return p.messages.data ? p.messages.data : ""; }

inline bool has_warning(const Pattern& p) {
    return log_text(p).find("Warning:") != std::string::npos;
}

// Records what reaches the application's status line while it lives: every text with its
// pane, and the message pane's texts on their own.
class RecordingSink : public StatusSink {
public:
    RecordingSink() { app_status_line().set_sink(this); }
    ~RecordingSink() override {
        if (app_status_line().sink() == this) app_status_line().set_sink(nullptr);
    }
    void set_pane_text(int pane, const std::string& text) override {
        texts.emplace_back(pane, text);
        if (pane == PANE_MESSAGE) {
            message = text;
            messages.push_back(text);
        }
    }
    std::vector<std::pair<int, std::string>> texts;
    std::vector<std::string> messages;
    std::string message;  // the latest in the message pane
};

// A private scratch folder, removed with its files at the end of the test.
class ScratchDir {
public:
    ScratchDir() {
        char tmpl[] = "/tmp/threadmill-test-XXXXXX";
        made_ = mkdtemp(tmpl) != nullptr;
        dir_ = made_ ? tmpl : "/tmp";
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (made_) std::filesystem::remove_all(dir_, ignored);
    }
    const std::string& dir() const { return dir_; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

private:
    bool made_ = false;
    std::string dir_;
};

inline void write_bytes(const std::string& path, const Bytes& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // An empty vector's data() may be null, which fwrite must not be given.
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

inline Bytes read_bytes(const std::string& path) {
    Bytes b;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        int c;
        while ((c = std::fgetc(f)) != EOF) b.push_back(static_cast<unsigned char>(c));
        std::fclose(f);
    }
    return b;
}

inline std::string file_text(const std::string& path) {
    Bytes b = read_bytes(path);
    return std::string(b.begin(), b.end());
}

inline bool file_exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// The names in `folder`, hidden ones included (a temporary file left behind shows here).
inline std::vector<std::string> folder_entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.' || (e->d_name[1] && e->d_name[1] != '.'))
                names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

// The shared corpus folder, or "" when absent (tests that need it skip).
inline std::string corpus_dir() {
    const char* dir = std::getenv("THREADMILL_CORPUS");
    if (!dir || access(dir, R_OK) != 0) return "";
    return dir;
}

// Why a corpus test cannot run: the corpus is absent, or has no folder for `format`; "" when
// it can.
inline std::string corpus_missing(const std::string& format = "") {
    const char* setting = std::getenv("THREADMILL_CORPUS");
    const std::string where = setting ? setting : "(THREADMILL_CORPUS is not set)";
    if (corpus_dir().empty()) return "no corpus at " + where;
    if (!format.empty() && access((where + "/" + format).c_str(), R_OK) != 0)
        return "no " + format + " folder in the corpus at " + where;
    return "";
}

// Skips a corpus test that cannot run, or fails it when CI is set: CI has the corpus, so
// there a missing one is a fault, never a quiet skip.
#define SKIP_WITHOUT_CORPUS(...)                                                        \
    do {                                                                                \
        const std::string why_missing = corpus_missing(__VA_ARGS__);                    \
        if (why_missing.empty()) break;                                                 \
        const char* ci = std::getenv("CI");                                             \
        if (ci && *ci) FAIL() << why_missing << " (CI is set: the corpus is required)"; \
        GTEST_SKIP() << why_missing;                                                    \
    } while (0)

inline int count_type(const Pattern& p, int type) {
    int n = 0;
    for (int i = 0; i < p.stitch_count; ++i) n += p.stitchlist[i].type == type;
    return n;
}

// An entry a test expects: its type and position in mm.
struct ExpectedEntry {
    int type;
    double x, y;
};

// Appends the entries to the pattern, none selected.
inline void add_entries(Pattern& p, const std::vector<ExpectedEntry>& entries) {
    for (const ExpectedEntry& e : entries) p.add_stitch_abs(e.x, e.y, e.type, 0);
}

// The pattern's entries, to hold another pattern against with expect_entries.
inline std::vector<ExpectedEntry> entries_of(const Pattern& p) {
    std::vector<ExpectedEntry> entries;
    for (int i = 0; i < p.stitch_count; ++i)
        entries.push_back({p.stitchlist[i].type, p.stitchlist[i].x, p.stitchlist[i].y});
    return entries;
}

// The pattern holds exactly these entries, each at its position to 1e-9 mm.
inline void expect_entries(const Pattern& p, const std::vector<ExpectedEntry>& expected) {
    ASSERT_EQ(p.stitch_count, static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(p.stitchlist[i].type, expected[i].type) << i;
        EXPECT_NEAR(p.stitchlist[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(p.stitchlist[i].y, expected[i].y, 1e-9) << i;
    }
}
