// The system's own text format: variables, colours and stitch entries, one per line.
#pragma once

#include <cstddef>

struct Pattern;

// Field n (from 1) of a comma-separated line, double quotes removed. The text lives in
// one of ten rotating buffers of 2048 characters: valid until ten further calls.
const char* csv_field(const char* line, int n);
// The field parsed leniently: leading blanks skipped, stops at the first character that
// does not fit; 0 when no number leads the field.
double csv_field_double(const char* line, int n);
int csv_field_int(const char* line, int n);
// How the reader reads a number: the `size` characters of `text` (no NUL needed) read as
// strtod reads them in the C locale, and 0 for no number, "nan", "inf" or a number beyond
// a double.
double csv_parse_number(const char* text, size_t size);

// read_csv's first step, taken before the file is opened: the pattern emptied, Design_Name
// set to the file name part of `path` and File_Name to `path`.
void csv_start_design(Pattern& pattern, const char* path);
// read_csv on bytes already in memory; `path` names the design (Design_Name, File_Name).
// Returns 1: any content is a design.
int read_csv_bytes(Pattern& pattern, const unsigned char* data, size_t size, const char* path);
// read_csv itself: the file at `path` read as a stream, in pieces, through the checks every
// design file passes (byte_reader.h). A file that cannot be read is reported with the
// format's texts and gives 0; any other gives 1.
int read_csv_file(Pattern& pattern, const char* path);
