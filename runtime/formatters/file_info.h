// Formatters of file information, find buffers and extended attributes.
#pragma once

#include "os2/types.h"

ENTRY(VARNOKRT, 54) void FormatDENA1Array16(Pointer16 pointer, ULONG count);
ENTRY(VARNOKRT, 127) void FormatEAOP16(Pointer16 pointer);
ENTRY(VARNOKRT, 128) void FormatEAOP2_32(PCVOID pointer);
ENTRY(VARNOKRT, 55) void FormatFEA2Array32(PCVOID pointer, ULONG count);
ENTRY(VARNOKRT, 46) void FormatFILEFINDBUFArray32(PCVOID pointer, ULONG count, ULONG level);
ENTRY(VARNOKRT, 25) void FormatFILEFINDBUFArray16(Pointer16 pointer, USHORT count, USHORT level);
ENTRY(VARNOKRT, 48) void FormatFileInfo32(PCVOID pointer, ULONG level);
ENTRY(VARNOKRT, 39) void FormatFileInfo16(Pointer16 pointer, USHORT level);
ENTRY(VARNOKRT, 52) void FormatPathInfo32(PCVOID pointer, ULONG level);
ENTRY(VARNOKRT, 42) void FormatPathInfo16(Pointer16 pointer, USHORT level);
ENTRY(VARNOKRT, 53) void FormatSetFileInfo32(PCVOID pointer, ULONG level);
ENTRY(VARNOKRT, 43) void FormatSetFileInfo16(Pointer16 pointer, USHORT level);
