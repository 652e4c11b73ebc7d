// Writes the desktop files that name the design formats, from the format table, so they
// list exactly the formats the program opens. Usage:
//   make_packaging OUTPUT_FOLDER DESKTOP_TEMPLATE THUMBNAILER_TEMPLATE
// Writes threadmill.xml (shared-mime-info), and threadmill.desktop and
// threadmill.thumbnailer from their templates, @MIME_TYPES@ replaced by the types.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "formats/format_table.h"

namespace {

std::string xml_text(const char* text) {
    std::string out;
    for (const char* c = text; *c; ++c) {
        switch (*c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += *c;
        }
    }
    return out;
}

std::string mime_xml() {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!-- Machine-embroidery designs that Threadmill opens (made from its format "
           "table). -->\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const FileFormat& format : file_formats()) {
        if (!format.readable()) continue;
        const MimeInfo& mime = format.list.mime;
        xml << "  <mime-type type=\"" << mime.type << "\">\n"
            << "    <comment>" << xml_text(mime.comment) << "</comment>\n";
        if (mime.parent) xml << "    <sub-class-of type=\"" << mime.parent << "\"/>\n";
        xml << "    <glob pattern=\"*." << format.extension << "\"";
        if (mime.glob_weight) xml << " weight=\"" << mime.glob_weight << "\"";
        xml << "/>\n";
        if (mime.magic) {
            xml << "    <magic priority=\"" << mime.magic_priority << "\">\n"
                << "      <match type=\"string\" offset=\"0\" value=\"" << xml_text(mime.magic)
                << "\"/>\n"
                << "    </magic>\n";
        }
        xml << "  </mime-type>\n";
    }
    xml << "</mime-info>\n";
    return xml.str();
}

std::string mime_type_list() {
    std::string list;
    for (const FileFormat& format : file_formats())
        if (format.readable()) list += std::string(format.list.mime.type) + ";";
    return list;
}

bool read_file(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return static_cast<bool>(in);
}

bool write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (out) return true;
    std::fprintf(stderr, "make_packaging: cannot write %s\n", path.c_str());
    return false;
}

// The template with its one @MIME_TYPES@ replaced.
bool write_from_template(const std::string& template_path, const std::string& path) {
    std::string text;
    const std::string key = "@MIME_TYPES@";
    if (!read_file(template_path, text) || text.find(key) == std::string::npos) {
        std::fprintf(stderr, "make_packaging: %s is not a template with %s\n",
                     template_path.c_str(), key.c_str());
        return false;
    }
    text.replace(text.find(key), key.size(), mime_type_list());
    return write_file(path, text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("Usage: make_packaging OUTPUT_FOLDER DESKTOP_TEMPLATE THUMBNAILER_TEMPLATE\n",
                   stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok = write_file(folder + "/threadmill.xml", mime_xml()) &&
                    write_from_template(argv[2], folder + "/threadmill.desktop") &&
                    write_from_template(argv[3], folder + "/threadmill.thumbnailer");
    return ok ? 0 : 1;
}
