// PCS designs: a header with 16 thread colours and a counted list of absolute stitch records.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct Pattern;

// Decodes a PCS file held in memory into `pattern`; `path` names the file in messages.
// Returns what read_pcs returns for the same bytes.
int read_pcs_bytes(Pattern& pattern, const unsigned char* data, size_t size, const char* path);

// What write_pcs writes. False, with `reason` set, when the design does not fit the format
// (more than 65535 records, or coordinates beyond the 24-bit range).
bool encode_pcs(const Pattern& pattern, std::vector<unsigned char>& bytes, std::string& reason);
