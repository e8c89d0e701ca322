// Formatters of the structures of the video, keyboard and mouse calls.
#pragma once

#include "os2/types.h"

ENTRY(VARNOKRT, 165) void FormatKBDHWID16(Pointer16 pointer);
ENTRY(VARNOKRT, 166) void FormatKBDINFO16(Pointer16 pointer);
ENTRY(VARNOKRT, 167) void FormatKBDKEYINFO16(Pointer16 pointer);
ENTRY(VARNOKRT, 168) void FormatKBDTRANS16(Pointer16 pointer);
ENTRY(VARNOKRT, 178) void FormatMOUEVENTINFO16(Pointer16 pointer);
ENTRY(VARNOKRT, 179) void FormatMOUQUEINFO16(Pointer16 pointer);
ENTRY(VARNOKRT, 189) void FormatNOPTRRECT16(Pointer16 pointer);
ENTRY(VARNOKRT, 220) void FormatPTRLOC16(Pointer16 pointer);
ENTRY(VARNOKRT, 221) void FormatPTRSHAPE16(Pointer16 pointer);
ENTRY(VARNOKRT, 239) void FormatSCALEFACT16(Pointer16 pointer);
ENTRY(VARNOKRT, 249) void FormatSTRINGINBUF16(Pointer16 pointer);
ENTRY(VARNOKRT, 263) void FormatTHRESHOLD16(Pointer16 pointer);
ENTRY(VARNOKRT, 272) void FormatVIOCONFIGINFO16(Pointer16 pointer);
ENTRY(VARNOKRT, 273) void FormatVIOCURSORINFO16(Pointer16 pointer);
ENTRY(VARNOKRT, 274) void FormatVIOFONTINFO16(Pointer16 pointer);
ENTRY(VARNOKRT, 275) void FormatVIOMODEINFO16(Pointer16 pointer);
ENTRY(VARNOKRT, 276) void FormatVIOPHYSBUF16(Pointer16 pointer);
ENTRY(VARNOKRT, 316) void FormatVioStateRequest16(Pointer16 pointer);
