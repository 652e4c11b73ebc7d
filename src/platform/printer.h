// The printer that Print, Print Preview and Print Setup share for the whole run, so the
// choices made in one dialog hold for the next print.
#pragma once

class QPrinter;

QPrinter& shared_printer();
