/*
 * Prints the expected lines to standard output while the call under check writes to the trace;
 * EndCheck closes both with the same marker line.
 */
#include "tests/programs/formatter_check.h"

#include "os2/lib/text_file.h"
#include "runtime/formatters/scalars.h"

// Standard output gets what the trace should get.

void BeginCheck(int line, PCSZ expected) {
    Print("\n< VARNOK: line %d >\n%s", line, expected + (*expected == '\n'));
    BeginRecord();
    LogNote("line %d", line);
}

void EndCheck() {
    Print("  end NULL\n");
    FormatLabel("end ");
    FormatPointer32(nullptr);
    EndRecord();
    ResetTestMemory();
}
