// Formatters of fonts, bitmaps and attribute bundles.
#pragma once

#include "os2/types.h"

ENTRY(VARNOKRT, 70) void FormatBitmapBitsForCreate32(PCVOID bits, PCVOID info);
ENTRY(VARNOKRT, 66) void FormatBitmapBitsForCreate16(Pointer16 bits, Pointer16 info);
ENTRY(VARNOKRT, 71) void FormatBitmapBitsForDraw32(PCVOID bits, PCVOID info, PCVOID points);
ENTRY(VARNOKRT, 67)
void FormatBitmapBitsForDraw16(Pointer16 bits, Pointer16 info, Pointer16 points);
ENTRY(VARNOKRT, 72) void FormatBitmapBitsForQuery32(PCVOID bits, PCVOID info, ULONG scanLines);
ENTRY(VARNOKRT, 68)
void FormatBitmapBitsForQuery16(Pointer16 bits, Pointer16 info, ULONG scanLines);
ENTRY(VARNOKRT, 73) void FormatBitmapBitsForSet32(PCVOID bits, PCVOID info);
ENTRY(VARNOKRT, 69) void FormatBitmapBitsForSet16(Pointer16 bits, Pointer16 info);
ENTRY(VARNOKRT, 89) void FormatBITMAPINFO2_32(PCVOID info);
ENTRY(VARNOKRT, 90) void FormatBITMAPINFO2_16(Pointer16 info);
ENTRY(VARNOKRT, 91) void FormatBITMAPINFOHEADER2_32(PCVOID header);
ENTRY(VARNOKRT, 92) void FormatBITMAPINFOHEADER2_16(Pointer16 header);
ENTRY(VARNOKRT, 93) void FormatBUNDLE32(PCVOID bundle, ULONG primitive);
ENTRY(VARNOKRT, 94) void FormatBUNDLE16(Pointer16 bundle, USHORT primitive);
ENTRY(VARNOKRT, 133) void FormatFACENAMEDESC32(PCVOID face);
ENTRY(VARNOKRT, 134) void FormatFACENAMEDESC16(Pointer16 face);
ENTRY(VARNOKRT, 135) void FormatFATTRS32(PCVOID font);
ENTRY(VARNOKRT, 136) void FormatFATTRS16(Pointer16 font);
ENTRY(VARNOKRT, 60) void FormatFFDESCS2Array32(PCVOID array, ULONG count);
ENTRY(VARNOKRT, 58) void FormatFFDESCSArray32(PCVOID array, ULONG count);
ENTRY(VARNOKRT, 59) void FormatFFDESCSArray16(Pointer16 array, ULONG count);
ENTRY(VARNOKRT, 146) void FormatFONTMETRICS32(PCVOID metrics, ULONG size);
ENTRY(VARNOKRT, 147) void FormatFONTMETRICS16(Pointer16 metrics, ULONG size);
ENTRY(VARNOKRT, 64) void FormatFONTMETRICSArray32(PCVOID array, ULONG elementSize, ULONG count);
ENTRY(VARNOKRT, 65)
void FormatFONTMETRICSArray16(Pointer16 array, ULONG elementSize, ULONG count);
ENTRY(VARNOKRT, 157) void FormatHCINFOArray32(PCVOID array, ULONG count);
ENTRY(VARNOKRT, 158) void FormatHCINFOArray16(Pointer16 array, ULONG count);
ENTRY(VARNOKRT, 74) void FormatKERNINGPAIRSArray32(PCVOID array, ULONG count);
ENTRY(VARNOKRT, 75) void FormatKERNINGPAIRSArray16(Pointer16 array, ULONG count);
ENTRY(VARNOKRT, 228) void FormatRASTERIZERCAPS32(PCVOID capabilities);
