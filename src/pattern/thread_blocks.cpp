#include "pattern/thread_blocks.h"

#include <algorithm>
#include <cmath>

namespace {

// Made-up colours brighter than this would vanish against the white background.
constexpr double MAX_MADE_UP_LUMINANCE = 200;
// A made-up colour differs at least this much from the block sewn before it...
constexpr double MIN_NEIGHBOUR_DISTANCE = 150;
// ...and at least this much from the colours of the blocks before that one.
constexpr double MIN_RECENT_DISTANCE = 70;
constexpr int RECENT_COLORS = 16;
// Draws per colour before the best of them is taken; almost every colour takes one or two.
constexpr int MAX_DRAWS = 64;

int red(int32_t rgb) { return rgb & 0xff; }
int green(int32_t rgb) { return (rgb >> 8) & 0xff; }
int blue(int32_t rgb) { return (rgb >> 16) & 0xff; }

// How well `candidate` suits block `block`: the smallest margin by which it clears the rules
// (negative when it breaks one).
double suitability(const Pattern& p, int block, int32_t candidate) {
    double margin = MAX_MADE_UP_LUMINANCE - color_luminance(candidate);
    const int first = std::max(0, block - RECENT_COLORS);
    for (int b = first; b < block && b < p.color_count; ++b) {
        const double wanted = b == block - 1 ? MIN_NEIGHBOUR_DISTANCE : MIN_RECENT_DISTANCE;
        margin = std::min(margin, color_distance(candidate, p.colors[b].rgb) - wanted);
    }
    return margin;
}

}  // namespace

int color_block_count(const Pattern& p) {
    int blocks = 0, changes = 0;
    for (int i = 0; i < p.stitch_count; ++i) {
        const int type = p.stitchlist[i].type;
        if (type == COLOR) ++changes;
        if (type == STITCH) blocks = changes + 1;
    }
    return blocks;
}

int thread_count(const Pattern& p) {
    return p.stand_in_stitches ? p.color_count : color_block_count(p);
}

void thread_blocks(const Pattern& p, std::vector<ThreadBlock>& blocks) {
    blocks.clear();
    const int count = color_block_count(p);
    if (count == 0) return;
    ThreadBlock block;
    // The needle starts at the first entry: no thread leads into it.
    double px = p.stitchlist[0].x, py = p.stitchlist[0].y;
    for (int i = 0; i < p.stitch_count; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        if (e.type == COLOR && static_cast<int>(blocks.size()) + 1 < count) {
            // A design that opens with a colour change has an empty block 0 before it.
            block.end = i;
            blocks.push_back(block);
            block = ThreadBlock();
            block.first = i;
        } else if (e.type == STITCH) {
            ++block.stitches;
            const double dx = e.x - px, dy = e.y - py;
            block.length_mm += std::sqrt(dx * dx + dy * dy);
        }
        // As drawn: a colour change does not move the thread's starting point.
        if (e.type != COLOR) {
            px = e.x;
            py = e.y;
        }
    }
    // The last block takes what follows its stitches: colour changes without a stitch
    // after them open no thread.
    block.end = p.stitch_count;
    blocks.push_back(block);
}

int block_of_entry(const std::vector<ThreadBlock>& blocks, int index) {
    if (blocks.empty() || index < 0 || index >= blocks.back().end) return -1;
    // The first block that ends after the entry.
    auto it = std::upper_bound(blocks.begin(), blocks.end(), index,
                               [](int i, const ThreadBlock& b) { return i < b.end; });
    return static_cast<int>(it - blocks.begin());
}

int32_t block_rgb(const Pattern& p, int block) {
    if (block >= 0 && block < p.color_count) return p.colors[block].rgb;
    // Hues a golden angle apart, at a strength that shows on white.
    const double hue = std::fmod(block * 137.508, 360.0) / 60.0;
    const double x = 1 - std::fabs(std::fmod(hue, 2.0) - 1);
    const double c = 180, m = 15;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = c * x;
            break;
        case 1:
            r = c * x, g = c;
            break;
        case 2:
            g = c, b = c * x;
            break;
        case 3:
            g = c * x, b = c;
            break;
        case 4:
            r = c * x, b = c;
            break;
        default:
            r = c, b = c * x;
            break;
    }
    return static_cast<int32_t>(std::lround(r + m) | (std::lround(g + m) << 8) |
                                (std::lround(b + m) << 16));
}

void complete_colors(Pattern& p) { complete_colors(p, color_block_count(p)); }

void complete_colors(Pattern& p, int blocks) {
    // A stand-in's colour changes are not the design's.
    if (p.stand_in_stitches) return;
    if (p.color_count >= blocks) return;
    seed_random_from_clock();
    while (p.color_count < blocks) {
        const int block = p.color_count;
        int32_t best = 0;
        double best_margin = -1e300;
        for (int draw = 0; draw < MAX_DRAWS && best_margin < 0; ++draw) {
            const int32_t candidate = random_color_rgb();
            const double margin = suitability(p, block, candidate);
            if (margin > best_margin) {
                best = candidate;
                best_margin = margin;
            }
        }
        p.add_color(best, "Random", "");
    }
}

double color_distance(int32_t a, int32_t b) {
    // The "red mean" approximation of perceived difference.
    const double mean_red = (red(a) + red(b)) / 2.0;
    const double dr = red(a) - red(b), dg = green(a) - green(b), db = blue(a) - blue(b);
    return std::sqrt((2 + mean_red / 256) * dr * dr + 4 * dg * dg +
                     (2 + (255 - mean_red) / 256) * db * db);
}

double color_luminance(int32_t rgb) {
    return 0.299 * red(rgb) + 0.587 * green(rgb) + 0.114 * blue(rgb);
}
