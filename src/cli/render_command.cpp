// Placeholder: replaced by the render command's own implementation.
#include <cstdio>

#include "cli/commands.h"

int cmd_render(int, char**) {
    std::fputs("threadmill-cli: render is not available yet\n", stderr);
    return EXIT_FILE_ERROR;
}
