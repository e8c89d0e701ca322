// The lists of extended attributes that programs pass: names to get (GEA2LIST, GEALIST) and names
// with values (FEA2LIST, FEALIST), in both forms, and the information levels that use them.
#pragma once

#include <string>

#include "platform/files/extended_attributes.h"

template <class Form>
struct AttributeOperation {
    using Type = EAOP2;
};
template <>
struct AttributeOperation<Form16> {
    using Type = EAOP;
};

// Levels 3 and 4 of DosQueryPathInfo and DosQueryFileInfo: the attributes that the GEA list names,
// or all of them, into the FEA list of the EAOP in `buffer`.
template <class Form>
APIRET QueryAttributeLevel(const std::string& host, ULONG level, PVOID buffer, ULONG size);

// Level 2 of DosSetPathInfo and DosSetFileInfo, and the EAOP of DosOpen: the FEA list of the EAOP
// sets each attribute with a value and removes each one without.
template <class Form>
APIRET ApplyAttributeOperation(const std::string& host, PVOID operation);

// Validates the FEA list of an EAOP, as DosOpen does before it creates anything.
template <class Form>
APIRET CheckAttributeOperation(PVOID operation);

// The entries of a search at level 3: a file's attributes among those named by the EAOP at the
// start of the buffer, as a FEA list.
template <class Form>
APIRET ReadNamedAttributes(PCVOID operation, const std::string& host, std::string& list);
