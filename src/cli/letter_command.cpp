// Placeholder: replaced by the letter command's own implementation.
#include <cstdio>

#include "cli/commands.h"

int cmd_letter(int, char**) {
    std::fputs("threadmill-cli: letter is not available yet\n", stderr);
    return EXIT_FILE_ERROR;
}
