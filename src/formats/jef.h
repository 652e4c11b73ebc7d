// JEF designs (Janome): a header with the thread colours as indices into Janome's thread
// chart, then a stream of relative stitch records. SEW files (sew.h) carry the same stream
// and the same chart indices, so the stream and the chart are shared from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Pattern;
class ByteReader;

// Decodes a JEF file held in memory into `pattern`; `path` names the file in messages.
// 1 on success; 0, with the reason set as the format error, when the file has no stitch data.
// Damage that still leaves a design (a cut-off stream, missing colours) is repaired and
// reported as "Warning: ..." lines in the pattern's messages.
int read_jef_bytes(Pattern& pattern, const unsigned char* data, size_t size, const char* path);

// The bytes of a JEF file for `pattern`: one record per entry up to the first END entry
// (moves longer than 12.7 mm get jumps before them in the file; the pattern is unchanged).
// False, with `reason` set, when the design does not fit the format's fields.
bool encode_jef(const Pattern& pattern, std::vector<unsigned char>& bytes, std::string& reason);

// Adds the colour of Janome chart index `index`, with the index as its catalogue number.
// An index the chart table does not know gets a made-up colour of its own.
void add_janome_color(Pattern& pattern, long index);

// Decodes the stitch stream at `in`'s position, the first record moving from (x, y) in
// tenths of a millimetre, up to its end mark; the pattern always ends with an END entry.
// Streams cut short or holding unknown marks get a warning naming `name`. Returns the
// number of colour blocks read.
int read_janome_stream(Pattern& pattern, ByteReader& in, int64_t x, int64_t y,
                       const std::string& name);

// Warns when the file names fewer colours (`named`) than the design has `blocks`; the
// colours the others get are made up once the reading is done (complete_colors).
void warn_of_unnamed_colors(Pattern& pattern, int blocks, int named, const std::string& name);
