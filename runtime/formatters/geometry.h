// Formatters of the points, rectangles and transforms of the graphics interface. Each completes the
// current line with its pointer.
#pragma once

#include "os2/types.h"

ENTRY(VARNOKRT, 85) void FormatARCPARAMS32(PCVOID arc);
ENTRY(VARNOKRT, 86) void FormatARCPARAMS16(Pointer16 arc);
ENTRY(VARNOKRT, 154) void FormatGRADIENTL32(PCVOID gradient);
ENTRY(VARNOKRT, 155) void FormatGRADIENTL16(Pointer16 gradient);
ENTRY(VARNOKRT, 173) void FormatMATRIXLF32(PCVOID matrix);
ENTRY(VARNOKRT, 174) void FormatMATRIXLF16(Pointer16 matrix);
ENTRY(VARNOKRT, 205) void FormatPOINTL32(PCVOID point);
ENTRY(VARNOKRT, 206) void FormatPOINTL16(Pointer16 point);
ENTRY(VARNOKRT, 229) void FormatRECTL32(PCVOID rectangle);
ENTRY(VARNOKRT, 230) void FormatRECTL16(Pointer16 rectangle);
ENTRY(VARNOKRT, 234) void FormatRGNRECT32(PCVOID control);
ENTRY(VARNOKRT, 235) void FormatRGNRECT16(Pointer16 control);
ENTRY(VARNOKRT, 241) void FormatSIZEF32(PCVOID size);
ENTRY(VARNOKRT, 242) void FormatSIZEF16(Pointer16 size);
ENTRY(VARNOKRT, 243) void FormatSIZEL32(PCVOID size);
ENTRY(VARNOKRT, 244) void FormatSIZEL16(Pointer16 size);

ENTRY(VARNOKRT, 191) void FormatPOINTLArray32(PCVOID points, ULONG count);
ENTRY(VARNOKRT, 192) void FormatPOINTLArray16(Pointer16 points, USHORT count);
ENTRY(VARNOKRT, 193) void FormatPOLYGONArray32(PCVOID polygons, ULONG count);
ENTRY(VARNOKRT, 281) void FormatRECTLArray32(PCVOID rectangles, ULONG count);
ENTRY(VARNOKRT, 282) void FormatRECTLArray16(Pointer16 rectangles, ULONG count);
ENTRY(VARNOKRT, 317) void FormatWPOINTArray16(Pointer16 points, USHORT count);
