// Formatters of the structures of dragging, help, the switch list and the program list.
#pragma once

#include "os2/types.h"

ENTRY(VARNOKRT, 56) void FormatDRAGIMAGEArray32(PCVOID pointer, ULONG count);
ENTRY(VARNOKRT, 57) void FormatDRAGIMAGEArray16(Pointer16 pointer, ULONG count);
ENTRY(VARNOKRT, 119) void FormatDRAGINFO32(PCVOID pointer);
ENTRY(VARNOKRT, 120) void FormatDRAGINFO16(Pointer16 pointer);
ENTRY(VARNOKRT, 121) void FormatDRAGITEM32(PCVOID pointer);
ENTRY(VARNOKRT, 122) void FormatDRAGITEM16(Pointer16 pointer);
ENTRY(VARNOKRT, 123) void FormatDRAGTRANSFER32(PCVOID pointer);
ENTRY(VARNOKRT, 124) void FormatDRAGTRANSFER16(Pointer16 pointer);
ENTRY(VARNOKRT, 159) void FormatHELPINIT32(PCVOID pointer);
ENTRY(VARNOKRT, 160) void FormatHELPINIT16(Pointer16 pointer);
ENTRY(VARNOKRT, 161) void FormatHELPTABLE32(PCVOID pointer);
ENTRY(VARNOKRT, 162) void FormatHELPTABLE16(Pointer16 pointer);
ENTRY(VARNOKRT, 163) void FormatHPROGARRAY16(Pointer16 pointer, ULONG count);
ENTRY(VARNOKRT, 199) void FormatPIBSTRUCT16(Pointer16 pointer, USHORT size);
ENTRY(VARNOKRT, 209) void FormatPRFPROFILE32(PCVOID pointer);
ENTRY(VARNOKRT, 210) void FormatPRFPROFILE16(Pointer16 pointer);
ENTRY(VARNOKRT, 212) void FormatPROGDETAILS32(PCVOID pointer);
ENTRY(VARNOKRT, 213) void FormatPROGDETAILS16(Pointer16 pointer);
ENTRY(VARNOKRT, 236) void FormatPROGRAMENTRYArray16(Pointer16 pointer, USHORT count);
ENTRY(VARNOKRT, 237) void FormatPROGTITLEArray32(PCVOID pointer, ULONG count);
ENTRY(VARNOKRT, 238) void FormatPROGTITLEArray16(Pointer16 pointer, ULONG count);
ENTRY(VARNOKRT, 250) void FormatSWBLOCK32(PCVOID pointer);
ENTRY(VARNOKRT, 251) void FormatSWBLOCK16(Pointer16 pointer);
ENTRY(VARNOKRT, 252) void FormatSWCNTRL32(PCVOID pointer);
ENTRY(VARNOKRT, 253) void FormatSWCNTRL16(Pointer16 pointer);
