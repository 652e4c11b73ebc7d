// DST, the Tajima machine format: a 512-byte text header, then 3-byte relative moves in
// units of 0.1 mm (at most 121 units per axis), then the byte 26.
#pragma once

#include <cstddef>
#include <cstdint>

struct Pattern;

// The three record bytes for a move of (dx, dy) units; exact for |dx|, |dy| <= 121.
// An END entry is always 0, 0, 243.
void dst_encode_record(int dx, int dy, int type, unsigned char record[3]);
// The signed moves, in units, of the three record bytes.
int dst_decode_x(const unsigned char record[3]);
int dst_decode_y(const unsigned char record[3]);
// The stitch type code that record byte 3 stands for.
int dst_decode_type(unsigned char byte3);

// Stores one header field (two-character key, value text) into the pattern.
void dst_header_field(Pattern& pattern, const char* key, const char* value);
// The value of up to six leading hexadecimal digits (0 when none).
int hex_color_value(const char* text);

// read_dst's first step, taken before the file is opened: the pattern emptied and its
// file_name variable set to `path`.
void dst_start_design(Pattern& pattern, const char* path);
// read_dst on bytes already in memory; `path` becomes the file_name variable.
// Returns 1: any byte sequence is a (possibly empty) design.
int read_dst_bytes(Pattern& pattern, const unsigned char* data, size_t size, const char* path);
