// convert IN OUT: read any readable format, write any writable one (the format table).
#include "cli/commands.h"
#include "pattern/pattern.h"

int cmd_convert(int argc, char** argv) {
    if (argc != 3) return cli_usage_error("convert needs IN and OUT");
    const char* in = argv[1];
    const char* out = argv[2];
    // Refuse an unwritable type before spending time on reading.
    if (!cli_check_writable(out)) return EXIT_FILE_ERROR;

    ScopedPattern pattern;
    if (!cli_load_design(*pattern, in, true)) return EXIT_FILE_ERROR;

    return cli_save_design(*pattern, out);
}
