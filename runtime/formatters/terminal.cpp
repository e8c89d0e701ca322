#include "runtime/formatters/terminal.h"

#include "os2/keyboard.h"
#include "os2/mouse.h"
#include "os2/video.h"
#include "runtime/fields.h"

namespace {

// A count and that many words, which need not lie inside the structure that leads to them.
void PrintDataWords(Address structure, USHORT offset) {
    const View<USHORT> count = Read<USHORT>(structure + offset);
    if (offset == 0 || !count)
        return;
    const Indent deeper;
    PrintField("Number of Data words", count);
    ForEachReadable<USHORT>(count.Element(1).address, count.Value(), [](ULONG index, auto word) {
        PrintDetailPrefix("Data word %ld = 0x%04hX\n", index + 1, word.Value());
    });
}

void PrintVIOCONFIGINFO(View<VIOCONFIGINFO> config) {
    FIELD(config, cb);
    FIELD(config, adapter);
    FIELD(config, display);
    FIELD(config, cbMemory);
    FIELD(config, Configuration);
    FIELD(config, VDHVersion);
    FIELD(config, Flags);
    FIELD(config, HWBufferSize);
    FIELD(config, FullSaveSize);
    FIELD(config, PartSaveSize);
    FIELD(config, EMAdaptersOFF);
    PrintDataWords(config.address, GET(config, EMAdaptersOFF));
    FIELD(config, EMDisplaysOFF);
    PrintDataWords(config.address, GET(config, EMDisplaysOFF));
}

void PrintVIOCURSORINFO(View<VIOCURSORINFO> cursor) {
    FIELD(cursor, yStart);
    FIELD(cursor, cEnd);
    FIELD(cursor, cx);
    FIELD(cursor, attr);
}

void PrintVIOFONTINFO(View<VIOFONTINFO> font) {
    FIELD(font, cb);
    FIELD(font, type);
    FIELD(font, cxCell);
    FIELD(font, cyCell);
    FIELD(font, pbData);
    if (font.IsWhole())
        FormatHexDump(GET(font, pbData), GET(font, cbData));
    FIELD(font, cbData);
}

void PrintVIOMODEINFO(View<VIOMODEINFO> mode) {
    FIELD(mode, cb);
    FIELD(mode, fbType);
    FIELD(mode, color);
    FIELD(mode, col);
    FIELD(mode, row);
    FIELD(mode, hres);
    FIELD(mode, vres);
    FIELD(mode, fmt_ID);
    FIELD(mode, attrib);
    FIELD(mode, buf_addr);
    FIELD(mode, buf_length);
    FIELD(mode, full_length);
    FIELD(mode, partial_length);
    FIELD(mode, ext_data_addr);
}

void PrintSelectorBlock(View<VioSelectorBlock> block) {
    FIELD(block, Length);
    ForEachElement(PART(block, selectors).Element(0), AllThatFit, [](ULONG index, auto selector) {
        PrintDetailPrefix("Selector %ld = 0x%04hX\n", index + 1, selector.Value());
    });
}

void PrintVIOPHYSBUF(View<VIOPHYSBUF> buffer) {
    const ULONG size = GET(buffer, cb);
    FIELD(buffer, pBuf);
    if (size == 0)
        FormatContents(GET(buffer, pBuf), PrintSelectorBlock, &VioSelectorBlock::Length);
    FIELD(buffer, cb);
    if (size != 0) {
        const ULONG count = (size - 1) / TileSize + 1;
        PrintNumbers("asel", Read<SEL>(PART(buffer, asel).address, count * sizeof(SEL)), count);
    }
}

void PrintVIOPALSTATE(View<VIOPALSTATE> palette) {
    FIELD(palette, iFirst);
    PrintNumbers("acolor", PART(palette, acolor), AllThatFit);
}

void PrintVIOCOLORREG(View<VIOCOLORREG> colors) {
    FIELD(colors, firstcolorreg);
    FIELD(colors, numcolorregs);
    if (FIELD(colors, colorregaddr))
        FormatHexDump(GET(colors, colorregaddr), GET(colors, numcolorregs) * ColorRegisterSize);
}

void PrintStateRequest(View<VioStateRequest> request) {
    FIELD(request, cb);
    FIELD(request, type);
    switch (GET(request, type)) {
    case VioPaletteState:
        PrintVIOPALSTATE(As<VIOPALSTATE>(request));
        break;
    case VioOverscanState:
        FIELD(As<VIOOVERSCAN>(request), color);
        break;
    case VioIntensityState:
        FIELD(As<VIOINTENSITY>(request), fs);
        break;
    case VioColorRegisterState:
        PrintVIOCOLORREG(As<VIOCOLORREG>(request));
        break;
    case VioUnderlineState:
        FIELD(As<VIOSETULINELOC>(request), scanline);
        break;
    case VioTargetState:
        FIELD(As<VIOSETTARGET>(request), defaultalgorithm);
        break;
    }
}

void PrintKBDHWID(View<KBDHWID> id) {
    FIELD(id, cb);
    FIELD(id, idKbd);
    FIELD(id, usReserved1);
    FIELD(id, usReserved2);
}

void PrintKBDINFO(View<KBDINFO> status) {
    FIELD(status, cb);
    FIELD(status, fsMask);
    FIELD(status, chTurnAround);
    FIELD(status, fsInterim);
    FIELD(status, fsState);
}

void PrintKBDKEYINFO(View<KBDKEYINFO> key) {
    FIELD(key, chChar);
    FIELD(key, chScan);
    FIELD(key, fbStatus);
    FIELD(key, bNlsShift);
    FIELD(key, fsState);
    FIELD(key, time);
}

void PrintKBDTRANS(View<KBDTRANS> key) {
    PrintKBDKEYINFO(As<KBDKEYINFO>(key));
    FIELD(key, fsDD);
    FIELD(key, fsXlate);
    FIELD(key, fsShift);
    FIELD(key, sZero);
}

void PrintSTRINGINBUF(View<STRINGINBUF> lengths) {
    FIELD(lengths, cb);
    FIELD(lengths, cchIn);
}

void PrintMOUEVENTINFO(View<MOUEVENTINFO> event) {
    FIELD(event, fs);
    FIELD(event, time);
    FIELD(event, row);
    FIELD(event, col);
}

void PrintMOUQUEINFO(View<MOUQUEINFO> queue) {
    FIELD(queue, cEvents);
    FIELD(queue, cmaxEvents);
}

void PrintNOPTRRECT(View<NOPTRRECT> area) {
    FIELD(area, row);
    FIELD(area, col);
    FIELD(area, cRow);
    FIELD(area, cCol);
}

void PrintPTRLOC(View<PTRLOC> place) {
    FIELD(place, row);
    FIELD(place, col);
}

void PrintPTRSHAPE(View<PTRSHAPE> shape) {
    FIELD(shape, cb);
    FIELD(shape, col);
    FIELD(shape, row);
    FIELD(shape, colHot);
    FIELD(shape, rowHot);
}

void PrintSCALEFACT(View<SCALEFACT> scale) {
    FIELD(scale, rowScale);
    FIELD(scale, colScale);
}

void PrintTHRESHOLD(View<THRESHOLD> threshold) {
    FIELD(threshold, Length);
    FIELD(threshold, Level1);
    FIELD(threshold, Lev1Mult);
    FIELD(threshold, Level2);
    FIELD(threshold, lev2Mult);
}

} // namespace

// clang-format off
void FormatKBDHWID16(Pointer16 id)           { FormatContents(id, PrintKBDHWID, &KBDHWID::cb); }
void FormatKBDKEYINFO16(Pointer16 key)       { FormatContents(key, PrintKBDKEYINFO); }
void FormatKBDTRANS16(Pointer16 key)         { FormatStructure(key, PrintKBDTRANS); }
void FormatMOUEVENTINFO16(Pointer16 event)   { FormatContents(event, PrintMOUEVENTINFO); }
void FormatMOUQUEINFO16(Pointer16 queue)     { FormatContents(queue, PrintMOUQUEINFO); }
void FormatNOPTRRECT16(Pointer16 area)       { FormatStructure(area, PrintNOPTRRECT); }
void FormatPTRLOC16(Pointer16 place)         { FormatContents(place, PrintPTRLOC); }
void FormatPTRSHAPE16(Pointer16 shape)       { FormatContents(shape, PrintPTRSHAPE); }
void FormatSCALEFACT16(Pointer16 scale)      { FormatContents(scale, PrintSCALEFACT); }
void FormatSTRINGINBUF16(Pointer16 lengths)  { FormatContents(lengths, PrintSTRINGINBUF); }
void FormatVIOCURSORINFO16(Pointer16 cursor) { FormatContents(cursor, PrintVIOCURSORINFO); }
void FormatVIOPHYSBUF16(Pointer16 buffer)    { FormatContents(buffer, PrintVIOPHYSBUF); }
// clang-format on

void FormatKBDINFO16(Pointer16 status) {
    FormatContents(status, PrintKBDINFO, &KBDINFO::cb);
}

void FormatTHRESHOLD16(Pointer16 threshold) {
    FormatContents(threshold, PrintTHRESHOLD, &THRESHOLD::Length);
}

void FormatVIOCONFIGINFO16(Pointer16 config) {
    FormatContents(config, PrintVIOCONFIGINFO, &VIOCONFIGINFO::cb);
}

void FormatVIOFONTINFO16(Pointer16 font) {
    FormatContents(font, PrintVIOFONTINFO, &VIOFONTINFO::cb);
}

void FormatVIOMODEINFO16(Pointer16 mode) {
    FormatContents(mode, PrintVIOMODEINFO, &VIOMODEINFO::cb);
}

void FormatVioStateRequest16(Pointer16 request) {
    FormatContents(request, PrintStateRequest, &VioStateRequest::cb);
}
