// The 16-bit forms of the entries in os2/files.h.
#pragma once

#include "os2/files.h"

// Handles.
ENTRY16(DOSCALLS, 70)
APIRET16 Dos16Open(Far16<const char> name, Far16<USHORT> file, Far16<USHORT> action, ULONG size,
                   USHORT attributes, USHORT flags, USHORT mode, ULONG reserved);
// Adds extended attributes to Dos16Open and widens the mode to 32 bits. The action still comes
// back in 16 bits, so a 32-bit result must not be stored straight through that pointer.
ENTRY16(DOSCALLS, 95)
APIRET16 Dos16Open2(Far16<const char> name, Far16<USHORT> file, Far16<USHORT> action, ULONG size,
                    USHORT attributes, USHORT flags, ULONG mode, Far16<void> extendedAttributes,
                    ULONG reserved);
ENTRY16(DOSCALLS, 59) APIRET16 Dos16Close(USHORT file);
// One call moves at most 65,535 bytes, since both the size and the count are 16 bits wide.
ENTRY16(DOSCALLS, 137)
APIRET16 Dos16Read(USHORT file, Far16<void> buffer, USHORT size, Far16<USHORT> actual);
ENTRY16(DOSCALLS, 138)
APIRET16 Dos16Write(USHORT file, Pointer16 buffer, USHORT size, Far16<USHORT> actual);
// The position is a full 32 bits although the handle and origin are 16, so this pointer, unlike
// most here, refers to four bytes.
ENTRY16(DOSCALLS, 58)
APIRET16 Dos16ChgFilePtr(USHORT file, LONG distance, USHORT origin, Far16<ULONG> position);
ENTRY16(DOSCALLS, 68) APIRET16 Dos16NewSize(USHORT file, ULONG size);
ENTRY16(DOSCALLS, 56) APIRET16 Dos16BufReset(USHORT file);
ENTRY16(DOSCALLS, 61) APIRET16 Dos16DupHandle(USHORT file, Far16<USHORT> copy);
ENTRY16(DOSCALLS, 77)
APIRET16 Dos16QHandType(USHORT file, Far16<USHORT> type, Far16<USHORT> deviceAttributes);
ENTRY16(DOSCALLS, 73) APIRET16 Dos16QFHandState(USHORT file, Far16<USHORT> mode);
ENTRY16(DOSCALLS, 82) APIRET16 Dos16SetFHandState(USHORT file, USHORT mode);
// Sets the total itself; the entries here have no counterpart to DosSetRelMaxFH.
ENTRY16(DOSCALLS, 85) APIRET16 Dos16SetMaxFH(USHORT count);

// Information.
ENTRY16(DOSCALLS, 74)
APIRET16 Dos16QFileInfo(USHORT file, USHORT level, Far16<void> buffer, USHORT size);
ENTRY16(DOSCALLS, 83)
APIRET16 Dos16SetFileInfo(USHORT file, USHORT level, Pointer16 buffer, USHORT size);
// The status structures differ from the 32-bit ones in the width of attrFile: FILESTATUS is 22
// bytes, FILESTATUS3 is 24. A buffer therefore has to be filled in its own form.
ENTRY16(DOSCALLS, 98)
APIRET16 Dos16QPathInfo(Far16<const char> name, USHORT level, Far16<void> buffer, USHORT size,
                        ULONG reserved);
ENTRY16(DOSCALLS, 104)
APIRET16 Dos16SetPathInfo(Far16<const char> name, USHORT level, Pointer16 buffer, USHORT size,
                          USHORT options, ULONG reserved);
// Fetches just the attributes, which the 32-bit calls return as part of a file status.
ENTRY16(DOSCALLS, 75)
APIRET16 Dos16QFileMode(Far16<const char> name, Far16<USHORT> attributes, ULONG reserved);
ENTRY16(DOSCALLS, 84)
APIRET16 Dos16SetFileMode(Far16<const char> name, USHORT attributes, ULONG reserved);

// Names and directories.
ENTRY16(DOSCALLS, 60) APIRET16 Dos16Delete(Far16<const char> name, ULONG reserved);
ENTRY16(DOSCALLS, 67)
APIRET16 Dos16Move(Far16<const char> from, Far16<const char> to, ULONG reserved);
ENTRY16(DOSCALLS, 191)
APIRET16 Dos16EditName(USHORT level, Far16<const char> source, Far16<const char> edit,
                       Far16<char> target, USHORT size);
ENTRY16(DOSCALLS, 66) APIRET16 Dos16MkDir(Far16<const char> name, ULONG reserved);
ENTRY16(DOSCALLS, 80) APIRET16 Dos16RmDir(Far16<const char> name, ULONG reserved);
ENTRY16(DOSCALLS, 57) APIRET16 Dos16ChDir(Far16<const char> name, ULONG reserved);
// Only 16 bits of *size belong to the caller; a 32-bit write would overwrite the two bytes behind
// it.
ENTRY16(DOSCALLS, 71) APIRET16 Dos16QCurDir(USHORT disk, Far16<char> buffer, Far16<USHORT> size);
ENTRY16(DOSCALLS, 81) APIRET16 Dos16SelectDisk(USHORT disk);
// The disk number shrinks to 16 bits, but the drive map stays at 32, as it needs a bit for each of
// 26 letters.
ENTRY16(DOSCALLS, 72) APIRET16 Dos16QCurDisk(Far16<USHORT> disk, Far16<ULONG> driveMap);

// Searches.
ENTRY16(DOSCALLS, 64)
APIRET16 Dos16FindFirst(Far16<const char> pattern, Far16<USHORT> search, USHORT attributes,
                        Far16<void> buffer, USHORT size, Far16<USHORT> count, ULONG reserved);
// The level chooses the entry: FILEFINDBUF is built on a 22-byte status, and FILEFINDBUF2 adds the
// four bytes of cbList. The search handle is read as well as written, and in 16 bits HDIR_CREATE
// is 0xFFFF.
ENTRY16(DOSCALLS, 184)
APIRET16 Dos16FindFirst2(Far16<const char> pattern, Far16<USHORT> search, USHORT attributes,
                         Far16<void> buffer, USHORT size, Far16<USHORT> count, USHORT level,
                         ULONG reserved);
// No level is passed here: the entries keep the layout that the search was started with.
ENTRY16(DOSCALLS, 65)
APIRET16 Dos16FindNext(USHORT search, Far16<void> buffer, USHORT size, Far16<USHORT> count);
ENTRY16(DOSCALLS, 63) APIRET16 Dos16FindClose(USHORT search);
ENTRY16(DOSCALLS, 151)
APIRET16 Dos16SearchPath(USHORT flags, Far16<const char> path, Far16<const char> name,
                         Far16<char> found, USHORT size);
