// File status: dates, size and attributes.
#pragma once

#include <sys/stat.h>

#include <string>

#include "os2/types.h"

inline constexpr mode_t WriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// Judged by the permission bits and not by trying, so that it binds root too.
inline bool IsReadOnly(const struct stat& status) {
    return !S_ISDIR(status.st_mode) && !(status.st_mode & WriteBits);
}

ULONG AttributesOf(const struct stat& status);

template <class Form>
bool IsStatusLevel(ULONG level);

// The structure of an information level, as bytes; ERROR_INVALID_LEVEL for a level that the form
// does not have. The size levels read the attributes of the file at `host`, which may fail.
template <class Form>
APIRET EncodeStatus(const struct stat& status, ULONG level, const std::string& host,
                    std::string& bytes);
