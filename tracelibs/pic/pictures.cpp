// Printing and converting picture files.
#include "tracelibs/common/notation.h"

namespace rows {

API16(1, Pic16Print, In(HAB, PSZ, LONG, PSZ), Returns(BOOL), NamedAs("PicPrint"));
API16(2, Pic16Ichg, In(HAB, PSZ, PSZ, LONG), Returns(BOOL), NamedAs("PicIchg"));
API32(11, Pic32Print, In(HAB, PSZ, LONG, PSZ), Returns(BOOL), NamedAs("Pic32Print"));
API32(12, Pic32Ichg, In(HAB, PSZ, PSZ, LONG), Returns(BOOL), NamedAs("Pic32Ichg"));

} // namespace rows
