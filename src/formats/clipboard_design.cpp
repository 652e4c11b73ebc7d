/*
 * Turns a design into one flat block of bytes for the clipboard and back again. Encoding is two
 * steps that must agree: the size is computed first, then the put helpers write through a moving
 * cursor with no bounds checks of their own. Decoding runs the same layout through a ByteReader,
 * which refuses reads past the end, and a failure at any point leaves the clip cleared.
 */
#include "formats/clipboard_design.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "formats/byte_reader.h"
#include "pattern/pattern.h"

const char kClipboardDesignMime[] = "application/x-threadmill-design";

namespace {

constexpr unsigned char kMagic[8] = {'T', 'M', 'C', 'L', 'I', 'P', 0, 1};
constexpr size_t kEntryBytes = 4 + 8 + 8;
// The smallest thread possible, the colour and two zero text lengths, so dividing the bytes left
// by it gives an upper limit on the thread count.
constexpr size_t kThreadBytes = 4 + 4 + 4;  // without its texts

// Little-endian fields written at `at`.
unsigned char* put_u32(unsigned char* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
    return at + 4;
}

unsigned char* put_f64(unsigned char* at, double v) {
    // Shifting the bits out of an integer fixes the byte order whatever the machine's own; 1.0 has
    // the bits 0x3FF0000000000000, so it ends in the bytes F0 3F.
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) at[i] = static_cast<unsigned char>(bits >> (8 * i));
    return at + 8;
}

unsigned char* put_text(unsigned char* at, const char* text) {
    const size_t n = text ? std::strlen(text) : 0;
    at = put_u32(at, static_cast<uint32_t>(n));
    return std::copy(text, text + n, at);
}

// Must match what put_text writes, length prefix included: "Red" takes 7 bytes, a null text 4.
size_t text_size(const char* text) { return 4 + (text ? std::strlen(text) : 0); }

bool read_f64(ByteReader& in, double& v) {
    uint32_t low, high;
    if (!in.u32le(low) || !in.u32le(high)) return false;
    const uint64_t bits = static_cast<uint64_t>(high) << 32 | low;
    std::memcpy(&v, &bits, sizeof v);
    // An infinity or NaN fails the whole decode, so no entry gets a position that is not finite.
    return std::isfinite(v);
}

bool read_text(ByteReader& in, std::string& text) {
    uint32_t n;
    // The length is checked against the bytes left before the resize, so a false length cannot
    // cause a huge allocation.
    if (!in.u32le(n) || n > in.remaining()) return false;
    text.resize(n);
    return in.bytes(reinterpret_cast<unsigned char*>(&text[0]), n);
}

bool decode(Pattern& clip, ByteReader& in) {
    unsigned char magic[sizeof kMagic];
    uint32_t entries, threads;
    if (!in.bytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0 ||
        !in.u32le(entries) || !in.u32le(threads))
        return false;
    // Counts the bytes cannot hold are refused before anything is reserved.
    if (entries > static_cast<uint32_t>(MAX_STITCHES) ||
        threads > static_cast<uint32_t>(MAX_COLORS) || entries > in.remaining() / kEntryBytes ||
        threads > (in.remaining() - entries * kEntryBytes) / kThreadBytes)
        return false;
    clip.reserve_stitches(static_cast<int>(entries));
    for (uint32_t i = 0; i < entries; ++i) {
        uint32_t type;
        StitchEntry e{};
        if (!in.u32le(type) || !read_f64(in, e.x) || !read_f64(in, e.y)) return false;
        // The comparison is unsigned, so a negative type such as -1 reads as 0xffffffff and
        // becomes UNKNOWN too.
        e.type = type <= static_cast<uint32_t>(TRIM) ? static_cast<int32_t>(type) : UNKNOWN;
        e.selected = 1;
        clip.stitchlist[clip.stitch_count++] = e;  // room reserved above
    }
    std::string description, catalog;
    for (uint32_t i = 0; i < threads; ++i) {
        uint32_t rgb;
        if (!in.u32le(rgb) || !read_text(in, description) || !read_text(in, catalog)) return false;
        clip.add_color(static_cast<int32_t>(rgb & 0xffffff), description.c_str(), catalog.c_str());
    }
    // Bytes left over after the last thread mean the counts and the data disagree, so they are
    // refused.
    return in.at_end();
}

}  // namespace

// Two entries and one thread with "Red" and no catalogue number give 8 + 8 + 40 + 4 + 7 + 4 = 71
// bytes.
size_t clipboard_design_size(const Pattern& clip) {
    size_t size = sizeof kMagic + 8 + kEntryBytes * static_cast<size_t>(clip.stitch_count);
    for (int i = 0; i < clip.color_count; ++i)
        size +=
            4 + text_size(clip.colors[i].description) + text_size(clip.colors[i].catalog_number);
    return size;
}

void encode_clipboard_design(const Pattern& clip, unsigned char* out) {
    unsigned char* at = std::copy(kMagic, kMagic + sizeof kMagic, out);
    at = put_u32(at, static_cast<uint32_t>(clip.stitch_count));
    at = put_u32(at, static_cast<uint32_t>(clip.color_count));
    for (int i = 0; i < clip.stitch_count; ++i) {
        const StitchEntry& e = clip.stitchlist[i];
        at = put_f64(put_f64(put_u32(at, static_cast<uint32_t>(e.type)), e.x), e.y);
    }
    for (int i = 0; i < clip.color_count; ++i) {
        const ColorEntry& c = clip.colors[i];
        at = put_text(put_text(put_u32(at, static_cast<uint32_t>(c.rgb)), c.description),
                      c.catalog_number);
    }
}

void encode_clipboard_design(const Pattern& clip, std::vector<unsigned char>& bytes) {
    bytes.resize(clipboard_design_size(clip));
    encode_clipboard_design(clip, bytes.data());
}

int decode_clipboard_design(Pattern& clip, const unsigned char* data, size_t size) {
    clip.clear_pattern();
    ByteReader in(data, size);
    if (decode(clip, in)) return 1;
    // The decode may have added entries or threads before it failed.
    clip.clear_pattern();
    return 0;
}
