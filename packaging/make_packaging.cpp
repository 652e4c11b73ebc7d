// Writes the desktop files that name the design formats, from the format table, so they list
// exactly the formats the program reads and writes. Usage:
//   make_packaging OUTPUT_FOLDER MIME_ICON_TEMPLATE TEMPLATE...
// Writes threadmill.xml (shared-mime-info); mime-icons/<icon>.svg for every readable format,
// from MIME_ICON_TEMPLATE with @LABEL@ replaced by the format's name; and every TEMPLATE
// (NAME.in) as OUTPUT_FOLDER/NAME with its keys replaced:
//   @MIME_TYPES@        the MIME types read, each followed by ";" (desktop entries)
//   @MIME_PROVIDES@     the same as AppStream <mediatype> elements
//   @READ_EXTENSIONS@   the extensions read, blank-separated
//   @WRITE_EXTENSIONS@  the extensions threadmill-cli writes, blank-separated
//   @MAN_FORMATS@       the formats as a manual page's list: read, written or both
//   @VERSION@           the program's version
// and, from threadmill-cli's own table of commands and options:
//   @MAN_SYNOPSIS@      the manual page's synopsis: every form of every command
//   @MAN_OPTIONS@       the manual page's options, command by command
//   @CLI_COMMANDS@      the commands, blank-separated
//   @CLI_COMMAND_OPTIONS@  a shell `case` line for each command: its options
//   @CLI_VALUE_OPTIONS@    the options that take a value, as a `case` pattern ("-o | --to")
//   @CLI_OTHER_VALUE_OPTIONS@  those of them whose values the completion cannot offer
// A template that keeps a key of this form that is not in the list is an error.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

#include "cli/command_table.h"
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

// The name the icon themes look a MIME type's icon up by: the type with "-" for "/".
std::string icon_name(const char* type) {
    std::string name = type;
    name[name.find('/')] = '-';
    return name;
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

// A manual page's list of the formats: what each is, and whether it is read and written.
std::string man_formats() {
    std::string text;
    for (const FileFormat& format : file_formats()) {
        const bool written = format.writable();
        if (!format.readable() && !written) continue;
        text += std::string(text.empty() ? "" : "\n") + ".TP\n.B " + format.extension + "\n" +
                format.list.mime.comment + ": " +
                (format.readable() && written ? "read and written"
                 : format.readable()          ? "read"
                                              : "written") +
                ".";
    }
    return text;
}

// A word of a synopsis in the manual's fonts: options and literal words bold, the names of
// arguments italic, brackets and "..." as they stand; "-" is the minus sign.
std::string man_word(const std::string& word) {
    size_t first = 0, last = word.size();
    while (first < last && word[first] == '[') ++first;
    while (last > first && (word[last - 1] == ']' || word[last - 1] == '.')) --last;
    const std::string core = word.substr(first, last - first);
    // The names of arguments start with a capital (IN, OUT.png, WxH); literal words do not.
    const bool argument = !core.empty() && core[0] >= 'A' && core[0] <= 'Z';
    std::string escaped;
    for (char c : core) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    return word.substr(0, first) + (argument ? "\\fI" : "\\fB") + escaped + "\\fR" +
           word.substr(last);
}

std::string man_synopsis() {
    std::string text;
    for (const CliCommand& command : cli_commands()) {
        std::istringstream lines(command.synopsis);
        std::string line;
        while (std::getline(lines, line)) {
            const bool continued = !line.empty() && line[0] == ' ';
            if (!continued)
                text += std::string(text.empty() ? "" : "\n.br\n") + "\\fBthreadmill-cli\\fR";
            std::istringstream words(line);
            std::string word;
            while (words >> word) text += " " + man_word(word);
        }
    }
    return text;
}

std::string man_text(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '-' ? std::string("\\-") : c == '\\' ? std::string("\\e") : std::string(1, c);
    return out;
}

std::string man_options() {
    std::string text;
    for (const CliCommand& command : cli_commands()) {
        if (command.options.empty()) continue;
        text += std::string(text.empty() ? "" : "\n") + ".SS " + command.name;
        for (const CliOption& option : command.options) {
            text += "\n.TP\n.B " + man_text(option.name);
            if (option.value) text += " \\fI" + std::string(option.value) + "\\fR";
            text += "\n" + man_text(option.help) + ".";
        }
    }
    return text;
}

// The completion's pieces: the commands, each command's options, and the options that take
// a value (all of them, and those whose values it cannot offer: not a format or a folder).
void completion_keys(std::map<std::string, std::string>& keys) {
    std::string commands, cases, values, others;
    std::vector<std::string> seen;
    for (const CliCommand& command : cli_commands()) {
        commands += std::string(commands.empty() ? "" : " ") + command.name;
        std::string options;
        for (const CliOption& option : command.options) {
            options += std::string(option.name) + " ";
            const std::string name = option.name;
            if (!option.value || std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
            seen.push_back(name);
            values += (values.empty() ? "" : " | ") + name;
            if (name != "-o" && name != "--to" && name != "--from")
                others += (others.empty() ? "" : " | ") + name;
        }
        cases += std::string(cases.empty() ? "" : "\n") + "        " + command.name +
                 ") options=\"" + options + "--help\" ;;";
    }
    keys["@CLI_COMMANDS@"] = commands;
    keys["@CLI_COMMAND_OPTIONS@"] = cases;
    keys["@CLI_VALUE_OPTIONS@"] = values;
    keys["@CLI_OTHER_VALUE_OPTIONS@"] = others;
}

std::map<std::string, std::string> template_keys() {
    std::string types, provides, read, write;
    for (const FileFormat& format : file_formats()) {
        if (!format.readable()) continue;
        types += std::string(format.list.mime.type) + ";";
        provides += std::string(provides.empty() ? "" : "\n") + "    <mediatype>" +
                    format.list.mime.type + "</mediatype>";
        read += std::string(read.empty() ? "" : " ") + format.extension;
    }
    for (const FileFormat* format : formats_by(&FormatListing::list_rank))
        if (format->writable()) write += std::string(write.empty() ? "" : " ") + format->extension;
    std::map<std::string, std::string> keys = {{"@MIME_TYPES@", types},
                                               {"@MIME_PROVIDES@", provides},
                                               {"@READ_EXTENSIONS@", read},
                                               {"@WRITE_EXTENSIONS@", write},
                                               {"@MAN_FORMATS@", man_formats()},
                                               {"@VERSION@", THREADMILL_VERSION},
                                               {"@MAN_SYNOPSIS@", man_synopsis()},
                                               {"@MAN_OPTIONS@", man_options()}};
    completion_keys(keys);
    return keys;
}

bool read_file(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    if (in) return true;
    std::fprintf(stderr, "make_packaging: cannot read %s\n", path.c_str());
    return false;
}

bool write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (out) return true;
    std::fprintf(stderr, "make_packaging: cannot write %s\n", path.c_str());
    return false;
}

// `text` with every key replaced; false, naming the template, when a key is unknown.
bool fill(std::string& text, const std::map<std::string, std::string>& keys,
          const std::string& template_path) {
    for (const auto& [key, value] : keys) {
        for (size_t at = text.find(key); at != std::string::npos;
             at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    }
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
        size_t end = at + 1;
        while (end < text.size() && ((text[end] >= 'A' && text[end] <= 'Z') || text[end] == '_'))
            ++end;
        if (end > at + 1 && end < text.size() && text[end] == '@') {
            std::fprintf(stderr, "make_packaging: %s has the unknown key %s\n",
                         template_path.c_str(), text.substr(at, end - at + 1).c_str());
            return false;
        }
    }
    return true;
}

std::string output_name(const std::string& template_path) {
    std::string name = template_path.substr(template_path.find_last_of('/') + 1);
    if (name.size() > 3 && name.compare(name.size() - 3, 3, ".in") == 0)
        name.erase(name.size() - 3);
    return name;
}

// Named as the icon themes look a type's icon up, so no MIME entry needs to name it.
bool write_mime_icons(const std::string& folder, const std::string& template_path) {
    std::string icon;
    std::error_code error;
    std::filesystem::create_directories(folder + "/mime-icons", error);
    if (!read_file(template_path, icon)) return false;
    for (const FileFormat& format : file_formats()) {
        if (!format.readable()) continue;
        std::string text = icon;
        if (!fill(text, {{"@LABEL@", format.name}}, template_path) ||
            !write_file(folder + "/mime-icons/" + icon_name(format.list.mime.type) + ".svg", text))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("Usage: make_packaging OUTPUT_FOLDER MIME_ICON_TEMPLATE TEMPLATE...\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    if (!write_file(folder + "/threadmill.xml", mime_xml()) || !write_mime_icons(folder, argv[2]))
        return 1;
    const std::map<std::string, std::string> keys = template_keys();
    for (int i = 3; i < argc; ++i) {
        std::string text;
        if (!read_file(argv[i], text) || !fill(text, keys, argv[i]) ||
            !write_file(folder + "/" + output_name(argv[i]), text))
            return 1;
    }
    return 0;
}
