// The whole of a design as an edit may change it (every field of every entry, bit for
// bit, with its selection flag; the current stitch, scale, colours, variables and message
// log), and the first difference between two such snapshots.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "pattern/pattern.h"

inline bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline bool same_entry(const StitchEntry& a, const StitchEntry& b) {
    return a.type == b.type && a.selected == b.selected && same_bits(a.x, b.x) &&
           same_bits(a.y, b.y) && same_bits(a.angle, b.angle) && same_bits(a.dangle, b.dangle) &&
           same_bits(a.length, b.length);
}

struct DesignSnapshot {
    std::vector<StitchEntry> entries;
    int current;
    double scale;
    std::vector<std::tuple<int32_t, std::string, std::string>> colors;
    std::vector<std::pair<std::string, std::string>> variables;
    std::string messages;

    explicit DesignSnapshot(const Pattern& p)
        : entries(p.stitchlist, p.stitchlist + p.stitch_count),
          current(p.current_stitch),
          scale(p.scale),
          messages(p.messages.data ? p.messages.data : "") {
        for (int i = 0; i < p.color_count; ++i)
            colors.emplace_back(p.colors[i].rgb, p.colors[i].description,
                                p.colors[i].catalog_number);
        for (int i = 0; i < p.variable_count; ++i)
            variables.emplace_back(p.variable_name[i], p.variable_value[i]);
    }
};

// Names the first difference, or "" when the two are equal bit for bit.
inline std::string difference(const DesignSnapshot& a, const DesignSnapshot& b) {
    if (a.entries.size() != b.entries.size())
        return "stitch_count " + std::to_string(a.entries.size()) + " vs " +
               std::to_string(b.entries.size());
    for (size_t i = 0; i < a.entries.size(); ++i)
        if (!same_entry(a.entries[i], b.entries[i])) return "entry " + std::to_string(i);
    if (a.current != b.current) return "current_stitch";
    if (!same_bits(a.scale, b.scale)) return "scale";
    if (a.colors != b.colors) return "colors";
    if (a.variables != b.variables) return "variables";
    if (a.messages != b.messages) return "messages";
    return "";
}
