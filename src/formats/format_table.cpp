/*
 * Keeps one constant table of design formats and answers which row suits an extension, the first
 * bytes of a file or a listing order. The table is built on the first call of file_formats(), and
 * the lookups all go through that function, so they hand out pointers and references into the same
 * vector, good until the program exits. A row holds reader and writer functions beside its texts;
 * format_file.cpp is given a row and calls them. An unknown extension or content gives nullptr,
 * except in file_format(), which throws.
 */
#include "formats/format_table.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "formats/csv.h"
#include "formats/dst.h"
#include "formats/exp.h"
#include "formats/hus.h"
#include "formats/jef.h"
#include "formats/ksm.h"
#include "formats/pcs.h"
#include "formats/pes.h"
#include "formats/sew.h"
#include "formats/vip.h"
#include "formats/vp3.h"
#include "formats/xxx.h"
#include "pattern/pattern.h"

namespace {

// The binary readers report a file they cannot read with one text, in the pane and the log.
constexpr OpenErrorTexts read_error(const char* text) { return {text, text, nullptr}; }

// Each row: extension, name,
//   reading: loading text, open error texts, start, bytes reader, file reader, colours from an
//            EDR file beside the design;
//   writing: saving text, encoder error texts, encoder, file writer;
//   listing: dialog entry, list rank, dialog rank,
//            MIME type, comment, magic text, magic priority, glob weight, parent type.
// The texts' capitals differ from row to row ("pcs", "PES"): each is the text the program
// has always shown, so none is evened out.
// clang-format off
std::vector<FileFormat> make_table() {
    // The values are matched to the fields of FileFormat by position, so a nullptr or number in
    // the wrong place can compile and still change what a format does. A row whose encoder and
    // file writer are both nullptr (hus, sew, vip) holds two empty std::functions, which makes
    // writable() false. DST and CSV give a Pattern member function as file writer; std::function
    // calls it on the pattern it receives. CSV has two readers: a named file goes to
    // read_csv_file, bytes from memory to read_csv_bytes.
    return {
    {"dst", "DST",
     {"Loading DST file:", read_error("Error opening DST file for read:"),
      dst_start_design, read_dst_bytes, nullptr, true},
     {"Saving DST file:", {}, nullptr, &Pattern::write_dst},
     {"Tajima (*.dst)", 1, 6,
      {"application/x-embroidery-dst", "Tajima embroidery design", "LA:", 50, 0, nullptr}}},
    // Ordinary spreadsheets keep text/csv: a design is told apart by its first line, and
    // the lower glob weight leaves plain .csv files to text/csv.
    {"csv", "CSV",
     // "Error open for read: " (sic), not "opening": the log line as it has always read.
     {"Loading CSV file:", {nullptr, "Error open for read: ", "Error opening %s for read\n"},
      csv_start_design, read_csv_bytes, read_csv_file, false},
     {"Saving CSV file:", {}, nullptr, &Pattern::write_csv},
     {"Excel (*.csv)", 2, 7,
      {"application/x-embroidery-csv", "Threadmill embroidery design (CSV)",
       "\"#CSV Embroidery File\"", 80, 40, "text/csv"}}},
    {"pes", "PES",
     {"Loading PES file:", read_error("Error opening PES file for read:"),
      nullptr, read_pes_bytes, nullptr, false},
     {"Saving PES file:",
      {"Error opening PES file for write:", "Error: design does not fit a PES file:",
       "Error writing PES file:"},
      encode_pes, nullptr},
     {"Baby Lock (*.pes)", 4, 3,
      {"application/x-embroidery-pes", "Baby Lock embroidery design (PES)", "#PES", 50, 0,
       nullptr}}},
    {"pcs", "PCS",
     {"Loading PCS file:", read_error("Error opening pcs file for read:"),
      nullptr, read_pcs_bytes, nullptr, false},
     {"Saving PCS file:",
      {"Error opening pcs file for write:", "Error: design does not fit a PCS file:",
       "Error writing pcs file:"},
      pathless(encode_pcs), nullptr},
     {"PCS", 5, 4,
      {"application/x-embroidery-pcs", "PCS embroidery design", nullptr, 0, 0, nullptr}}},
    {"exp", "EXP",
     {"Loading EXP file:", read_error("Error opening EXP file for read:"),
      nullptr, read_exp_bytes, nullptr, true},
     {"Saving EXP file:",
      {"Error opening EXP file for write:", "Error: design too large for an EXP file:",
       "Error writing EXP file:"},
      pathless(encode_exp_design), nullptr},
     {"EXP", 3, 5,
      {"application/x-embroidery-exp", "EXP embroidery design", nullptr, 0, 0, nullptr}}},
    {"ksm", "KSM",
     {"Loading KSM file:", read_error("Error opening KSM file for read:"),
      nullptr, read_ksm_bytes, nullptr, true},
     {"Saving KSM file:",
      {"Error opening ksm file for write:", "Error: design does not fit a KSM file:",
       "Error writing ksm file:"},
      pathless(encode_ksm), nullptr},
     {"KSM", 6, 1,
      {"application/x-embroidery-ksm", "KSM embroidery design", nullptr, 0, 0, nullptr}}},
    {"hus", "HUS",
     {"Loading HUS file:", read_error("Error opening hus file for read:"),
      nullptr, read_hus_bytes, nullptr, false},
     {nullptr, {}, nullptr, nullptr},
     {"HUS", 7, 2,
      {"application/x-embroidery-hus", "HUS embroidery design", nullptr, 0, 0, nullptr}}},
    {"jef", "JEF",
     {"Loading JEF file:", read_error("Error opening JEF file for read:"),
      nullptr, read_jef_bytes, nullptr, false},
     {"Saving JEF file:",
      {"Error opening JEF file for write:", "Error: design does not fit a JEF file:",
       "Error writing JEF file:"},
      pathless(encode_jef), nullptr},
     {"Janome (*.jef)", 8, 8,
      {"application/x-embroidery-jef", "Janome embroidery design (JEF)", nullptr, 0, 0,
       nullptr}}},
    {"sew", "SEW",
     {"Loading SEW file:", read_error("Error opening SEW file for read:"),
      nullptr, read_sew_bytes, nullptr, false},
     {nullptr, {}, nullptr, nullptr},
     {"Janome (*.sew)", 9, 9,
      {"application/x-embroidery-sew", "Janome embroidery design (SEW)", nullptr, 0, 0,
       nullptr}}},
    {"xxx", "XXX",
     {"Loading XXX file:", read_error("Error opening XXX file for read:"),
      nullptr, read_xxx_bytes, nullptr, false},
     {"Saving XXX file:",
      {"Error opening XXX file for write:", "Error: design does not fit an XXX file:",
       "Error writing XXX file:"},
      pathless(encode_xxx), nullptr},
     {"Singer (*.xxx)", 10, 10,
      {"application/x-embroidery-xxx", "Singer embroidery design (XXX)", nullptr, 0, 0,
       nullptr}}},
    {"vp3", "VP3",
     {"Loading VP3 file:", read_error("Error opening VP3 file for read:"),
      nullptr, read_vp3_bytes, nullptr, false},
     {"Saving VP3 file:",
      {"Error opening VP3 file for write:", "Error: design does not fit a VP3 file:",
       "Error writing VP3 file:"},
      pathless(encode_vp3), nullptr},
     {"Husqvarna Viking / Pfaff (*.vp3)", 11, 11,
      {"application/x-embroidery-vp3", "Husqvarna Viking embroidery design (VP3)", "%vsm%",
       50, 0, nullptr}}},
    {"vip", "VIP",
     {"Loading VIP file:", read_error("Error opening VIP file for read:"),
      nullptr, read_vip_bytes, nullptr, false},
     {nullptr, {}, nullptr, nullptr},
     {"Husqvarna Viking (*.vip)", 12, 12,
      {"application/x-embroidery-vip", "Husqvarna Viking embroidery design (VIP)", nullptr,
       0, 0, nullptr}}},
    };
}
// clang-format on

bool same_letters(const std::string& a, const char* b) {
    // Comparing the lengths first keeps b[i] inside the text and stops a prefix from matching:
    // "ds" or ".dst" is not "dst".
    if (a.size() != std::char_traits<char>::length(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        // Only `a` is folded, so the table's extensions must be written in lower case: 'D' becomes
        // 'd' and equals the row's letter, but a row spelt "DST" would match nothing. Folding A to
        // Z by hand keeps the result independent of the locale.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

}  // namespace

const std::vector<FileFormat>& file_formats() {
    // A local static is built once, even when several threads call first together, and other
    // static objects may use it while they are being set up.
    static const std::vector<FileFormat> table = make_table();
    return table;
}

// The first matching row wins, so a second row with the same extension would be out of reach. The
// extension comes without its dot; an empty one matches no row.
const FileFormat* find_format(const std::string& extension) {
    for (const FileFormat& format : file_formats())
        if (same_letters(extension, format.extension)) return &format;
    return nullptr;
}

// Rows are tried in table order and magic_priority is not consulted. That is enough while no magic
// text begins with another one; "LA:", "#PES", "%vsm%" and the quoted CSV line differ in their
// first character.
const FileFormat* find_format_by_magic(const unsigned char* data, size_t size) {
    for (const FileFormat& format : file_formats()) {
        const char* magic = format.list.mime.magic;
        // Formats without a magic text, such as PCS or JEF, can be found by extension only.
        if (!magic || !format.readable()) continue;
        const size_t length = std::char_traits<char>::length(magic);
        // The size test must come first, since std::equal reads `length` bytes of `data`: two
        // bytes "LA" are too short for "LA:" and are not compared. A plain char may be signed
        // while the data is unsigned, so a magic text should stay within ASCII to match on every
        // platform.
        if (size >= length && std::equal(magic, magic + length, data)) return &format;
    }
    return nullptr;
}

// Goes through find_format, so case does not matter here either. The result is a reference into
// the table, not a copy, and `extension` must not be null.
const FileFormat& file_format(const char* extension) {
    const FileFormat* format = find_format(extension);
    if (!format)
        throw std::out_of_range(std::string("the format table has no row for \"") + extension +
                                "\"");
    return *format;
}

// The caller picks the order with a member pointer, &FormatListing::list_rank or
// &FormatListing::dialog_rank. By list_rank the rows begin dst, csv, exp, pes; by dialog_rank they
// begin ksm, hus, pes, pcs.
std::vector<const FileFormat*> formats_by(int FormatListing::*rank) {
    std::vector<const FileFormat*> rows;
    // The loop variable has to be a reference: the address of a copy would dangle after each turn.
    // Sorting pointers also leaves the table itself in the order the lookups search it.
    for (const FileFormat& format : file_formats()) rows.push_back(&format);
    std::stable_sort(rows.begin(), rows.end(), [rank](const FileFormat* a, const FileFormat* b) {
        return a->list.*rank < b->list.*rank;
    });
    return rows;
}
