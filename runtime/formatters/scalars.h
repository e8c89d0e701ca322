// Formatters of everything that is not a structure: values, pointers, strings, arrays and dumps.
#pragma once

#include "os2/types.h"

// These complete the current line.

ENTRY(VARNOKRT, 310) void FormatUChar(UCHAR value);
ENTRY(VARNOKRT, 314) void FormatUShort(USHORT value);
ENTRY(VARNOKRT, 311) void FormatULong(ULONG value);
ENTRY(VARNOKRT, 77) void FormatLongLong(ULONG high, ULONG low);
ENTRY(VARNOKRT, 61) void FormatFixed(ULONG value);
ENTRY(VARNOKRT, 176) void FormatMessageIdULong(ULONG id);
ENTRY(VARNOKRT, 177) void FormatMessageIdUShort(USHORT id);

ENTRY(VARNOKRT, 277) void FormatPointer32(PCVOID pointer);
ENTRY(VARNOKRT, 278) void FormatPointer16(Pointer16 pointer);

ENTRY(VARNOKRT, 96) void FormatPChar32(PCVOID pointer);
ENTRY(VARNOKRT, 97) void FormatPChar16(Pointer16 pointer);
ENTRY(VARNOKRT, 270) void FormatPUShort32(PCVOID pointer);
ENTRY(VARNOKRT, 271) void FormatPUShort16(Pointer16 pointer);
ENTRY(VARNOKRT, 268) void FormatPULong32(PCVOID pointer);
ENTRY(VARNOKRT, 269) void FormatPULong16(Pointer16 pointer);
ENTRY(VARNOKRT, 172) void FormatPLongLong32(PCVOID pointer);
ENTRY(VARNOKRT, 141) void FormatPFixed32(PCVOID pointer);
ENTRY(VARNOKRT, 142) void FormatPFixed16(Pointer16 pointer);

ENTRY(VARNOKRT, 143) void FormatPfn32(PCVOID function);
ENTRY(VARNOKRT, 144) void FormatPfn16(Pointer16 function);
ENTRY(VARNOKRT, 196) void FormatPPfn32(PCVOID slot);
ENTRY(VARNOKRT, 197) void FormatPPfn16(Pointer16 slot);

ENTRY(VARNOKRT, 256) void FormatPsz32(PCVOID text);
ENTRY(VARNOKRT, 257) void FormatPsz16(Pointer16 text);
ENTRY(VARNOKRT, 217) void FormatPPsz32(PCVOID slot);
ENTRY(VARNOKRT, 218) void FormatPPsz16(Pointer16 slot);
ENTRY(VARNOKRT, 83) void FormatPAPSZ32(PCVOID slots);       // string pointers, up to a null one
ENTRY(VARNOKRT, 260) void FormatPszList32(PCVOID block);    // strings, up to an empty one
ENTRY(VARNOKRT, 261) void FormatPszList16(Pointer16 block); // the same

// These write lines of their own, below a line that is complete.

ENTRY(VARNOKRT, 258) void FormatPszArray32(PCVOID slots, ULONG count);
ENTRY(VARNOKRT, 259) void FormatPszArray16(Pointer16 slots, USHORT count);
ENTRY(VARNOKRT, 315) void FormatUShortArray16(Pointer16 array, USHORT count);
ENTRY(VARNOKRT, 312) void FormatULongArray32(PCVOID array, ULONG count);
ENTRY(VARNOKRT, 313) void FormatULongArray16(Pointer16 array, USHORT count);
ENTRY(VARNOKRT, 62) void FormatFixedArray32(PCVOID array, ULONG count);
ENTRY(VARNOKRT, 63) void FormatFixedArray16(Pointer16 array, ULONG count);

ENTRY(VARNOKRT, 17) void FormatHexDump32(PCVOID bytes, ULONG size);
ENTRY(VARNOKRT, 18) void FormatHexDump16(Pointer16 bytes, ULONG size);
ENTRY(VARNOKRT, 19) void FormatProbedHexDump32(PCVOID bytes); // for a buffer of unknown size
ENTRY(VARNOKRT, 20) void FormatProbedHexDump16(Pointer16 bytes);

// These two find the stack through EBP, which must point at the wrapper's frame.
ENTRY(VARNOKRT, 305) void LogStackDump32();
ENTRY(VARNOKRT, 306) void LogStackDump16();

// Starts a line one level deeper, for the next formatter to complete.
ENTRY(VARNOKRT, 76) void FormatLabel(PCSZ text);
