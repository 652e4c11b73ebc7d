// The design formats, one row each: the extension that chooses it, the texts shown while it
// is read and written, its reader and writer, and how the file dialogs, the command line and
// the desktop list it. Opening, saving, the command line, the dialogs, the tests, the fuzz
// targets and the packaging all read this one table, so a new format is a file and a row.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "formats/encoded_writer.h"

struct Pattern;

// Decodes a whole file held in memory into the pattern; `path` names the design and the
// file in warnings. 1 on success, 0 on failure.
using BytesReader = int (*)(Pattern& pattern, const unsigned char* data, size_t size,
                            const char* path);
// Reads the file at `path` itself, for a format read as a stream rather than whole.
using FileReader = int (*)(Pattern& pattern, const char* path);
// What a reader does to the pattern before it opens the file, so that a design whose file
// cannot be opened is still emptied and named.
using ReaderStart = void (*)(Pattern& pattern, const char* path);
// Builds the bytes of the file at `path` (some formats name the design after it), or returns
// false with a reason when the design does not fit. It may change the design: the EXP writer
// inserts the jumps its long moves need, and they stay.
using Encoder = std::function<bool(Pattern& pattern, const char* path,
                                   std::vector<unsigned char>& bytes, std::string& reason)>;
// An encoder that needs nothing of the path.
template <class Encode>
Encoder pathless(Encode encode) {
    return [encode](Pattern& pattern, const char*, std::vector<unsigned char>& bytes,
                    std::string& reason) { return encode(pattern, bytes, reason); };
}
// Writes the file at `path` itself and reports its own failures. 1 on success, 0 on failure.
using FileWriter = std::function<int(Pattern& pattern, const char* path)>;

// What a reader reports when its file cannot be read; each text is followed by the path.
struct OpenErrorTexts {
    const char* status;   // the message pane ("Error opening DST file for read:"), or nullptr
    const char* log;      // the line added to the design's messages
    const char* console;  // a printf format for standard error that takes the path, or nullptr
};

// The shared-mime-info entry the desktop recognises the format's files by.
struct MimeInfo {
    const char* type;     // "application/x-embroidery-dst"
    const char* comment;  // "Tajima embroidery design"
    const char* magic;    // the text such a file starts with, or nullptr
    int magic_priority;
    int glob_weight;     // 0: the default weight
    const char* parent;  // the type these files are also (sub-class-of), or nullptr
};

struct FormatReading {
    const char* loading_text;   // "Loading DST file:", shown with the path before reading
    OpenErrorTexts open_error;  // when the file cannot be read
    ReaderStart start;          // taken before the file is opened (DST, CSV), or nullptr
    BytesReader bytes;          // decodes the file read whole into memory, or standard input
    FileReader file;            // reads a named file itself, as a stream, in place of `bytes`
    // The format carries no thread colours, so an EDR colour file beside the design gives
    // them (formats/edr.h).
    bool colors_from_edr;
};

struct FormatWriting {
    const char* saving_text;    // "Saving EXP file:", shown with the path before writing
    EncodedWriterTexts errors;  // the failures of a write through the encoder
    Encoder encode;             // builds the file's bytes
    FileWriter file;            // writes the file itself; used when there is no encoder
};

// The orders are the ones the program has always listed its formats in.
struct FormatListing {
    const char* dialog_name;  // the file dialogs' own entry ("Tajima (*.dst)")
    int list_rank;    // place in the dialogs' "Embroidery Formats" and in the writable lists
    int dialog_rank;  // place of the own entry in the file dialogs
    MimeInfo mime;
};

struct FileFormat {
    const char* extension;  // "dst": a path's last three characters choose the row, any case
    const char* name;       // "DST"
    FormatReading read;     // a format with neither reader cannot be opened
    FormatWriting write;    // a format with neither writer is read only
    FormatListing list;

    bool readable() const { return read.bytes || read.file; }
    bool writable() const { return write.encode || write.file; }
};

// Every row, in the order opening tests the extensions.
const std::vector<FileFormat>& file_formats();
// The row whose extension is `extension`, compared in any case; nullptr when none is.
const FileFormat* find_format(const std::string& extension);
// The readable row whose MIME magic text `data` starts with, as the desktop types a file by
// its content; nullptr when none matches.
const FileFormat* find_format_by_magic(const unsigned char* data, size_t size);
// The row for one of the table's own extensions; the program's own calls only. An extension
// the table lacks is a fault in the caller: std::out_of_range, naming it.
const FileFormat& file_format(const char* extension);
// The rows ordered by one of the listing ranks (equal ranks in table order).
std::vector<const FileFormat*> formats_by(int FormatListing::*rank);
