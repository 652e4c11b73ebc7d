// The desktop files the build writes from the format table: every readable format has its
// MIME type with its glob, and the menu entry, the thumbnailer and the AppStream entry name
// every such type.
#include <gtest/gtest.h>

#include <string>

#include "formats/format_table.h"
#include "support/test_support.h"

namespace {

std::string generated(const char* name) {
    return file_text(std::string(THREADMILL_BINARY_DIR) + "/packaging/" + name);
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

}  // namespace
