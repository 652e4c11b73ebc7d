// A hash of names that a file cannot steer: SipHash-1-3 under a key drawn once per process,
// so names crafted to collide in one run's tables do not collide in another's. Letters are
// folded to lower case (ASCII) first, so names that differ only in case hash alike.
#pragma once

#include <cstdint>

struct HashKey {
    uint64_t k0, k1;
};

// The key every table of this process uses, drawn from the system's random source once.
const HashKey& process_hash_key();

uint64_t seeded_name_hash(const char* name, const HashKey& key);
inline uint64_t seeded_name_hash(const char* name) {
    return seeded_name_hash(name, process_hash_key());
}
