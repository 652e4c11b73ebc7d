// The desktop files the build writes from the format table: every readable format has its
// MIME type with its glob, and the menu entry, the thumbnailer and the AppStream entry name
// every such type. The package's licence and changelog: the copyright file carries LICENSE,
// the changelog and the AppStream entry describe this version, and the compressed files are
// compressed as Debian's tools leave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "formats/format_table.h"
#include "support/test_support.h"

namespace {

std::string generated(const char* name) {
    return file_text(std::string(THREADMILL_BINARY_DIR) + "/packaging/" + name);
}

std::string source(const char* name) {
    return file_text(std::string(THREADMILL_SOURCE_DIR) + "/" + name);
}

// The value of the file's MimeType= line.
std::string mime_type_line(const std::string& text) {
    const size_t at = text.find("\nMimeType=");
    if (at == std::string::npos) return "";
    const size_t start = at + 10;
    return text.substr(start, text.find('\n', start) - start);
}

TEST(Packaging, ListsEveryReadableFormat) {
    const std::string xml = generated("threadmill.xml");
    const std::string desktop = mime_type_line(generated("threadmill.desktop"));
    const std::string thumbnailer = mime_type_line(generated("threadmill.thumbnailer"));
    const std::string metainfo = generated("threadmill.metainfo.xml");
    std::string expected;
    for (const FileFormat& format : file_formats()) {
        if (!format.readable()) continue;
        const std::string type = format.list.mime.type;
        expected += type + ";";
        const size_t entry = xml.find("<mime-type type=\"" + type + "\">");
        ASSERT_NE(entry, std::string::npos) << type;
        const std::string glob = std::string("<glob pattern=\"*.") + format.extension + "\"";
        EXPECT_LT(xml.find(glob, entry), xml.find("</mime-type>", entry)) << type;
        EXPECT_NE(metainfo.find("<mediatype>" + type + "</mediatype>"), std::string::npos) << type;
    }
    EXPECT_EQ(desktop, expected);
    EXPECT_EQ(thumbnailer, expected);
}

// The field `name` of a Debian control-style paragraph, its continuation lines unindented
// (" ." is a blank line).
std::string field(const std::string& paragraph, const std::string& name) {
    const std::string key = name + ":";
    size_t at = paragraph.rfind(key, 0) == 0 ? 0 : paragraph.find("\n" + key);
    if (at == std::string::npos) return "";
    if (at > 0) ++at;
    size_t end = paragraph.find('\n', at);
    std::string value = paragraph.substr(at + key.size(), end - at - key.size());
    if (!value.empty() && value[0] == ' ') value.erase(0, 1);
    while (end != std::string::npos && end + 1 < paragraph.size() && paragraph[end + 1] == ' ') {
        const size_t next = paragraph.find('\n', end + 1);
        const std::string line = paragraph.substr(end + 2, next - end - 2);
        value += "\n" + (line == "." ? std::string() : line);
        end = next;
    }
    return value;
}

std::vector<std::string> paragraphs(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find("\n\n", at);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

TEST(Packaging, CopyrightFileCarriesTheLicence) {
    const std::string license = source("LICENSE");
    const std::string holder = "\nCopyright (c) 2027 The Threadmill developers\n\n";
    const size_t at = license.find(holder);
    ASSERT_NE(at, std::string::npos);
    std::string terms = license.substr(at + holder.size());
    terms.pop_back();  // the last line's end

    const std::vector<std::string> copyright = paragraphs(generated("copyright"));
    ASSERT_EQ(copyright.size(), 3u);
    EXPECT_EQ(field(copyright[0], "Format"),
              "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
    EXPECT_EQ(field(copyright[1], "Files"), "*");
    EXPECT_EQ(field(copyright[1], "Copyright"), "2027 The Threadmill developers");
    // Expat is Debian's name for the MIT licence's text.
    EXPECT_EQ(field(copyright[1], "License"), "Expat");
    EXPECT_EQ(field(copyright[2], "License"), "Expat\n" + terms);
}

// The changelog's newest entry is this version, on the day the AppStream entry gives its
// release, whose licence is MIT.
TEST(Packaging, ChangelogAndAppStreamDescribeThisVersion) {
    const std::string changelog = source("packaging/changelog");
    EXPECT_EQ(changelog.substr(0, changelog.find('\n')),
              std::string("threadmill (") + THREADMILL_VERSION + ") unstable; urgency=medium");
    const size_t trailer = changelog.find("\n -- ");
    ASSERT_NE(trailer, std::string::npos);
    // " -- Name <address>  Mon, 04 Jan 2027 12:00:00 +0000": the day, month and year.
    std::istringstream date(changelog.substr(changelog.find(">  ", trailer) + 3));
    std::string weekday, day, month, year;
    date >> weekday >> day >> month >> year;
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int month_number =
        static_cast<int>(std::find(std::begin(months), std::end(months), month) - months) + 1;
    ASSERT_LE(month_number, 12) << month;
    char iso[16];
    std::snprintf(iso, sizeof iso, "%s-%02d-%s", year.c_str(), month_number, day.c_str());

    const std::string metainfo = generated("threadmill.metainfo.xml");
    EXPECT_NE(metainfo.find(std::string("<release version=\"") + THREADMILL_VERSION + "\" date=\"" +
                            iso + "\"/>"),
              std::string::npos)
        << iso;
    EXPECT_NE(metainfo.find("<project_license>MIT</project_license>"), std::string::npos);
}

// Compressed at the most, with neither the file's name nor a time stamp in the header, so
// the package is the same from one build to the next.
TEST(Packaging, CompressedAsDebianDoes) {
    for (const char* name : {"threadmill.1.gz", "threadmill-cli.1.gz", "changelog.gz"}) {
        SCOPED_TRACE(name);
        const Bytes gz =
            read_bytes(std::string(THREADMILL_BINARY_DIR) + "/packaging/compressed/" + name);
        ASSERT_GT(gz.size(), 18u);
        EXPECT_EQ(gz[0], 0x1f);
        EXPECT_EQ(gz[1], 0x8b);
        EXPECT_EQ(gz[3] & 0x08, 0) << "a file name";
        EXPECT_EQ(u32le_at(gz, 4), 0u) << "a time stamp";
        EXPECT_EQ(gz[8], 2) << "not the most compression";
    }
}

}  // namespace
