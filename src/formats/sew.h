// SEW designs (Janome): a fixed header with the thread colours as Janome chart indices and
// small pictures of the design, then the same stitch stream as JEF files.
#pragma once

#include <cstddef>

struct Pattern;

// Decodes a SEW file held in memory into `pattern`; `path` names the file in messages.
// 1 on success; 0, with the reason set as the format error, when the file ends before its
// stitch data. Repairable damage is reported as "Warning: ..." lines in the messages.
int read_sew_bytes(Pattern& pattern, const unsigned char* data, size_t size, const char* path);
