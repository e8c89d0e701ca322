// Files that the runtime opens for itself: the trace and the error file.
//
// Where the system has protected handles, these are numbered out of the program's way and answer
// only to their lock. So the program's own handles are numbered as they would be untraced, and
// nothing that it does to handles that it never opened reaches the trace. An older system, which
// lacks them, gets ordinary handles.
#pragma once

#include "os2/files.h"

struct OwnFile {
    HFILE handle = 0;
    FHLOCK lock = 0;
};

APIRET OpenOwnFile(PCSZ name, OwnFile& file, ULONG flags, ULONG mode);
APIRET CloseOwnFile(const OwnFile& file);
APIRET ReadOwnFile(const OwnFile& file, PVOID buffer, ULONG size, ULONG& actual);
APIRET WriteOwnFile(const OwnFile& file, PCVOID buffer, ULONG size, ULONG& actual);

// Offsets are 64 bits wide where the system has the large-file calls, and 31 bits otherwise: the
// older calls take a signed distance. Beyond what LargestOwnFileOffset gives, seeks and cuts fail.
APIRET SeekOwnFile(const OwnFile& file, LONGLONG distance, ULONG origin, LONGLONG& position);
APIRET ResizeOwnFile(const OwnFile& file, LONGLONG size);
LONGLONG LargestOwnFileOffset();
