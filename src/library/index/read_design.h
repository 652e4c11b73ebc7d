// One design read the way every command and the library read it: the opening sequence of
// File Open without a window, with the checks the readers cannot make themselves, and the
// reason in words when it fails.
#pragma once

#include <string>
#include <vector>

struct FileFormat;
struct Pattern;

// What the reader of a design needs of it: anything, an entry besides the end mark, or a
// stitch that sews.
enum class Needs { ANYTHING, ENTRIES, STITCHES };

// Reads the design file `path` into `pattern`, or, when `bytes` is given (standard input),
// those bytes, for which `path` only names the design and `format` must be given. The format
// is `format` when given, else the one the last three characters name, else the one the
// file's first bytes show. True, with the format read in `chosen` when asked; false with
// `reason` ("is a folder, not a design file", the reader's own reason...), which names no
// file: the caller puts the name before it.
bool read_design(Pattern& pattern, const char* path, const FileFormat* format, Needs needs,
                 std::string& reason, const FileFormat** chosen = nullptr,
                 const std::vector<unsigned char>* bytes = nullptr);
