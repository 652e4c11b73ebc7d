// The statistics report's worked example, held byte for byte by the report's own test and by
// the command line's `stats`: a 10 mm square's three sides after a jump, a colour change
// between, and the report it gives.
#pragma once

#include <vector>

#include "pattern/pattern.h"

// An entry of a design a test builds: its position in mm and its type.
struct TestPoint {
    double x, y;
    int type;
};

inline const std::vector<TestPoint> kWorkedSquare = {{0, 0, JUMP},     {10, 0, STITCH},
                                                     {10, 10, STITCH}, {10, 10, COLOR},
                                                     {0, 10, STITCH},  {0, 10, END}};

// The report of kWorkedSquare with the design name "square".
inline const char kWorkedSquareStatistics[] =
    "Design name: square\n"
    "Number of stitch entries: 6\n"
    "  Real stitches: 3\n"
    "  Jump stitches: 1\n"
    "  Colors: 2\n"
    "  Unknown stitches: 0\n"
    "Design width x height = 10.0 x 10.0\n"
    "Center of design = 5.0,5.0\n"
    "Total length of stitches: 10.00\n"
    "Maximum stitch length: 10.00 (1 at this length)\n"
    "Minimum stitch length: 10.00 (1 at this length)\n"
    "Average length of stitches: 3.33\n"
    "Stitch length distribution:\n"
    "   0.00-  1.00 == 0\n"
    "   1.00-  2.00 == 0\n"
    "   2.00-  3.00 == 0\n"
    "   3.00-  4.00 == 0\n"
    "   4.00-  5.00 == 0\n"
    "   5.00-  6.00 == 0\n"
    "   6.00-  7.00 == 0\n"
    "   7.00-  8.00 == 0\n"
    "   8.00-  9.00 == 0\n"
    "   9.00- 10.00 == 1\n";
