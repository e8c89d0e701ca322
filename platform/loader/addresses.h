// Which module an address lies in.
#pragma once

#include <optional>

#include "platform/loader/module.h"

struct ModuleAddress {
    const Module* module;
    Location location;
};

// The caller holds ModuleMutex(), or has stopped the other threads.
std::optional<ModuleAddress> LocateAddress(ULONG address);

// For fault reports: "PROG.EXE 1:000001A4", or nothing.
std::string DescribeAddress(ULONG address);
