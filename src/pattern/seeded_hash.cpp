/*
 * Hashes a name by packing its case-folded bytes eight to a word and mixing each word into four
 * 64-bit lanes primed from the key. The key is drawn on first use and then kept, so hashes agree
 * within a run but must not be stored for another.
 */
#include "pattern/seeded_hash.h"

#include <chrono>
#include <random>

namespace {

// b must be 1 to 63: 0 or 64 would shift by the full width, which is undefined.
inline uint64_t rotate(uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

struct SipState {
    uint64_t v0, v1, v2, v3;

    explicit SipState(const HashKey& key)
        : v0(key.k0 ^ 0x736f6d6570736575ull),
          v1(key.k1 ^ 0x646f72616e646f6dull),
          v2(key.k0 ^ 0x6c7967656e657261ull),
          v3(key.k1 ^ 0x7465646279746573ull) {}

    void round() {
        v0 += v1;
        v1 = rotate(v1, 13);
        v1 ^= v0;
        v0 = rotate(v0, 32);
        v2 += v3;
        v3 = rotate(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotate(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotate(v1, 17);
        v1 ^= v2;
        v2 = rotate(v2, 32);
    }
    void absorb(uint64_t m) {
        v3 ^= m;
        round();
        v0 ^= m;
    }
};

inline unsigned char fold(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

HashKey draw_key() {
    HashKey key{};
    try {
        std::random_device source;
        key.k0 = (uint64_t{source()} << 32) ^ source();
        key.k1 = (uint64_t{source()} << 32) ^ source();
    } catch (...) {
        // No random source: the clock and the key's own address still differ between runs.
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        key.k0 = static_cast<uint64_t>(now) * 0x9e3779b97f4a7c15ull;
        key.k1 = reinterpret_cast<uintptr_t>(&key) ^ rotate(key.k0, 29);
    }
    return key;
}

}  // namespace

const HashKey& process_hash_key() {
    // Threads racing to the first call still get one key: the language runs this initialiser once.
    static const HashKey key = draw_key();
    return key;
}

uint64_t seeded_name_hash(const char* name, const HashKey& key) {
    SipState s(key);
    const unsigned char* c = reinterpret_cast<const unsigned char*>(name);
    uint64_t word = 0, length = 0;
    for (; *c; ++c, ++length) {
        // Low byte first: "Ab" gives 0x6261.
        word |= uint64_t{fold(*c)} << (8 * (length & 7));
        if ((length & 7) == 7) {
            s.absorb(word);
            word = 0;
        }
    }
    // At most seven bytes are left over, so the top byte is free for the length modulo 256; an
    // eight-letter name leaves just 8 << 56.
    s.absorb(word | (length << 56));
    s.v2 ^= 0xff;
    s.round();
    s.round();
    s.round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}
