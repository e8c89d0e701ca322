// The lines with which the console programs and a saved summary begin.
#pragma once

#include <string>

#include "common/version.h"
#include "os2/lib/format_string.h"

inline std::string Banner(PCSZ title) {
    return Formatted("%s\nVersion %1d.%02d.%02d (%s)\n%s\n\n", title,
                     MajorVersionOf(ProductVersion), MinorVersionOf(ProductVersion),
                     RevisionOf(ProductVersion), BuildDate, ProductNotice);
}
