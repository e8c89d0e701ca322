// Formatters of points, rectangles, sizes and matrices.
#pragma once

#include "os2/types.h"

ENTRY(VARNOKRT, 85) void FormatARCPARAMS32(PCVOID pointer);
ENTRY(VARNOKRT, 86) void FormatARCPARAMS16(Pointer16 pointer);
ENTRY(VARNOKRT, 154) void FormatGRADIENTL32(PCVOID pointer);
ENTRY(VARNOKRT, 155) void FormatGRADIENTL16(Pointer16 pointer);
ENTRY(VARNOKRT, 173) void FormatMATRIXLF32(PCVOID pointer);
ENTRY(VARNOKRT, 174) void FormatMATRIXLF16(Pointer16 pointer);
ENTRY(VARNOKRT, 205) void FormatPOINTL32(PCVOID pointer);
ENTRY(VARNOKRT, 206) void FormatPOINTL16(Pointer16 pointer);
ENTRY(VARNOKRT, 191) void FormatPOINTLArray32(PCVOID pointer, ULONG count);
ENTRY(VARNOKRT, 192) void FormatPOINTLArray16(Pointer16 pointer, USHORT count);
ENTRY(VARNOKRT, 193) void FormatPOLYGONArray32(PCVOID pointer, ULONG count);
ENTRY(VARNOKRT, 229) void FormatRECTL32(PCVOID pointer);
ENTRY(VARNOKRT, 230) void FormatRECTL16(Pointer16 pointer);
ENTRY(VARNOKRT, 281) void FormatRECTLArray32(PCVOID pointer, ULONG count);
ENTRY(VARNOKRT, 282) void FormatRECTLArray16(Pointer16 pointer, ULONG count);
ENTRY(VARNOKRT, 234) void FormatRGNRECT32(PCVOID pointer);
ENTRY(VARNOKRT, 235) void FormatRGNRECT16(Pointer16 pointer);
ENTRY(VARNOKRT, 241) void FormatSIZEF32(PCVOID pointer);
ENTRY(VARNOKRT, 242) void FormatSIZEF16(Pointer16 pointer);
ENTRY(VARNOKRT, 243) void FormatSIZEL32(PCVOID pointer);
ENTRY(VARNOKRT, 244) void FormatSIZEL16(Pointer16 pointer);
ENTRY(VARNOKRT, 317) void FormatWPOINTArray16(Pointer16 pointer, USHORT count);
