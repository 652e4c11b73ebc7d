// XXX designs (Singer): a 256-byte header, relative stitch records and a table of RGB thread
// colours.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct Pattern;

// Decodes an XXX file held in memory into `pattern`; `path` names the file in messages.
// 1 on success, warnings as "Warning: ..." lines in `messages`; 0, with the reason set as
// the format error, when the file is too short to hold the header.
int read_xxx_bytes(Pattern& pattern, const unsigned char* data, size_t size, const char* path);

// The bytes of an XXX file for `pattern`, laid out as files from other programs are; moves
// too long for one record are split into jump records (the pattern is not changed). False,
// with `reason` set, when the design does not fit the header's fields.
bool encode_xxx(const Pattern& pattern, std::vector<unsigned char>& bytes, std::string& reason);
