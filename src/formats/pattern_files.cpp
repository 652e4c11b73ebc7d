// Pattern's reading and writing members: each runs its format's row of the format table
// through the one file-reading or writing sequence. (write_dst and write_csv, which write
// their files themselves, are in dst.cpp and csv.cpp.)
#include "formats/format_file.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"

int Pattern::read_dst(const char* path) {
    return read_format_file(*this, path, file_format("dst"));
}
int Pattern::read_csv(const char* path) {
    return read_format_file(*this, path, file_format("csv"));
}
int Pattern::read_pes(const char* path) {
    return read_format_file(*this, path, file_format("pes"));
}
int Pattern::read_pcs(const char* path) {
    return read_format_file(*this, path, file_format("pcs"));
}
int Pattern::read_exp(const char* path) {
    return read_format_file(*this, path, file_format("exp"));
}
int Pattern::read_ksm(const char* path) {
    return read_format_file(*this, path, file_format("ksm"));
}
int Pattern::read_hus(const char* path) {
    return read_format_file(*this, path, file_format("hus"));
}

int Pattern::write_exp(const char* path) {
    return write_format_file(*this, path, file_format("exp"));
}
int Pattern::write_pcs(const char* path) {
    return write_format_file(*this, path, file_format("pcs"));
}
int Pattern::write_pes(const char* path) {
    return write_format_file(*this, path, file_format("pes"));
}
int Pattern::write_ksm(const char* path) {
    return write_format_file(*this, path, file_format("ksm"));
}
