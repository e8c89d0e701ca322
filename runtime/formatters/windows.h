// Formatters of the structures of the window manager and the standard dialogs.
#pragma once

#include "os2/types.h"

ENTRY(VARNOKRT, 81) void FormatACCELTABLE32(PCVOID table);
ENTRY(VARNOKRT, 82) void FormatACCELTABLE16(Pointer16 table);
ENTRY(VARNOKRT, 95) void FormatCATCHBUF16(Pointer16 buffer);
ENTRY(VARNOKRT, 98) void FormatCLASSINFO32(PCVOID info);
ENTRY(VARNOKRT, 99) void FormatCLASSINFO16(Pointer16 info);
ENTRY(VARNOKRT, 101) void FormatCONVCONTEXT32(PCVOID context);
ENTRY(VARNOKRT, 22) void FormatCTLCOLORArray32(PCVOID colors, ULONG count);
ENTRY(VARNOKRT, 106) void FormatCURSORINFO32(PCVOID info);
ENTRY(VARNOKRT, 107) void FormatCURSORINFO16(Pointer16 info);
ENTRY(VARNOKRT, 110) void FormatDDESTRUCT32(PCVOID block);
ENTRY(VARNOKRT, 111) void FormatDDESTRUCT16(Pointer16 block);
ENTRY(VARNOKRT, 112) void FormatDESKTOP32(PCVOID desktop);
ENTRY(VARNOKRT, 113) void FormatDESKTOP16(Pointer16 desktop);
ENTRY(VARNOKRT, 116) void FormatDLGTEMPLATE32(PCVOID dialog);
ENTRY(VARNOKRT, 117) void FormatDLGTEMPLATE16(Pointer16 dialog);
ENTRY(VARNOKRT, 137) void FormatFILEDLG32(PCVOID dialog);
ENTRY(VARNOKRT, 145) void FormatFONTDLG32(PCVOID dialog);
ENTRY(VARNOKRT, 148) void FormatFRAMECDATA32(PCVOID frame);
ENTRY(VARNOKRT, 149) void FormatFRAMECDATA16(Pointer16 frame);
ENTRY(VARNOKRT, 164) void FormatICONINFO32(PCVOID icon);
ENTRY(VARNOKRT, 175) void FormatMB2INFO32(PCVOID box);
ENTRY(VARNOKRT, 78) void FormatMenuTemplate32(PCVOID menu);
ENTRY(VARNOKRT, 79) void FormatMenuTemplate16(Pointer16 menu);
ENTRY(VARNOKRT, 181) void FormatMQINFO32(PCVOID queue);
ENTRY(VARNOKRT, 182) void FormatMQINFO16(Pointer16 queue);
ENTRY(VARNOKRT, 190) void FormatOBJCLASSList32(PCVOID first);
ENTRY(VARNOKRT, 203) void FormatPOINTERINFO32(PCVOID info);
ENTRY(VARNOKRT, 204) void FormatPOINTERINFO16(Pointer16 info);
ENTRY(VARNOKRT, 223) void FormatQMSG32(PCVOID message);
ENTRY(VARNOKRT, 224) void FormatQMSG16(Pointer16 message);
ENTRY(VARNOKRT, 254) void FormatSWP32(PCVOID position);
ENTRY(VARNOKRT, 255) void FormatSWP16(Pointer16 position);
ENTRY(VARNOKRT, 307) void FormatSWPArray32(PCVOID positions, ULONG count);
ENTRY(VARNOKRT, 308) void FormatSWPArray16(Pointer16 positions, USHORT count);
ENTRY(VARNOKRT, 265) void FormatTRACKINFO32(PCVOID info);
ENTRY(VARNOKRT, 266) void FormatTRACKINFO16(Pointer16 info);
