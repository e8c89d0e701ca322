// Formatters of the structures of the Control Program: time, processes, semaphores, sessions.
#pragma once

#include "os2/types.h"

ENTRY(VARNOKRT, 102) void FormatCOUNTRYCODE32(PCVOID pointer);
ENTRY(VARNOKRT, 103) void FormatCOUNTRYCODE16(Pointer16 pointer);
ENTRY(VARNOKRT, 104) void FormatCOUNTRYINFO32(PCVOID pointer, ULONG size);
ENTRY(VARNOKRT, 105) void FormatCOUNTRYINFO16(Pointer16 pointer, USHORT size);
ENTRY(VARNOKRT, 108) void FormatDATETIME32(PCVOID pointer);
ENTRY(VARNOKRT, 109) void FormatDATETIME16(Pointer16 pointer);
ENTRY(VARNOKRT, 118) void FormatDOSFSRSEM16(Pointer16 pointer);
ENTRY(VARNOKRT, 129) void FormatERRINFO32(PCVOID pointer);
ENTRY(VARNOKRT, 130) void FormatERRINFO16(Pointer16 pointer);
ENTRY(VARNOKRT, 152) void FormatFSRSEM2_16(Pointer16 pointer);
ENTRY(VARNOKRT, 153) void FormatGINFOSEG16(Pointer16 pointer);
ENTRY(VARNOKRT, 156) void FormatGRESEMT32(PCVOID pointer);
ENTRY(VARNOKRT, 169) void FormatLINFOSEG16(Pointer16 pointer);
ENTRY(VARNOKRT, 50) void FormatMessageCP32(PCVOID pointer, ULONG size);
ENTRY(VARNOKRT, 180) void FormatMPAFFINITY32(PCVOID pointer);
ENTRY(VARNOKRT, 188) void FormatMUXSEMLIST16(Pointer16 pointer);
ENTRY(VARNOKRT, 198) void FormatPIB32(PCVOID pointer);
ENTRY(VARNOKRT, 200) void FormatPIDINFO16(Pointer16 pointer);
ENTRY(VARNOKRT, 219) void FormatPTRACEBUF16(Pointer16 pointer);
ENTRY(VARNOKRT, 222) void FormatQMRESULT16(Pointer16 pointer);
ENTRY(VARNOKRT, 225) void FormatQWORD32(PCVOID pointer);
ENTRY(VARNOKRT, 226) void FormatQWORD16(Pointer16 pointer);
ENTRY(VARNOKRT, 283) void FormatREGISTERDATA16(PCVOID pointer);
ENTRY(VARNOKRT, 231) void FormatREQUESTDATA32(PCVOID pointer);
ENTRY(VARNOKRT, 232) void FormatRESULTCODES32(PCVOID pointer);
ENTRY(VARNOKRT, 233) void FormatRESULTCODES16(Pointer16 pointer);
ENTRY(VARNOKRT, 240) void FormatSEMRECORD32(PCVOID pointer);
ENTRY(VARNOKRT, 304) void FormatSEMRECORDArray32(PCVOID pointer, ULONG count);
ENTRY(VARNOKRT, 245) void FormatSTARTDATA32(PCVOID pointer);
ENTRY(VARNOKRT, 246) void FormatSTARTDATA16(Pointer16 pointer);
ENTRY(VARNOKRT, 247) void FormatSTATUSDATA32(PCVOID pointer);
ENTRY(VARNOKRT, 248) void FormatSTATUSDATA16(Pointer16 pointer);
ENTRY(VARNOKRT, 262) void FormatTHREADCREATE32(PCVOID pointer);
ENTRY(VARNOKRT, 264) void FormatTIB32(PCVOID pointer);
