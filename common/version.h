// The name and the release of the product.
#pragma once

#include "os2/types.h"

inline constexpr char ProductName[] = "Varnock";
inline constexpr char ApplicationName[] = "VARNOK"; // in the profile, in messages, in object names
inline constexpr char BuildDate[] = "01 Mar 2000";
inline constexpr char ProductNotice[] = "Copyright (C) the Varnock authors 2000, 2026.";

inline constexpr ULONG ProductVersion = 0x00022D16; // 2.45.22

constexpr int MajorVersionOf(ULONG version) {
    return version >> 16;
}
constexpr int MinorVersionOf(ULONG version) {
    return version >> 8 & 0xFF;
}
constexpr int RevisionOf(ULONG version) {
    return version & 0xFF;
}
