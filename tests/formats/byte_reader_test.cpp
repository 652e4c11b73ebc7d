/*
 * Checks that ByteReader decodes big-endian numbers from a bounded buffer and moves its position
 * by the bytes used, while a read or skip that does not fit fails and leaves the position where it
 * was.
 */
#include "formats/byte_reader.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ByteReader, BigEndianNumbers) {
    const unsigned char b[] = {0x12, 0x34, 0xFF, 0xFF, 0xFF, 0x9C, 0x01};
    ByteReader in(b, sizeof b);
    uint16_t u16;
    int32_t s32;
    ASSERT_TRUE(in.u16be(u16));
    EXPECT_EQ(u16, 0x1234);
    ASSERT_TRUE(in.s32be(s32));
    // The bytes FF FF FF 9C are -100 in two's complement.
    EXPECT_EQ(s32, -100);
    EXPECT_EQ(in.position(), 6u);
    // Too few bytes left: nothing is read and nothing consumed.
    uint32_t u32 = 7;
    EXPECT_FALSE(in.u32be(u32));
    EXPECT_FALSE(in.u16be(u16));
    EXPECT_EQ(u32, 7u);
    EXPECT_EQ(in.position(), 6u);
}

TEST(ByteReader, SkipStopsAtTheEnd) {
    const unsigned char b[] = {1, 2, 3};
    ByteReader in(b, sizeof b);
    EXPECT_TRUE(in.skip(2));
    EXPECT_FALSE(in.skip(2));
    EXPECT_EQ(in.position(), 2u);
    EXPECT_TRUE(in.skip(1));
    EXPECT_TRUE(in.at_end());
    EXPECT_TRUE(in.skip(0));
}

}  // namespace
