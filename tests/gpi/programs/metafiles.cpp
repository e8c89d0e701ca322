// Loads a metafile, reads and changes its bytes, and tries to play it.
#include "os2/gpi_metafiles.h"
#include "os2/lib/text_file.h"

int main(int, char**) {
    const HAB anchor = WinInitialize(0);
    // The low 16 bits hold the error number; the severity above them is masked off.
    const auto error = [anchor] { return WinGetLastError(anchor) & 0xFFFF; };
    // The handle is stored before it is printed. The order in which arguments are evaluated is not
    // fixed, and error() must run after the call it reports on.
    const HMF wrong = GpiLoadMetaFile(anchor, "plain.txt");
    Print("plain %lu %lX\n", wrong, error());
    const HMF metafile = GpiLoadMetaFile(anchor, "picture.met");
    Print("length %ld\n", GpiQueryMetaFileLength(metafile));
    const BYTE more[] = {0xAB, 0xCD};
    const BOOL set = GpiSetMetaFileBits(metafile, 7, 2, more);
    BYTE read[4] = {};
    const BOOL got = GpiQueryMetaFileBits(metafile, 5, 4, read);
    Print("set %lu, got %lu: %02X %02X %02X %02X, length %ld\n", set, got, read[0], read[1],
          read[2], read[3], GpiQueryMetaFileLength(metafile));
    const BOOL past = GpiQueryMetaFileBits(metafile, 8, 4, read);
    Print("past %lu %lX\n", past, error());
    // No call has returned 99 as a space, so playing is refused and the error is printed.
    const LONG played = GpiPlayMetaFile(HPS(99), metafile, 0, nullptr, nullptr, 0, nullptr);
    Print("played %ld %lX\n", played, error());
    const BOOL deleted = GpiDeleteMetaFile(metafile);
    // The handle is dead after the first delete, so the second must answer 0.
    const BOOL again = GpiDeleteMetaFile(metafile);
    Print("deleted %lu, again %lu %lX\n", deleted, again, error());
    return 0;
}
