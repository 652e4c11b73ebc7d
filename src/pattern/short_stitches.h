// Remove Short Stitches: stitches shorter than a length (0.3 mm unless asked otherwise) are
// joined into the next one, so the line keeps its shape and no needle point falls within
// that length of the one before. A stitch is the line between two STITCH entries in a row;
// the first and last entries of every run stay where they are (the jumps, trims and colour
// changes around them meet them there), so the last short stitch of a run joins the one
// before it instead. On the selected stitches when any entry is selected, else on all.
#pragma once

#include "pattern/pattern.h"

// Returns how many entries were removed.
int remove_short_stitches(Pattern& p, double min_length_mm, EditRecord* record = nullptr);
