// VIP designs (Pfaff): a header with scrambled thread colours, then the stitch records as
// three compressed streams (flags, x moves, y moves).
#pragma once

#include <cstddef>

struct Pattern;

// Decodes a VIP file held in memory into `pattern`; `path` names the file in messages.
// 1 on success (warnings, if any, as "Warning: ..." lines in the messages); 0 when the bytes
// are not a VIP file or its stitches cannot be decoded, with the reason set as the format
// error.
int read_vip_bytes(Pattern& pattern, const unsigned char* data, size_t size, const char* path);
