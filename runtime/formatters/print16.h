// Formatters of the buffers of the 16-bit print calls.
#pragma once

#include "os2/types.h"

ENTRY(VARNOKRT, 28) void FormatPRDINFO16(Pointer16 buffer, USHORT size, USHORT level);
ENTRY(VARNOKRT, 27)
void FormatPRDINFOArray16(Pointer16 buffer, USHORT count, USHORT size, USHORT level);
ENTRY(VARNOKRT, 208) void FormatPRDINFOFields16(Pointer16 buffer, USHORT size, USHORT level);
ENTRY(VARNOKRT, 30) void FormatPRDINFOParmNum16(Pointer16 buffer, USHORT size, USHORT parameter);
ENTRY(VARNOKRT, 29)
void FormatPRDRIVINFOArray16(Pointer16 buffer, USHORT count, USHORT size, USHORT level);
ENTRY(VARNOKRT, 211) void FormatPRIDINFO16(Pointer16 buffer, USHORT size);
ENTRY(VARNOKRT, 32) void FormatPRJINFO16(Pointer16 buffer, USHORT size, USHORT level);
ENTRY(VARNOKRT, 31)
void FormatPRJINFOArray16(Pointer16 buffer, USHORT count, USHORT size, USHORT level);
ENTRY(VARNOKRT, 33)
void FormatPRJINFOParmNum16(Pointer16 buffer, USHORT size, USHORT level, USHORT parameter);
ENTRY(VARNOKRT, 34)
void FormatPRPORTINFOArray16(Pointer16 buffer, USHORT count, USHORT size, USHORT level);
ENTRY(VARNOKRT, 36) void FormatPRQINFO16(Pointer16 buffer, USHORT size, USHORT level);
ENTRY(VARNOKRT, 35)
void FormatPRQINFOArray16(Pointer16 buffer, USHORT count, USHORT size, USHORT level);
ENTRY(VARNOKRT, 215) void FormatPRQINFOFields16(Pointer16 buffer, USHORT size, USHORT level);
ENTRY(VARNOKRT, 38)
void FormatPRQINFOParmNum16(Pointer16 buffer, USHORT size, USHORT level, USHORT parameter);
ENTRY(VARNOKRT, 37)
void FormatPRQPROCINFOArray16(Pointer16 buffer, USHORT count, USHORT size, USHORT level);
