/*
 * Boils a pattern down to a few figures and compares such figures with a hoop. Files pass through
 * read_design first; one that it refuses yields facts with a reason instead of figures.
 */
#include "library/index/design_facts.h"

#include "formats/dispatch.h"
#include "library/index/read_design.h"
#include "pattern/pattern.h"
#include "pattern/thread_blocks.h"
#include "res/resources.h"

DesignFacts design_facts(const Pattern& p, const FileFormat* format) {
    DesignFacts facts;
    facts.format = format;
    const BoundingBox box = p.pattern_extents();
    facts.width_mm = box.width();
    facts.height_mm = box.height();
    facts.stitches = p.stitch_count;
    facts.colors = thread_count(p);
    for (int i = 0; i < p.stitch_count; ++i) facts.trims += p.stitchlist[i].type == TRIM;
    facts.stand_in = p.stand_in_stitches;
    return facts;
}

DesignFacts read_design_facts(const char* path, Pattern& pattern) {
    std::string reason;
    const FileFormat* format = nullptr;
    // A file that yields no entry at all holds no design, whatever its reader made of it.
    if (read_design(pattern, path, nullptr, Needs::ENTRIES, reason, &format))
        return design_facts(pattern, format);
    // Fresh facts, so nothing a failed read left in `pattern` is counted; the format comes from
    // the name because read_design sets it only on success.
    DesignFacts facts;
    facts.format = format_for_path(path);
    facts.error = reason;
    return facts;
}

std::vector<HoopSize> preset_hoops() {
    std::vector<HoopSize> hoops;
    for (const HoopResource& hoop : kHoops) hoops.push_back({hoop.width, hoop.height});
    return hoops;
}

bool fits_hoop(const DesignFacts& facts, const HoopSize& hoop) {
    if (facts.damaged()) return false;
    // Only the size is known, so the box is laid with a corner at the origin. Its place means
    // nothing, hence HOOP_OFF_CENTRE passes too.
    const BoundingBox design{0, facts.height_mm, facts.width_mm, 0};
    const HoopFit fit = hoop_fit(design, hoop);
    return fit == HOOP_FITS || fit == HOOP_OFF_CENTRE;
}
