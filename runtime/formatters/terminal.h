// Formatters of the structures of the video, keyboard and mouse calls.
#pragma once

#include "os2/types.h"

ENTRY(VARNOKRT, 165) void FormatKBDHWID16(Pointer16 id);
ENTRY(VARNOKRT, 166) void FormatKBDINFO16(Pointer16 status);
ENTRY(VARNOKRT, 167) void FormatKBDKEYINFO16(Pointer16 key);
ENTRY(VARNOKRT, 168) void FormatKBDTRANS16(Pointer16 key);
ENTRY(VARNOKRT, 178) void FormatMOUEVENTINFO16(Pointer16 event);
ENTRY(VARNOKRT, 179) void FormatMOUQUEINFO16(Pointer16 queue);
ENTRY(VARNOKRT, 189) void FormatNOPTRRECT16(Pointer16 area);
ENTRY(VARNOKRT, 220) void FormatPTRLOC16(Pointer16 place);
ENTRY(VARNOKRT, 221) void FormatPTRSHAPE16(Pointer16 shape);
ENTRY(VARNOKRT, 239) void FormatSCALEFACT16(Pointer16 scale);
ENTRY(VARNOKRT, 249) void FormatSTRINGINBUF16(Pointer16 lengths);
ENTRY(VARNOKRT, 263) void FormatTHRESHOLD16(Pointer16 threshold);
ENTRY(VARNOKRT, 272) void FormatVIOCONFIGINFO16(Pointer16 config);
ENTRY(VARNOKRT, 273) void FormatVIOCURSORINFO16(Pointer16 cursor);
ENTRY(VARNOKRT, 274) void FormatVIOFONTINFO16(Pointer16 font);
ENTRY(VARNOKRT, 275) void FormatVIOMODEINFO16(Pointer16 mode);
ENTRY(VARNOKRT, 276) void FormatVIOPHYSBUF16(Pointer16 buffer);
ENTRY(VARNOKRT, 316) void FormatVioStateRequest16(Pointer16 request);
