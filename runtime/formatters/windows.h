// Formatters of the structures of the window manager and the standard dialogs.
#pragma once

#include "os2/types.h"

ENTRY(VARNOKRT, 81) void FormatACCELTABLE32(PCVOID pointer);
ENTRY(VARNOKRT, 82) void FormatACCELTABLE16(Pointer16 pointer);
ENTRY(VARNOKRT, 95) void FormatCATCHBUF16(Pointer16 pointer);
ENTRY(VARNOKRT, 98) void FormatCLASSINFO32(PCVOID pointer);
ENTRY(VARNOKRT, 99) void FormatCLASSINFO16(Pointer16 pointer);
ENTRY(VARNOKRT, 101) void FormatCONVCONTEXT32(PCVOID pointer);
ENTRY(VARNOKRT, 22) void FormatCTLCOLORArray32(PCVOID pointer, ULONG count);
ENTRY(VARNOKRT, 106) void FormatCURSORINFO32(PCVOID pointer);
ENTRY(VARNOKRT, 107) void FormatCURSORINFO16(Pointer16 pointer);
ENTRY(VARNOKRT, 110) void FormatDDESTRUCT32(PCVOID pointer);
ENTRY(VARNOKRT, 111) void FormatDDESTRUCT16(Pointer16 pointer);
ENTRY(VARNOKRT, 112) void FormatDESKTOP32(PCVOID pointer);
ENTRY(VARNOKRT, 113) void FormatDESKTOP16(Pointer16 pointer);
ENTRY(VARNOKRT, 116) void FormatDLGTEMPLATE32(PCVOID pointer);
ENTRY(VARNOKRT, 117) void FormatDLGTEMPLATE16(Pointer16 pointer);
ENTRY(VARNOKRT, 137) void FormatFILEDLG32(PCVOID pointer);
ENTRY(VARNOKRT, 145) void FormatFONTDLG32(PCVOID pointer);
ENTRY(VARNOKRT, 148) void FormatFRAMECDATA32(PCVOID pointer);
ENTRY(VARNOKRT, 149) void FormatFRAMECDATA16(Pointer16 pointer);
ENTRY(VARNOKRT, 164) void FormatICONINFO32(PCVOID pointer);
ENTRY(VARNOKRT, 175) void FormatMB2INFO32(PCVOID pointer);
ENTRY(VARNOKRT, 78) void FormatMenuTemplate32(PCVOID pointer);
ENTRY(VARNOKRT, 79) void FormatMenuTemplate16(Pointer16 pointer);
ENTRY(VARNOKRT, 181) void FormatMQINFO32(PCVOID pointer);
ENTRY(VARNOKRT, 182) void FormatMQINFO16(Pointer16 pointer);
ENTRY(VARNOKRT, 190) void FormatOBJCLASSList32(PCVOID pointer);
ENTRY(VARNOKRT, 203) void FormatPOINTERINFO32(PCVOID pointer);
ENTRY(VARNOKRT, 204) void FormatPOINTERINFO16(Pointer16 pointer);
ENTRY(VARNOKRT, 223) void FormatQMSG32(PCVOID pointer);
ENTRY(VARNOKRT, 224) void FormatQMSG16(Pointer16 pointer);
ENTRY(VARNOKRT, 254) void FormatSWP32(PCVOID pointer);
ENTRY(VARNOKRT, 255) void FormatSWP16(Pointer16 pointer);
ENTRY(VARNOKRT, 307) void FormatSWPArray32(PCVOID pointer, ULONG count);
ENTRY(VARNOKRT, 308) void FormatSWPArray16(Pointer16 pointer, USHORT count);
ENTRY(VARNOKRT, 265) void FormatTRACKINFO32(PCVOID pointer);
ENTRY(VARNOKRT, 266) void FormatTRACKINFO16(Pointer16 pointer);
