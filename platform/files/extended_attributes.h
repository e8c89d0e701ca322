// Extended attributes, kept with the file in the host's user extended attributes: "user." and the
// name in upper case, holding the flags byte and then the value. Where the host's file system has
// none, a file has no attributes and cannot be given any. Reading one that the host refuses, for
// want of permission or through a failing disk, is an error.
#pragma once

#include <string>
#include <vector>

#include "os2/extended_attributes.h"

struct Attribute {
    std::string name; // as OS/2 keeps it, in upper case
    UCHAR flags = 0;
    std::string value; // empty for one that the file lacks, or that is to be removed
};

using Attributes = std::vector<Attribute>;

std::string AttributeName(std::string_view name);

// ERROR_INVALID_EA_NAME for a name that OS/2 refuses.
APIRET CheckAttributeName(std::string_view name);

// All of them, sorted by name.
APIRET ReadAllAttributes(const std::string& host, Attributes& attributes);

// Those named, in the order named; one that the file lacks has no value.
APIRET ReadAttributes(const std::string& host, const std::vector<std::string>& names,
                      Attributes& attributes);

// Sets each one with a value and removes each one without.
APIRET WriteAttributes(const std::string& host, const Attributes& attributes);

// The size of the FEALIST that would hold all of a file's attributes, which is what the size
// levels report.
APIRET SizeOfAttributes(const std::string& host, ULONG& size);
ULONG SizeAsList16(const Attributes& attributes);
