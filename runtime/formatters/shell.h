// Formatters of the structures of dragging, help, the switch list and the program list.
#pragma once

#include "os2/types.h"

ENTRY(VARNOKRT, 56) void FormatDRAGIMAGEArray32(PCVOID images, ULONG count);
ENTRY(VARNOKRT, 57) void FormatDRAGIMAGEArray16(Pointer16 images, ULONG count);
ENTRY(VARNOKRT, 119) void FormatDRAGINFO32(PCVOID drag);
ENTRY(VARNOKRT, 120) void FormatDRAGINFO16(Pointer16 drag);
ENTRY(VARNOKRT, 121) void FormatDRAGITEM32(PCVOID item);
ENTRY(VARNOKRT, 122) void FormatDRAGITEM16(Pointer16 item);
ENTRY(VARNOKRT, 123) void FormatDRAGTRANSFER32(PCVOID transfer);
ENTRY(VARNOKRT, 124) void FormatDRAGTRANSFER16(Pointer16 transfer);
ENTRY(VARNOKRT, 159) void FormatHELPINIT32(PCVOID init);
ENTRY(VARNOKRT, 160) void FormatHELPINIT16(Pointer16 init);
ENTRY(VARNOKRT, 161) void FormatHELPTABLE32(PCVOID table);
ENTRY(VARNOKRT, 162) void FormatHELPTABLE16(Pointer16 table);
ENTRY(VARNOKRT, 163) void FormatHPROGARRAY16(Pointer16 handles, ULONG count);
ENTRY(VARNOKRT, 199) void FormatPIBSTRUCT16(Pointer16 program, USHORT size);
ENTRY(VARNOKRT, 209) void FormatPRFPROFILE32(PCVOID names);
ENTRY(VARNOKRT, 210) void FormatPRFPROFILE16(Pointer16 names);
ENTRY(VARNOKRT, 212) void FormatPROGDETAILS32(PCVOID program);
ENTRY(VARNOKRT, 213) void FormatPROGDETAILS16(Pointer16 program);
ENTRY(VARNOKRT, 236) void FormatPROGRAMENTRYArray16(Pointer16 programs, USHORT count);
ENTRY(VARNOKRT, 237) void FormatPROGTITLEArray32(PCVOID programs, ULONG count);
ENTRY(VARNOKRT, 238) void FormatPROGTITLEArray16(Pointer16 programs, ULONG count);
ENTRY(VARNOKRT, 250) void FormatSWBLOCK32(PCVOID block);
ENTRY(VARNOKRT, 251) void FormatSWBLOCK16(Pointer16 block);
ENTRY(VARNOKRT, 252) void FormatSWCNTRL32(PCVOID control);
ENTRY(VARNOKRT, 253) void FormatSWCNTRL16(Pointer16 control);
