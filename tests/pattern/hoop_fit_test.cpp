// Whether a design fits a hoop centred on the origin, and the message that says so.
#include "pattern/hoop_fit.h"

#include <gtest/gtest.h>

#include "pattern/pattern.h"

namespace {

// Checks the fit verdict, its message text and the quarter turn that brings a design into a hoop,
// using hand-made extents and one small real pattern. Extents run left, top, right, bottom with y
// pointing up, so top is the larger y. The same box and hoop go to both the verdict and the
// message, so the two must agree on each case.
BoundingBox box(double left, double top, double right, double bottom) {
    return BoundingBox{left, top, right, bottom};
}

}  // namespace

TEST(HoopFit, FitsTooSmallOrOffCentre) {
    const HoopSize hoop{100, 100};
    // The size alone does not decide: the last row is only 40 mm wide, but its right edge at 80
    // lies past the field's edge at 50. Touching the edge still counts as inside.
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

TEST(HoopFit, RotateToFitTurnsAndCentres) {
    const HoopSize hoop{130, 180};
    // 180 is wider than 130, but turned the design is 120 x 180, and the full 180 height is still
    // allowed.
    EXPECT_EQ(hoop_fit(box(0, 120, 180, 0), hoop), HOOP_FITS_TURNED);
    EXPECT_EQ(hoop_fit_message(box(0, 120, 180, 0), hoop),
              "The design (180.0 x 120.0 mm) does not fit the 130 x 180 mm hoop as it lies; Edit > "
              "Rotate to Fit turns it to fit");
    // Neither way works here: 190 exceeds both sides of the hoop.
    EXPECT_EQ(hoop_fit(box(0, 140, 190, 0), hoop), HOOP_TOO_SMALL);

    ScopedPattern p;
    p->add_stitch_abs(0, 0, STITCH, 1);  // the selection does not limit it
    p->add_stitch_abs(180, 0, STITCH, 0);
    p->add_stitch_abs(180, 120, STITCH, 0);
    ASSERT_TRUE(rotate_to_fit(*p, hoop));
    const BoundingBox turned = p->pattern_extents();
    EXPECT_EQ(turned.width(), 120);
    EXPECT_EQ(turned.height(), 180);
    EXPECT_EQ(hoop_fit(turned, hoop), HOOP_FITS);  // centred too: it lay beside the centre
    // Turned to the right: the first entry, at the bottom left, is now at the top left.
    EXPECT_EQ(p->stitchlist[0].x, turned.left);
    EXPECT_EQ(p->stitchlist[0].y, turned.top);
    EXPECT_EQ(p->stitchlist[0].selected, 1);
    // The design now fits as it lies, so a second call reports false.
    EXPECT_FALSE(rotate_to_fit(*p, hoop));
}

TEST(HoopFit, NoHoopAndSizeTexts) {
    EXPECT_TRUE(HoopSize{}.none());
    // A hoop without a size sets no limit, so even a 1000 mm square fits and the message stays
    // empty.
    EXPECT_EQ(hoop_fit(box(-500, 500, 500, -500), HoopSize{}), HOOP_FITS);
    EXPECT_EQ(hoop_fit_message(box(0, 1, 1, 0), HoopSize{}), "");
    EXPECT_EQ(hoop_size_text(HoopSize{360, 200}), "360 x 200 mm");
    EXPECT_EQ(hoop_size_text(HoopSize{126.5, 110}), "126.5 x 110 mm");
    // Half of each side falls on either side of the origin: 130 gives -65 to 65.
    const BoundingBox field = HoopSize{130, 180}.field();
    EXPECT_EQ(field.left, -65);
    EXPECT_EQ(field.top, 90);
    EXPECT_EQ(field.right, 65);
    EXPECT_EQ(field.bottom, -90);
}
