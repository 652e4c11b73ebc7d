/*
 * Builds the shared high-resolution printer on the first call.
 */
#include "platform/printer.h"

#include <QPrinter>

QPrinter& shared_printer() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}
