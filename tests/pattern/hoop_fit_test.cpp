// Whether a design fits a hoop centred on the origin, and the message that says so.
#include "pattern/hoop_fit.h"

#include <gtest/gtest.h>

namespace {

// Edges go left, top, right, bottom with y pointing up, so top is the larger y: (-30, 20, 25.4,
// -22.5) is 55.4 wide and 42.5 tall.
BoundingBox box(double left, double top, double right, double bottom) {
    return BoundingBox{left, top, right, bottom};
}

}  // namespace

// A design larger than the hoop in either direction gives HOOP_TOO_SMALL, even though it also
// crosses the edge. The last case is 40 mm wide and would fit, but it reaches x = 80 and the field
// ends at 50. Touching the edge still fits.
TEST(HoopFit, FitsTooSmallOrOffCentre) {
    const HoopSize hoop{100, 100};
    struct Case {
        const char* what;
        BoundingBox design;
        HoopFit fit;
        const char* message;
    } cases[] = {
        {"inside", box(-30, 20, 25.4, -22.5), HOOP_FITS,
         "The design (55.4 x 42.5 mm) fits the 100 x 100 mm hoop"},
        {"exactly the field", box(-50, 50, 50, -50), HOOP_FITS,
         "The design (100.0 x 100.0 mm) fits the 100 x 100 mm hoop"},
        {"too wide", box(-60, 10, 60.5, -10), HOOP_TOO_SMALL,
         "The design (120.5 x 20.0 mm) does not fit the 100 x 100 mm hoop"},
        {"too tall", box(0, 101, 1, 0), HOOP_TOO_SMALL,
         "The design (1.0 x 101.0 mm) does not fit the 100 x 100 mm hoop"},
        {"small but beside the centre", box(40, 10, 80, -10), HOOP_OFF_CENTRE,
         "The design (40.0 x 20.0 mm) lies partly outside the 100 x 100 mm hoop; Edit > Center "
         "Design moves it in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hoop_fit(c.design, hoop), c.fit);
        EXPECT_EQ(hoop_fit_message(c.design, hoop), c.message);
    }
}

TEST(HoopFit, NoHoopAndSizeTexts) {
    EXPECT_TRUE(HoopSize{}.none());
    // A default hoop sets no limit, so even 1000 x 1000 mm fits and the message stays empty.
    EXPECT_EQ(hoop_fit(box(-500, 500, 500, -500), HoopSize{}), HOOP_FITS);
    EXPECT_EQ(hoop_fit_message(box(0, 1, 1, 0), HoopSize{}), "");
    EXPECT_EQ(hoop_size_text(HoopSize{360, 200}), "360 x 200 mm");
    // A fraction is printed when there is one; whole sizes get no ".0".
    EXPECT_EQ(hoop_size_text(HoopSize{126.5, 110}), "126.5 x 110 mm");
    const BoundingBox field = HoopSize{130, 180}.field();
    EXPECT_EQ(field.left, -65);
    EXPECT_EQ(field.top, 90);
    EXPECT_EQ(field.right, 65);
    EXPECT_EQ(field.bottom, -90);
}
