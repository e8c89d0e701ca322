// Messages from message files, with strings inserted into them.
#pragma once

#include "os2/errors.h"
#include "os2/types.h"

inline constexpr ULONG MaximumInsertions = 9;

inline constexpr APIRET ERROR_MR_MID_NOT_FOUND = 317;
inline constexpr APIRET ERROR_MR_UN_ACC_MSGF = 318;
inline constexpr APIRET ERROR_MR_INV_MSGF_FORMAT = 319;
inline constexpr APIRET ERROR_MR_INV_IVCOUNT = 320;

// A program's DosGetMessage adds the address of the messages bound into it, and the entry removes
// that argument itself: its callers remove only the seven others. So does DosQueryMessageCP.
ENTRY(MSG, 6)
APIRET DosTrueGetMessage(PCVOID boundMessages, PSZ* table, ULONG count, PSZ buffer, ULONG size,
                         ULONG number, PCSZ file, ULONG* length);
ENTRY(MSG, 8)
APIRET DosIQueryMessageCP(PSZ buffer, ULONG size, PCSZ file, ULONG* length, PCVOID boundMessages);
ENTRY(MSG, 4)
APIRET DosInsertMessage(PSZ* table, ULONG count, PCSZ message, ULONG messageLength, PSZ buffer,
                        ULONG size, ULONG* length);

ENTRY16(MSG, 2)
APIRET16 Dos16TrueGetMessage(Far16<Far16<char>> table, USHORT count, Far16<char> buffer,
                             USHORT size, USHORT number, Far16<const char> file,
                             Far16<USHORT> length, Far16<const void> boundMessages);
ENTRY16(MSG, 3)
APIRET16 Dos16InsMessage(Far16<Far16<char>> table, USHORT count, Far16<const char> message,
                         USHORT messageLength, Far16<char> buffer, USHORT size,
                         Far16<USHORT> length);
ENTRY16(MSG, 7)
APIRET16 Dos16IQueryMessageCP(Far16<char> buffer, USHORT size, Far16<const char> file,
                              Far16<USHORT> length, Far16<const void> boundMessages);
