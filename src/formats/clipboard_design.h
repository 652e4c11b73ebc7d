// The private form in which Copy puts a design on the system clipboard, for Paste in this or
// any other running copy of the program: the entries exactly (types and positions bit for
// bit) and the threads of the copied blocks. Another program may put anything under the
// form's name, so decoding trusts nothing.
//
//   "TMCLIP" 0 1    magic and version (8 bytes)
//   u32 entries, u32 threads
//   per entry:      i32 type, f64 x, f64 y (IEEE bits, little-endian)
//   per thread:     u32 rgb, u32 length + description, u32 length + catalogue number
#pragma once

#include <cstddef>
#include <vector>

struct Pattern;

// The form's MIME type.
extern const char kClipboardDesignMime[];

// The form's size for `clip`, and the form written into `out`, which holds that many bytes.
size_t clipboard_design_size(const Pattern& clip);
void encode_clipboard_design(const Pattern& clip, unsigned char* out);
// The same into a vector.
void encode_clipboard_design(const Pattern& clip, std::vector<unsigned char>& bytes);
// Fills `clip` (emptied first) with the entries, all selected, and the threads; 0 (and an
// empty clip) for bytes that are not the form whole.
int decode_clipboard_design(Pattern& clip, const unsigned char* data, size_t size);
