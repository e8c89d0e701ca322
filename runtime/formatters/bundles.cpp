// The five attribute bundles.
#include "os2/gpi_bundles.h"
#include "runtime/fields.h"
#include "runtime/formatters/geometry_printers.h"
#include "runtime/formatters/graphics.h"

namespace {

template <class Bundle>
void PrintColors(View<Bundle> bundle) {
    FIELD(bundle, lColor);
    FIELD(bundle, lBackColor);
    FIELD(bundle, usMixMode);
    FIELD(bundle, usBackMixMode);
}

void PrintLINEBUNDLE(View<LINEBUNDLE> line) {
    PrintColors(line);
    FIELD_BY(line, fxWidth, FormatFixed);
    FIELD(line, lGeomWidth);
    FIELD(line, usType);
    FIELD(line, usEnd);
    FIELD(line, usJoin);
    if (!line.address.Is16())
        FIELD(line, usReserved);
}

void PrintCHARBUNDLE(View<CHARBUNDLE> text) {
    PrintColors(text);
    FIELD(text, usSet);
    FIELD(text, usPrecision);
    NESTED(text, sizfxCell, PrintSIZEF);
    NESTED(text, ptlAngle, PrintPOINTL);
    NESTED(text, ptlShear, PrintPOINTL);
    FIELD(text, usDirection);
    FIELD(text, usTextAlign);
    FIELD_BY(text, fxExtra, FormatFixed);
    FIELD_BY(text, fxBreakExtra, FormatFixed);
}

void PrintMARKERBUNDLE(View<MARKERBUNDLE> marker) {
    PrintColors(marker);
    FIELD(marker, usSet);
    FIELD(marker, usSymbol);
    NESTED(marker, sizfxCell, PrintSIZEF);
}

void PrintAREABUNDLE(View<AREABUNDLE> area) {
    PrintColors(area);
    FIELD(area, usSet);
    FIELD(area, usSymbol);
    NESTED(area, ptlRefPoint, PrintPOINTL);
}

void FormatBUNDLE(Address bundle, ULONG primitive) {
    FormatPointer(bundle);
    switch (primitive) {
    case PRIM_LINE:
        return FormatContents(bundle, PrintLINEBUNDLE);
    case PRIM_CHAR:
        return FormatContents(bundle, PrintCHARBUNDLE);
    case PRIM_MARKER:
        return FormatContents(bundle, PrintMARKERBUNDLE);
    case PRIM_AREA:
        return FormatContents(bundle, PrintAREABUNDLE);
    case PRIM_IMAGE:
        return FormatContents(bundle, PrintColors<IMAGEBUNDLE>);
    }
}

} // namespace

// clang-format off
void FormatBUNDLE32(PCVOID bundle, ULONG primitive)     { FormatBUNDLE(bundle, primitive); }
void FormatBUNDLE16(Pointer16 bundle, USHORT primitive) { FormatBUNDLE(bundle, primitive); }
// clang-format on
