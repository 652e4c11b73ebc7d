// The shared corpus of real designs made by others (each design in several formats, the
// DST among them), and the check every conversion is held to: convert a design to DST and
// compare the file with the real DST of the same design. Tests that use it skip when the
// corpus is absent (corpus_dir() is empty).
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/test_support.h"

// The corpus files of one format, sorted: corpus_files("dst") lists corpus/dst/*.dst.
inline std::vector<std::string> corpus_files(const std::string& format) {
    std::vector<std::string> files;
    std::string dir = corpus_dir() + "/" + format;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string name = e->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, "." + format) == 0) {
                files.push_back(dir + "/" + name);
            }
        }
        closedir(d);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The design's name: the file name without folder and extension.
inline std::string design_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return path.substr(slash + 1, path.size() - slash - 5);
}

inline std::string corpus_path(const std::string& format, const std::string& design) {
    return corpus_dir() + "/" + format + "/" + design + "." + format;
}

// The names of the corpus designs that have a file in the folder of `format` (every design
// has a DST), sorted.
inline std::vector<std::string> corpus_designs(const std::string& format = "dst") {
    std::vector<std::string> names;
    for (const std::string& path : corpus_files(format)) names.push_back(design_of(path));
    return names;
}

// Thread sewn, in mm: each stitch that follows a stitch. The stitch that ends a jump or a
// colour change only carries the needle to where sewing starts.
inline double sewn_length(const Pattern& p) {
    double sum = 0;
    for (int i = 1; i < p.stitch_count; ++i) {
        const StitchEntry &a = p.stitchlist[i - 1], &b = p.stitchlist[i];
        if (a.type == STITCH && b.type == STITCH) sum += std::hypot(b.x - a.x, b.y - a.y);
    }
    return sum;
}

// What a DST file holds, measured as the fidelity check compares it.
struct DstFigures {
    bool ends_with_end = false;  // the last record is END
    int records = 0;
    int colour_changes = 0;                                    // COLOR records
    double width = 0, height = 0, centre_x = 0, centre_y = 0;  // of every entry, in mm
    double sewn_length = 0;                                    // as sewn_length() measures it
};

inline DstFigures measure_dst(const std::string& path) {
    DstFigures f;
    const Bytes bytes = read_bytes(path);
    if (bytes.size() < 512 + 3) return f;
    ScopedPattern p;
    if (!p->read_dst(path.c_str())) return f;
    f.records = static_cast<int>((bytes.size() - 512) / 3);
    const size_t last = 512 + 3 * static_cast<size_t>(f.records - 1);
    f.ends_with_end = bytes[last] == 0 && bytes[last + 1] == 0 && bytes[last + 2] == 243;
    f.colour_changes = count_type(*p, COLOR);
    const BoundingBox box = p->pattern_extents();
    f.width = box.width();
    f.height = box.height();
    f.centre_x = (box.left + box.right) / 2;
    f.centre_y = (box.top + box.bottom) / 2;
    f.sewn_length = sewn_length(*p);
    return f;
}

// Writes `pattern` as DST into `dir` and holds the file against `real_dst`, the real DST of
// the same design: an END record last, the same colour changes, the same size within 0.5 mm
// (either way round: a design may be turned a quarter for its hoop), the centre within 1 mm
// and the same sewn thread length within 2 %. Returns the figures of the converted file.
inline DstFigures expect_converts_like(Pattern& pattern, const std::string& real_dst,
                                       const ScratchDir& dir) {
    const std::string out = dir.path("converted.dst");
    std::remove(out.c_str());
    EXPECT_EQ(pattern.write_dst(out.c_str()), 1);
    const DstFigures got = measure_dst(out), real = measure_dst(real_dst);
    EXPECT_TRUE(real.ends_with_end) << real_dst;
    EXPECT_TRUE(got.ends_with_end);
    EXPECT_EQ(got.colour_changes, real.colour_changes);
    const bool upright =
        std::fabs(got.width - real.width) <= 0.5 && std::fabs(got.height - real.height) <= 0.5;
    const bool turned =
        std::fabs(got.width - real.height) <= 0.5 && std::fabs(got.height - real.width) <= 0.5;
    EXPECT_TRUE(upright || turned)
        << got.width << " x " << got.height << " mm against " << real.width << " x " << real.height;
    EXPECT_LE(std::hypot(got.centre_x - real.centre_x, got.centre_y - real.centre_y), 1.0)
        << "centre (" << got.centre_x << ", " << got.centre_y << ") against (" << real.centre_x
        << ", " << real.centre_y << ")";
    EXPECT_NEAR(got.sewn_length, real.sewn_length, 0.02 * real.sewn_length);
    return got;
}
