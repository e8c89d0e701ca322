// Formatters of the structures of exceptions, debugging and profiling.
#pragma once

#include "os2/types.h"

ENTRY(VARNOKRT, 100) void FormatCONTEXTRECORD32(PCVOID pointer, UCHAR flags);
ENTRY(VARNOKRT, 267) void FormatDebugBuffer32(PCVOID pointer);
ENTRY(VARNOKRT, 44) void FormatDynamicTraceData32(PCVOID pointer, ULONG command, BOOL atEntry);
ENTRY(VARNOKRT, 23) void FormatDynamicTraceData16(Pointer16 pointer, USHORT command);
ENTRY(VARNOKRT, 45) void FormatDynamicTraceResult32(PCVOID pointer, ULONG command, PCVOID data);
ENTRY(VARNOKRT, 131) void FormatEXCEPTIONREGISTRATIONRECORD32(PCVOID pointer);
ENTRY(VARNOKRT, 132) void FormatEXCEPTIONREPORTRECORD32(PCVOID pointer);
ENTRY(VARNOKRT, 195) void FormatPDR32(PCVOID pointer, BOOL withoutData);
ENTRY(VARNOKRT, 202) void FormatPIR32(PCVOID pointer);
