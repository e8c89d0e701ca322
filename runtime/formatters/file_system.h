// Formatters of the structures of file systems, locks, list I/O and pipes.
#pragma once

#include "os2/types.h"

ENTRY(VARNOKRT, 87) void FormatAVAILDATA32(PCVOID pointer);
ENTRY(VARNOKRT, 88) void FormatAVAILDATA16(Pointer16 pointer);
ENTRY(VARNOKRT, 24) void FormatFileIOCommandList16(Pointer16 pointer, USHORT size);
ENTRY(VARNOKRT, 138) void FormatFILELOCK32(PCVOID pointer);
ENTRY(VARNOKRT, 139) void FormatFILELOCK16(Pointer16 pointer);
ENTRY(VARNOKRT, 140) void FormatFILELOCKL32(PCVOID pointer);
ENTRY(VARNOKRT, 47) void FormatFSAttachData32(PCVOID pointer, ULONG size, ULONG action);
ENTRY(VARNOKRT, 26) void FormatFSAttachData16(Pointer16 pointer, USHORT size, USHORT action);
ENTRY(VARNOKRT, 49) void FormatFSInfo32(PCVOID pointer, ULONG size, ULONG level);
ENTRY(VARNOKRT, 40) void FormatFSInfo16(Pointer16 pointer, USHORT size, USHORT level);
ENTRY(VARNOKRT, 150) void FormatFSQBUFFER16(Pointer16 pointer, USHORT size);
ENTRY(VARNOKRT, 151) void FormatFSQBUFFER2_32(PCVOID pointer, ULONG size);
ENTRY(VARNOKRT, 170)
void FormatLISTIOArray32(PCVOID pointer, ULONG count, ULONG mode, BOOL atEntry);
ENTRY(VARNOKRT, 171)
void FormatLISTIOLArray32(PCVOID pointer, ULONG count, ULONG mode, BOOL atEntry);
ENTRY(VARNOKRT, 51) void FormatPIPEINFO32(PCVOID pointer, ULONG size, ULONG level);
ENTRY(VARNOKRT, 41) void FormatPIPEINFO16(Pointer16 pointer, USHORT size, USHORT level);
ENTRY(VARNOKRT, 201) void FormatPIPESEMSTATEArray32(PCVOID pointer, ULONG size);
