/*
 * Turns an address into module, object and offset by searching the loaded modules in turn, and
 * from that makes text for fault reports.
 */
#include "platform/loader/addresses.h"

#include <cstdio>

#include "platform/loader/linking.h"

// The subtraction is unsigned, so an address below a base wraps to a huge offset and fails the one
// comparison.
std::optional<ModuleAddress> LocateAddress(ULONG address) {
    for (const Module& module : Modules())
        for (ULONG i = 0; i < module.bases.size(); ++i)
            if (const ULONG offset = address - module.bases[i];
                offset < MappedSize(module.image.objects[i]))
                return ModuleAddress{&module, {i, offset}};
    return std::nullopt;
}

std::string DescribeAddress(ULONG address) {
    const auto found = LocateAddress(address);
    if (!found)
        return {};
    char place[sizeof " 4294967295:00000000"];
    std::snprintf(place, sizeof place, " %lu:%08lX", found->location.object + 1,
                  found->location.offset);
    const std::string& path = found->module->path;
    return path.substr(path.rfind('\\') + 1) + place;
}
