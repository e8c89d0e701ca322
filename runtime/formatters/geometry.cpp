#include "runtime/formatters/geometry.h"

#include "runtime/fields.h"
#include "runtime/formatters/geometry_printers.h"

void PrintPOINTL(View<POINTL> point) {
    FIELD(point, x);
    FIELD(point, y);
}

void PrintRECTL(View<RECTL> rectangle) {
    FIELD(rectangle, xLeft);
    FIELD(rectangle, yBottom);
    FIELD(rectangle, xRight);
    FIELD(rectangle, yTop);
}

void PrintSIZEL(View<SIZEL> size) {
    FIELD(size, cx);
    FIELD(size, cy);
}

void PrintSIZEF(View<SIZEF> size) {
    FIELD_BY(size, cx, FormatFixed);
    FIELD_BY(size, cy, FormatFixed);
}

namespace {

void PrintGRADIENTL(View<GRADIENTL> gradient) {
    FIELD(gradient, x);
    FIELD(gradient, y);
}

void PrintARCPARAMS(View<ARCPARAMS> arc) {
    FIELD(arc, lP);
    FIELD(arc, lQ);
    FIELD(arc, lR);
    FIELD(arc, lS);
}

void PrintRGNRECT(View<RGNRECT> control) {
    FIELD(control, ircStart);
    FIELD(control, crc);
    FIELD(control, crcReturned);
    FIELD(control, ulDirection);
}

void PrintRGNRECT16(View<RGNRECT16> control) {
    FIELD(control, ircStart);
    FIELD(control, crc);
    FIELD(control, crcReturned);
    FIELD(control, usDirection);
}

void PrintWPOINT(View<WPOINT> point) {
    FIELD(point, x);
    FIELD(point, dummy1);
    FIELD(point, y);
    FIELD(point, dummy2);
}

void PrintMatrixRow(int row, FIXED first, FIXED second, LONG third) {
    Write(DetailStart{}, "fxM", Decimal{row}, "1 = ", Fixed{ULONG(first)});
    Write(", fxM", Decimal{row}, "2 = ", Fixed{ULONG(second)});
    PrintPlain(", lM%d3 = 0x%08lX\n", row, third);
}

void PrintMATRIXLF(View<MATRIXLF> view) {
    const MATRIXLF matrix = view.Value();
    PrintMatrixRow(1, matrix.fxM11, matrix.fxM12, matrix.lM13);
    PrintMatrixRow(2, matrix.fxM21, matrix.fxM22, matrix.lM23);
    PrintDetailPrefix(" lM31 =  0x%08lX,  lM32 =  0x%08lX, lM33 = 0x%08lX\n", matrix.lM31,
                      matrix.lM32, matrix.lM33);
}

void PrintPoints(Address points, ULONG count) {
    FormatElements<POINTL>(points, count, Limit::BufferLength, [](ULONG index, View<POINTL> point) {
        PrintDetailPrefix("POINTL[ %ld ]: x = 0x%08lX, y = 0x%08lX\n", index, GET(point, x),
                          GET(point, y));
    });
}

void PrintPOLYGON(View<POLYGON> polygon) {
    FIELD(polygon, ulPoints);
    FIELD_BY(polygon, aPointl, FormatAddress);
    PrintPoints(GET(polygon, aPointl), GET(polygon, ulPoints));
}

} // namespace

// clang-format off
void FormatARCPARAMS32(PCVOID arc)         { FormatStructure(arc, PrintARCPARAMS); }
void FormatARCPARAMS16(Pointer16 arc)      { FormatStructure(arc, PrintARCPARAMS); }
void FormatGRADIENTL32(PCVOID gradient)    { FormatStructure(gradient, PrintGRADIENTL); }
void FormatGRADIENTL16(Pointer16 gradient) { FormatStructure(gradient, PrintGRADIENTL); }
void FormatMATRIXLF32(PCVOID matrix)       { FormatStructure(matrix, PrintMATRIXLF); }
void FormatMATRIXLF16(Pointer16 matrix)    { FormatStructure(matrix, PrintMATRIXLF); }
void FormatPOINTL32(PCVOID point)          { FormatStructure(point, PrintPOINTL); }
void FormatPOINTL16(Pointer16 point)       { FormatStructure(point, PrintPOINTL); }
void FormatRECTL32(PCVOID rectangle)       { FormatStructure(rectangle, PrintRECTL); }
void FormatRECTL16(Pointer16 rectangle)    { FormatStructure(rectangle, PrintRECTL); }
void FormatRGNRECT32(PCVOID control)       { FormatStructure(control, PrintRGNRECT); }
void FormatRGNRECT16(Pointer16 control)    { FormatStructure(control, PrintRGNRECT16); }
void FormatSIZEF32(PCVOID size)            { FormatStructure(size, PrintSIZEF); }
void FormatSIZEF16(Pointer16 size)         { FormatStructure(size, PrintSIZEF); }
void FormatSIZEL32(PCVOID size)            { FormatStructure(size, PrintSIZEL); }
void FormatSIZEL16(Pointer16 size)         { FormatStructure(size, PrintSIZEL); }
// clang-format on

void FormatPOINTLArray32(PCVOID points, ULONG count) {
    FormatPointer(points);
    PrintPoints(points, count);
}

void FormatPOINTLArray16(Pointer16 points, USHORT count) {
    FormatPointer(points);
    PrintPoints(points, count);
}

void FormatPOLYGONArray32(PCVOID polygons, ULONG count) {
    FormatArray(polygons, count, "POLYGON", PrintPOLYGON, Limit::None);
}

void FormatRECTLArray32(PCVOID rectangles, ULONG count) {
    FormatArray(rectangles, count, "RECTL", PrintRECTL, Limit::BufferLength);
}

void FormatRECTLArray16(Pointer16 rectangles, ULONG count) {
    FormatArray(rectangles, count, "RECTL", PrintRECTL, Limit::BufferLength);
}

void FormatWPOINTArray16(Pointer16 points, USHORT count) {
    FormatArray(points, count, "WPOINT", PrintWPOINT, Limit::BufferLength);
}
