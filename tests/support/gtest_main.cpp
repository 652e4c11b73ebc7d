// The main of every GoogleTest program here. As GoogleTest's own, but a run in which a case
// skipped ends with SKIPPED_EXIT, which ctest reports as a test that did not run: a skipped
// case is never counted as passed.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    if (failed != 0) return failed;
    return testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? SKIPPED_EXIT : 0;
}
