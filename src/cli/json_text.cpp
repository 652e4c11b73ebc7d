/*
 * Turns C strings and doubles into JSON text that callers paste in as it stands. A string is
 * walked from its first byte to its NUL, and each step escapes, copies or re-encodes what it
 * finds; a null pointer gives an empty string. Numbers get three decimals. Neither function keeps
 * state between calls.
 */
#include "cli/json_text.h"

#include <cmath>
#include <cstdio>

std::string json_string(const char* text) {
    std::string out = "\"";
    const auto* c = reinterpret_cast<const unsigned char*>(text ? text : "");
    while (*c) {
        const unsigned char b = *c;
        if (b == '"' || b == '\\') {
            out += '\\';
            out += static_cast<char>(b);
        } else if (b == '\n') {
            out += "\\n";
        } else if (b == '\r') {
            out += "\\r";
        } else if (b == '\t') {
            out += "\\t";
        } else if (b < 0x20 || b == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", b);
            out += escaped;
        } else if (b < 0x80) {
            out += static_cast<char>(b);
        } else {
            // The length of a well-formed UTF-8 sequence starting here, or 0.
            int length = (b & 0xe0) == 0xc0 && b >= 0xc2   ? 2
                         : (b & 0xf0) == 0xe0              ? 3
                         : (b & 0xf8) == 0xf0 && b <= 0xf4 ? 4
                                                           : 0;
            // A failed check sets length to 0, which also ends the loop, so the terminating NUL
            // stops it and nothing past the string is read.
            for (int k = 1; k < length; ++k)
                if ((c[k] & 0xc0) != 0x80) length = 0;
            if (length == 3 && ((b == 0xe0 && c[1] < 0xa0) || (b == 0xed && c[1] >= 0xa0)))
                length = 0;  // overlong, or a surrogate
            if (length == 4 && ((b == 0xf0 && c[1] < 0x90) || (b == 0xf4 && c[1] >= 0x90)))
                length = 0;
            if (length) {
                out.append(reinterpret_cast<const char*>(c), static_cast<size_t>(length));
                c += length;
                continue;
            }
            // Only this one byte is taken as Latin-1 and the next is tested afresh: 0xE9 becomes
            // C3 A9.
            out += static_cast<char>(0xc0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3f));
        }
        ++c;
    }
    return out + "\"";
}

std::string json_number(double value) {
    if (!std::isfinite(value)) return "null";
    char text[64];
    // The decimal point follows LC_NUMERIC, so valid JSON needs the C locale here.
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}
