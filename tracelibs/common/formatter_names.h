// The runtime's formatters under the names that rows use: FormatPsz32 and FormatPsz16 are Psz.
#pragma once

#include "runtime/formatters/control_program.h"
#include "runtime/formatters/diagnostics.h"
#include "runtime/formatters/file_info.h"
#include "runtime/formatters/file_system.h"
#include "runtime/formatters/geometry.h"
#include "runtime/formatters/graphics.h"
#include "runtime/formatters/print16.h"
#include "runtime/formatters/scalars.h"
#include "runtime/formatters/shell.h"
#include "runtime/formatters/spooler.h"
#include "runtime/formatters/terminal.h"
#include "runtime/formatters/windows.h"
#include "tracelibs/common/displays.h"

#define FORMATTER(name, ...) inline constexpr auto name = Formatter<__VA_ARGS__>();
#define SCALAR(name) FORMATTER(name, Format##name)
#define BOTH(name) FORMATTER(name, Format##name##32, Format##name##16)
#define ONLY32(name) FORMATTER(name, Format##name##32)
#define ONLY16(name) FORMATTER(name, Format##name##16)

namespace rows {
// clang-format off

// scalars.h
BOTH(FixedArray) BOTH(HexDump) SCALAR(MessageIdULong) SCALAR(MessageIdUShort)
FORMATTER(PszVector, FormatPAPSZ32) BOTH(PChar) BOTH(PFixed) BOTH(Pfn) ONLY32(PLongLong)
BOTH(Pointer) BOTH(PPfn) BOTH(PPsz) BOTH(ProbedHexDump) BOTH(Psz) BOTH(PszArray) BOTH(PszList)
BOTH(PULong) BOTH(PUShort) SCALAR(ULong) ONLY16(UShortArray)

// The 16-bit form gets 0 in place of a negative count, and would still start a line for that.
constexpr auto ULongArray(IsExpression auto count) {
    return Apply<FormatULongArray32, FormatULongArray16>(count).If(count >= 0);
}

// control_program.h
BOTH(COUNTRYCODE) BOTH(COUNTRYINFO) BOTH(DATETIME) ONLY16(DOSFSRSEM)
FORMATTER(FSRSEM2, FormatFSRSEM2_16) ONLY16(GINFOSEG) ONLY32(GRESEMT) ONLY16(LINFOSEG)
ONLY32(MessageCP) ONLY32(MPAFFINITY) ONLY16(MUXSEMLIST) ONLY32(PIB) ONLY16(PIDINFO)
ONLY16(PTRACEBUF) ONLY16(QMRESULT) BOTH(QWORD) ONLY16(REGISTERDATA) ONLY32(REQUESTDATA)
BOTH(RESULTCODES) ONLY32(SEMRECORD) ONLY32(SEMRECORDArray) BOTH(STARTDATA) BOTH(STATUSDATA)
ONLY32(THREADCREATE) ONLY32(TIB)

// diagnostics.h
ONLY32(CONTEXTRECORD) ONLY32(DebugBuffer) FORMATTER(DynamicTraceData, FormatDynamicTraceData32)
FORMATTER(DynamicTraceData16, FormatDynamicTraceData16)
ONLY32(DynamicTraceResult)
ONLY32(EXCEPTIONREGISTRATIONRECORD) ONLY32(EXCEPTIONREPORTRECORD) ONLY32(PDR) ONLY32(PIR)

// file_info.h
ONLY16(DENA1Array) ONLY16(EAOP) FORMATTER(EAOP2, FormatEAOP2_32) ONLY32(FEA2Array)
BOTH(FILEFINDBUFArray) BOTH(FileInfo) BOTH(PathInfo) BOTH(SetFileInfo)

// file_system.h
BOTH(AVAILDATA) ONLY16(FileIOCommandList) BOTH(FILELOCK) ONLY32(FILELOCKL) BOTH(FSAttachData)
BOTH(FSInfo) ONLY16(FSQBUFFER) FORMATTER(FSQBUFFER2, FormatFSQBUFFER2_32) ONLY32(LISTIOArray)
ONLY32(LISTIOLArray) BOTH(PIPEINFO) ONLY32(PIPESEMSTATEArray)

// spooler.h and print16.h
BOTH(DEVOPENDATA) BOTH(DRIVDATA) ONLY32(PathName) ONLY32(PortFromQArray) BOTH(PRDINFO)
BOTH(PRDINFOArray) BOTH(PRDINFOFields) BOTH(PRDINFOParmNum) ONLY32(PRDRIVINFO) BOTH(PRDRIVINFOArray)
ONLY32(PRDRIVINFOParmNum) ONLY16(PRIDINFO) ONLY32(PrinterAlertRecord) ONLY32(PRINTERINFOArray)
BOTH(PRJINFO) BOTH(PRJINFOArray) BOTH(PRJINFOParmNum) ONLY32(PRPORTINFO) BOTH(PRPORTINFOArray)
ONLY32(PRPORTINFOParmNum) BOTH(PRQINFO) BOTH(PRQINFOArray) BOTH(PRQINFOFields) BOTH(PRQINFOParmNum)
BOTH(PRQPROCINFOArray) ONLY32(QMJOBINFO) ONLY32(XlateCmdRecord)

// geometry.h
BOTH(ARCPARAMS) BOTH(GRADIENTL) BOTH(MATRIXLF) BOTH(POINTL) BOTH(POINTLArray) ONLY32(POLYGONArray)
BOTH(RECTL) BOTH(RECTLArray) BOTH(RGNRECT) BOTH(SIZEF) BOTH(SIZEL)

// graphics.h
BOTH(BitmapBitsForCreate) BOTH(BitmapBitsForDraw) BOTH(BitmapBitsForQuery) BOTH(BitmapBitsForSet)
FORMATTER(BITMAPINFO2, FormatBITMAPINFO2_32, FormatBITMAPINFO2_16)
FORMATTER(BITMAPINFOHEADER2, FormatBITMAPINFOHEADER2_32, FormatBITMAPINFOHEADER2_16) BOTH(BUNDLE)
BOTH(FACENAMEDESC) BOTH(FATTRS) ONLY32(FFDESCS2Array) BOTH(FFDESCSArray) BOTH(FONTMETRICS)
BOTH(FONTMETRICSArray) BOTH(HCINFOArray) BOTH(KERNINGPAIRSArray) ONLY32(RASTERIZERCAPS)

// windows.h
ONLY32(CTLCOLORArray) ONLY32(FILEDLG) ONLY32(FONTDLG) ONLY32(ICONINFO) ONLY32(OBJCLASSList)
BOTH(SWP)

// shell.h
BOTH(DRAGIMAGEArray) BOTH(DRAGINFO) BOTH(DRAGITEM) BOTH(DRAGTRANSFER) BOTH(HELPINIT) BOTH(HELPTABLE)
ONLY16(HPROGARRAY) ONLY16(PIBSTRUCT) BOTH(PRFPROFILE) BOTH(PROGDETAILS) ONLY16(PROGRAMENTRYArray)
BOTH(PROGTITLEArray) BOTH(SWBLOCK) BOTH(SWCNTRL)

// terminal.h
ONLY16(KBDHWID) ONLY16(KBDINFO) ONLY16(KBDKEYINFO) ONLY16(KBDTRANS) ONLY16(MOUEVENTINFO)
ONLY16(MOUQUEINFO) ONLY16(NOPTRRECT) ONLY16(PTRLOC) ONLY16(PTRSHAPE) ONLY16(SCALEFACT)
ONLY16(STRINGINBUF) ONLY16(THRESHOLD) ONLY16(VIOCONFIGINFO) ONLY16(VIOCURSORINFO)
ONLY16(VIOFONTINFO) ONLY16(VIOMODEINFO) ONLY16(VIOPHYSBUF) ONLY16(VioStateRequest)

// clang-format on
} // namespace rows

#undef FORMATTER
#undef SCALAR
#undef BOTH
#undef ONLY32
#undef ONLY16
