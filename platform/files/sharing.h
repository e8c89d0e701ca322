// Sharing modes, kept as locks of the host so that they hold between processes and end with them.
#pragma once

#include "os2/types.h"

inline constexpr ULONG AccessMask = 0x07;
inline constexpr ULONG ShareMask = 0x70;

// Claims the access and the denials of an open mode for as long as `descriptor` stays open.
// Returns false when they conflict with those of another opening of the file.
bool ClaimSharing(int descriptor, ULONG mode);

// Whether any OS/2 program has the file open.
bool IsInUse(const char* hostPath);
