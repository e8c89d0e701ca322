// Formatters of the buffers of the spooler, and the data that opens a device.
#pragma once

#include "os2/types.h"

ENTRY(VARNOKRT, 114) void FormatDEVOPENDATA32(PCVOID items, ULONG count);
ENTRY(VARNOKRT, 115) void FormatDEVOPENDATA16(Pointer16 items, ULONG count);
ENTRY(VARNOKRT, 125) void FormatDRIVDATA32(PCVOID driver);
ENTRY(VARNOKRT, 126) void FormatDRIVDATA16(Pointer16 driver);
ENTRY(VARNOKRT, 296) void FormatPathName32(PCVOID buffer, ULONG size, ULONG level);
ENTRY(VARNOKRT, 291) void FormatPortFromQArray32(PCVOID buffer, ULONG size, ULONG level);
ENTRY(VARNOKRT, 292) void FormatPRDINFO32(PCVOID buffer, ULONG size, ULONG level);
ENTRY(VARNOKRT, 284)
void FormatPRDINFOArray32(PCVOID buffer, ULONG count, ULONG size, ULONG level);
ENTRY(VARNOKRT, 207) void FormatPRDINFOFields32(PCVOID buffer, ULONG size, ULONG level);
ENTRY(VARNOKRT, 299) void FormatPRDINFOParmNum32(PCVOID buffer, ULONG size, ULONG parameter);
ENTRY(VARNOKRT, 293) void FormatPRDRIVINFO32(PCVOID buffer, ULONG size, ULONG level);
ENTRY(VARNOKRT, 285)
void FormatPRDRIVINFOArray32(PCVOID buffer, ULONG count, ULONG size, ULONG level);
ENTRY(VARNOKRT, 300) void FormatPRDRIVINFOParmNum32(PCVOID buffer, ULONG size, ULONG parameter);
ENTRY(VARNOKRT, 216) void FormatPrinterAlertRecord32(PCVOID buffer, ULONG size);
ENTRY(VARNOKRT, 288)
void FormatPRINTERINFOArray32(PCVOID buffer, ULONG count, ULONG size, ULONG level);
ENTRY(VARNOKRT, 295) void FormatPRJINFO32(PCVOID buffer, ULONG size, ULONG level);
ENTRY(VARNOKRT, 286)
void FormatPRJINFOArray32(PCVOID buffer, ULONG count, ULONG size, ULONG level);
ENTRY(VARNOKRT, 301)
void FormatPRJINFOParmNum32(PCVOID buffer, ULONG size, ULONG level, ULONG parameter);
ENTRY(VARNOKRT, 297) void FormatPRPORTINFO32(PCVOID buffer, ULONG size, ULONG level);
ENTRY(VARNOKRT, 287)
void FormatPRPORTINFOArray32(PCVOID buffer, ULONG count, ULONG size, ULONG level);
ENTRY(VARNOKRT, 302) void FormatPRPORTINFOParmNum32(PCVOID buffer, ULONG size, ULONG parameter);
ENTRY(VARNOKRT, 298) void FormatPRQINFO32(PCVOID buffer, ULONG size, ULONG level);
ENTRY(VARNOKRT, 289)
void FormatPRQINFOArray32(PCVOID buffer, ULONG count, ULONG size, ULONG level);
ENTRY(VARNOKRT, 214) void FormatPRQINFOFields32(PCVOID buffer, ULONG size, ULONG level);
ENTRY(VARNOKRT, 303)
void FormatPRQINFOParmNum32(PCVOID buffer, ULONG size, ULONG level, ULONG parameter);
ENTRY(VARNOKRT, 290)
void FormatPRQPROCINFOArray32(PCVOID buffer, ULONG count, ULONG size, ULONG level);
ENTRY(VARNOKRT, 294) void FormatQMJOBINFO32(PCVOID buffer, ULONG size, ULONG level);
ENTRY(VARNOKRT, 194) void FormatXlateCmdRecord32(PCVOID buffer);
