#include "formats/format_table.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "formats/format_file.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "support/test_support.h"

namespace {

bool lower_case_extension(const char* extension) {
    const std::string e = extension ? extension : "";
    if (e.size() != 3) return false;
    for (char c : e)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// What every row needs so that opening, saving, the lists and the packaging work for it.
TEST(FormatTable, EveryRowIsComplete) {
    std::set<std::string> extensions, mime_types;
    std::set<int> list_ranks, dialog_ranks;
    for (const FileFormat& f : file_formats()) {
        SCOPED_TRACE(f.extension ? f.extension : "(null)");
        EXPECT_TRUE(lower_case_extension(f.extension));
        EXPECT_TRUE(extensions.insert(f.extension).second) << "extension twice";
        EXPECT_TRUE(f.name && *f.name);
        EXPECT_TRUE(!f.readable() || (f.read.loading_text && *f.read.loading_text));
        EXPECT_TRUE(!f.read.bytes || f.read.open_error.log);
        EXPECT_TRUE(!f.writable() || (f.write.saving_text && *f.write.saving_text));
        EXPECT_TRUE(!f.write.encode || (f.write.errors.open_error && f.write.errors.fit_error &&
                                        f.write.errors.write_error));
        EXPECT_TRUE(f.list.dialog_name && *f.list.dialog_name);
        EXPECT_TRUE(list_ranks.insert(f.list.list_rank).second) << "list rank twice";
        EXPECT_TRUE(dialog_ranks.insert(f.list.dialog_rank).second) << "dialog rank twice";
        EXPECT_TRUE(f.list.mime.type && mime_types.insert(f.list.mime.type).second);
        EXPECT_TRUE(f.list.mime.comment && *f.list.mime.comment);
        EXPECT_EQ(find_format(f.extension), &f);
    }
}

TEST(FormatTable, LookupIgnoresCase) {
    EXPECT_EQ(find_format("DsT"), &file_format("dst"));
    EXPECT_EQ(find_format("art"), nullptr);
    EXPECT_EQ(find_format(""), nullptr);
    EXPECT_EQ(find_format("dst "), nullptr);
    EXPECT_THROW(file_format("art"), std::out_of_range);  // a fault of the caller, not an end
}

// The seven formats the program has always had keep their places; others come after them.
TEST(FormatTable, ListingOrdersAreTheProgramsOwn) {
    const std::set<std::string> first = {"dst", "csv", "pes", "pcs", "exp", "ksm", "hus"};
    auto order = [&](int FormatListing::*rank) {
        std::string extensions;
        bool later_format = false;
        for (const FileFormat* f : formats_by(rank)) {
            if (!first.count(f->extension)) {
                later_format = true;
                continue;
            }
            EXPECT_FALSE(later_format) << f->extension << " is listed after a later format";
            extensions += f->extension;
        }
        return extensions;
    };
    EXPECT_EQ(order(&FormatListing::list_rank), "dstcsvexppespcsksmhus");
    EXPECT_EQ(order(&FormatListing::dialog_rank), "ksmhuspespcsexpdstcsv");
}

// A row may read its file itself (a format read as a stream): the shared sequence then only
// starts the design and clears the last error before handing over the path.
int file_reader_calls = 0;
std::string file_reader_path;
int record_file_reader(Pattern& p, const char* path) {
    ++file_reader_calls;
    file_reader_path = path;
    p.add_stitch_abs(1, 2, STITCH, 0);
    return 1;
}

TEST(FormatFile, AFileReaderGetsThePath) {
    FileFormat row = file_format("csv");
    row.read.bytes = nullptr;
    row.read.file = record_file_reader;
    ScopedPattern p;
    p->add_stitch_abs(9, 9, STITCH, 0);
    set_format_error("left over");
    EXPECT_EQ(read_format_file(*p, "/no/such/design.csv", row), 1);
    EXPECT_EQ(file_reader_calls, 1);
    EXPECT_EQ(file_reader_path, "/no/such/design.csv");
    EXPECT_EQ(p->stitch_count, 1);  // the row's start step emptied the design first
    EXPECT_STREQ(p->get_variable("Design_Name"), "design.csv");
    EXPECT_EQ(last_format_error(), "");
}

}  // namespace
