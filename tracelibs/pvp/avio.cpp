// The window procedure of advanced video.
#include "tracelibs/common/notation.h"

namespace rows {

API16(30, Win16DefAVioWindowProc, In(HWND, USHORT(MessageIdUShort), MPARAM, MPARAM),
      ReturnsWithoutStatus(MRESULT), Named);

} // namespace rows
