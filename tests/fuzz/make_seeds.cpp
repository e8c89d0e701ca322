// Writes the inputs that fuzzing starts from into the given folder.
#include "tests/support/import_images.h"
#include "tests/support/sandbox.h"

// Seeds of two sorts are written below the folder named by the first argument: small executables
// in three formats, which share one list of modules, and pieces of trace text. The traces put
// exits before entries, mix verdicts and line ends, and stretch lines, so that fuzzing starts near
// the summarizer's special cases.
int main(int, char** arguments) {
    const fs::path folder = arguments[1];
    const Modules modules = {"DOSCALLS", "pmdrag", "ZZGPI", "OTHER", "MSG", "PMPIC"};
    // The first number picks a module, counted from 1, so 4 is "OTHER". An import has either a
    // number or a name.
    const Imports imports = {{1, 282}, {2, 0, "DRGDRAG"}, {4, 7}, {5, 2000}, {6, 0, "OTHER"}};
    WriteFile(folder / "executables/lx", LxImage(modules, imports));
    WriteFile(folder / "executables/ne", NeImage(modules, imports));
    WriteFile(folder / "executables/elf", ElfImage(modules));

    const std::string entry = "\r\n0012 0001 | Dos32Write Entry\r\n";
    const std::string exit = "\r\n0012 0001 | Dos32Write Exit at 10:00:00.00\r\n";
    WriteFile(folder / "traces/calls",
              exit + "     PASS | Return code: 0\r\n" + entry + "          | Parameter 1\r\n" +
                  exit + "     FAIL | Return code: 6\r\n" + exit +
                  "          | Return code: ULONG = 0x00000000\r\n" + entry);
    WriteFile(folder / "traces/notes", "< VARNOK: Pausing trace >\n< VARNOK: API entry/exit >\n"
                                       "< VARNOK: Trace information >\n< VARNOK: Resuming >\n");
    std::string labels = "1 1 | " + std::string(238, 'x') + " Exit  \r\n     PASS | Return code:\n";
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        labels += std::string("1 1 | ") + letter + " Entry\n";
    // `entry` begins with a line end, so the 250 spaces make a long line of their own.
    WriteFile(folder / "traces/labels", labels + std::string(250, ' ') + entry);
}
