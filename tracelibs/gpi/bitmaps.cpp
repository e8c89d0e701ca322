// Bitmaps and pels.
#include "os2/gpi_bitmaps.h"
#include "tracelibs/common/notation.h"

namespace rows {
using enum GpiGroup;

TWINS(355, 205, GpiBitBlt, BIT, In(HPS, HPS, LONG, PPOINTL(POINTLArray(p3)), LONG, ULONG),
      Returns(LONG));
TWINS(598, 196, GpiCreateBitmap, BIT,
      In(HPS, PBITMAPINFOHEADER2(BITMAPINFOHEADER2), ULONG,
         PBYTE + BitmapBitsForCreate(p5).If(p3 & CBM_INIT),
         PBITMAPINFO2(BITMAPINFO2.If(p3& CBM_INIT).Else(Pointer))),
      Returns(HBITMAP));
TWINS(371, 197, GpiDeleteBitmap, BIT, In(HBITMAP), Returns(BOOL));
TWINS(603, 290, GpiDrawBits, BIT,
      In(HPS, PVOID + BitmapBitsForDraw(p3, p5), PBITMAPINFO2(BITMAPINFO2), LONG,
         PPOINTL(POINTLArray(p4)), LONG, ULONG),
      Returns(LONG));
TWINS(560, 289, GpiFloodFill, BIT, In(HPS, LONG, LONG), Returns(LONG));
API32(399, Gpi32LoadBitmap, BIT, In(HPS, HMODULE, ULONG, LONG, LONG), Returns(HBITMAP));
TWINS(599, 204, GpiQueryBitmapBits, BIT, In(HPS, LONG, LONG, PBYTE, PBITMAPINFO2(BITMAPINFO2)),
      Returns(LONG, Not<-1>),
      Out(p4 = Pointer + BitmapBitsForQuery(p5, rc).If(Pass),
          p5 = BITMAPINFO2.If(Pass).Else(Pointer)));
TWINS(426, 200, GpiQueryBitmapDimension, BIT, In(HBITMAP, PSIZEL), Returns(BOOL),
      Out(p2 = SIZEL.If(Pass).Else(Pointer)));
TWINS(427, 143, GpiQueryBitmapHandle, BIT, In(HPS, LONG), Returns(HBITMAP));
TWINS(601, 291, GpiQueryBitmapInfoHeader, BIT, In(HBITMAP, PBITMAPINFOHEADER2(BITMAPINFOHEADER2)),
      Returns(BOOL), Out(p2 = BITMAPINFOHEADER2.If(Pass).Else(Pointer)));
TWINS(573, 202, GpiQueryBitmapParameters, BIT, In(HBITMAP, PBITMAPINFOHEADER(BITMAPINFOHEADER2)),
      Returns(BOOL), Out(p2 = BITMAPINFOHEADER2.If(Pass).Else(Pointer)));
TWINS(445, 201, GpiQueryDeviceBitmapFormats, BIT, In(HPS, LONG, PLONG), Returns(BOOL),
      Out(p3 = Pointer + ULongArray(p2).If(Pass)));
TWINS(476, 207, GpiQueryPel, BIT, In(HPS, PPOINTL(POINTL)), Returns(LONG, Not<-1>));
TWINS(506, 198, GpiSetBitmap, BIT, In(HPS, HBITMAP), Returns(HBITMAP, Not<-1>));
TWINS(602, 203, GpiSetBitmapBits, BIT,
      In(HPS, LONG, LONG, PBYTE + BitmapBitsForSet(p5), PBITMAPINFO2(BITMAPINFO2)),
      Returns(LONG, Not<-1>));
TWINS(507, 199, GpiSetBitmapDimension, BIT, In(HBITMAP, PSIZEL(SIZEL)), Returns(BOOL));
TWINS(508, 142, GpiSetBitmapId, BIT, In(HPS, HBITMAP, LONG), Returns(BOOL));
TWINS(544, 206, GpiSetPel, BIT, In(HPS, PPOINTL(POINTL)), Returns(LONG));
TWINS(557, 269, GpiWCBitBlt, BIT, In(HPS, HBITMAP, LONG, PPOINTL(POINTLArray(p3)), LONG, ULONG),
      Returns(LONG));

} // namespace rows
