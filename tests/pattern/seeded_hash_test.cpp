#include "pattern/seeded_hash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr HashKey KEY_A = {0x0123456789abcdefull, 0xfedcba9876543210ull};
constexpr HashKey KEY_B = {0x1111111111111111ull, 0x2222222222222222ull};

TEST(SeededHash, FoldsLetterCaseAndDependsOnTheKey) {
    for (const char* name : {"", "a", "Design_Name", "a name longer than eight bytes"}) {
        std::string upper = name;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(seeded_name_hash(name, KEY_A), seeded_name_hash(upper.c_str(), KEY_A)) << name;
        EXPECT_NE(seeded_name_hash(name, KEY_A), seeded_name_hash(name, KEY_B)) << name;
    }
    // Names of every length up to two words differ from their neighbours.
    std::string name;
    for (int i = 0; i < 17; ++i, name += 'x')
        EXPECT_NE(seeded_name_hash(name.c_str(), KEY_A),
                  seeded_name_hash((name + "x").c_str(), KEY_A));
}

// Names made to share one slot of a 4,096-slot table under one key (as a file crafted
// against a known hash would) spread over the table under another.
TEST(SeededHash, NamesCollidingUnderOneKeySpreadUnderAnother) {
    constexpr uint64_t mask = 4095;
    std::vector<std::string> colliding;
    for (int i = 0; colliding.size() < 200; ++i) {
        std::string name = "v_" + std::to_string(i);
        if ((seeded_name_hash(name.c_str(), KEY_A) & mask) == 7) colliding.push_back(name);
    }
    std::map<uint64_t, int> slots;
    for (const std::string& name : colliding) ++slots[seeded_name_hash(name.c_str(), KEY_B) & mask];
    int fullest = 0;
    for (const auto& slot : slots) fullest = std::max(fullest, slot.second);
    EXPECT_LE(fullest, 4);
    EXPECT_GE(slots.size(), 180u);
}

}  // namespace
