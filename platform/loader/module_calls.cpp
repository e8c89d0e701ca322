// The module calls of DOSCALLS.

#include <cstdlib>

#include "os2/modules.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/loader/addresses.h"
#include "platform/loader/failure.h"
#include "platform/loader/lifetime.h"
#include "platform/loader/module_files.h"
#include "platform/loader/system_libraries.h"

namespace {

enum class Copied { All, Part, Nothing };

// Copies as much as fits, with a final zero.
Copied CopyText(const std::string& text, char* buffer, ULONG size) {
    if (size == 0)
        return Copied::Part;
    const std::string part = text.substr(0, size - 1);
    if (!WriteGuest(buffer, part.c_str(), part.size() + 1))
        return Copied::Nothing;
    return text.size() < size ? Copied::All : Copied::Part;
}

template <class Action>
APIRET ResultOf(Action action) {
    try {
        action();
        return NO_ERROR;
    } catch (const LoadFailure& failure) {
        return failure.code;
    }
}

// The 16-bit form of a call whose last parameter receives a handle or flags.
template <class Call>
APIRET16 Narrowed(Far16<USHORT> result, Call call) {
    ULONG wide = 0;
    const APIRET error = call(&wide);
    if (error == NO_ERROR && !WriteGuest(result.Flat(), USHORT(wide)))
        return ERROR_INVALID_PARAMETER;
    return error;
}

// A name such as "#12" stands for an ordinal.
APIRET LookUp(HMODULE module, ULONG ordinal, PCSZ guestName, bool wants16Bit, Target& target) {
    std::string name;
    if (ordinal == 0 && !ReadGuestString(guestName, name))
        return ERROR_INVALID_NAME;
    if (ordinal == 0 && name.starts_with('#'))
        ordinal = std::strtoul(name.c_str() + 1, nullptr, 10);
    const std::string wanted = ordinal == 0 ? name : "";
    return ResultOf([&] { target = QueryEntry(module, {ordinal, wanted, wants16Bit}); });
}

} // namespace

APIRET DosLoadModule(PSZ failedName, ULONG failedNameSize, PCSZ guestName, HMODULE* module) {
    std::string name;
    if (!ReadGuestString(guestName, name) || !IsWritable(module))
        return ERROR_INVALID_PARAMETER;
    HMODULE loaded;
    try {
        loaded = LoadLibrary(name.c_str());
    } catch (const LoadFailure& failure) {
        CopyText(failure.subject, failedName, failedNameSize);
        return failure.code;
    }
    if (!WriteGuest(module, loaded)) {
        FreeLibrary(loaded);
        return ERROR_INVALID_PARAMETER;
    }
    return NO_ERROR;
}

APIRET DosFreeModule(HMODULE module) {
    return ResultOf([&] { FreeLibrary(module); });
}

APIRET DosQueryModuleHandle(PCSZ guestName, HMODULE* module) {
    std::string name;
    if (!ReadGuestString(guestName, name))
        return ERROR_INVALID_PARAMETER;
    HMODULE found = 0;
    {
        const std::lock_guard lock(ModuleMutex());
        const std::string moduleName = ModuleNameOf(name.c_str());
        if (const Module* library = FindLoadedLibrary(name.c_str()))
            found = library->handle;
        else if (moduleName == Modules().front().name)
            found = Modules().front().handle;
        else if (const HMODULE system = FindSystemLibrary(moduleName))
            found = system;
        else
            return ERROR_MOD_NOT_FOUND;
    }
    return WriteGuest(module, found) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

APIRET DosQueryModuleName(HMODULE module, ULONG size, PSZ path) {
    std::string found;
    {
        const std::lock_guard lock(ModuleMutex());
        const Module* own = FindModule(module);
        found = own ? own->path : PathOfModuleHandle(module);
    }
    if (found.empty())
        return ERROR_INVALID_HANDLE;
    switch (CopyText(found, path, size)) {
    case Copied::All:
        return NO_ERROR;
    case Copied::Part:
        return ERROR_BAD_LENGTH;
    default:
        return ERROR_INVALID_PARAMETER;
    }
}

APIRET DosQueryProcAddr(HMODULE module, ULONG ordinal, PCSZ name, PFN* entry) {
    Target target{};
    const APIRET error = LookUp(module, ordinal, name, false, target);
    if (error == NO_ERROR && !WriteGuest(entry, reinterpret_cast<PFN>(target.value)))
        return ERROR_INVALID_PARAMETER;
    return error;
}

APIRET DosQueryProcType(HMODULE module, ULONG ordinal, PCSZ name, ULONG* type) {
    Target target{};
    const APIRET error = LookUp(module, ordinal, name, false, target);
    const ULONG kind = target.kind == Target::Segmented ? PT_16BIT : PT_32BIT;
    if (error == NO_ERROR && !WriteGuest(type, kind))
        return ERROR_INVALID_PARAMETER;
    return error;
}

APIRET DosQueryModFromEIP(HMODULE* module, ULONG* object, ULONG nameSize, PSZ name, ULONG* offset,
                          ULONG address) {
    HMODULE handle;
    ULONG number, at;
    std::string moduleName;
    {
        const std::lock_guard lock(ModuleMutex());
        const auto found = LocateAddress(address);
        if (!found)
            return ERROR_INVALID_ADDRESS;
        handle = found->module->handle;
        number = found->location.object;
        at = found->location.offset;
        moduleName = found->module->name;
    }
    const bool isStored = WriteGuest(module, handle) && WriteGuest(object, number) &&
                          WriteGuest(offset, at) &&
                          CopyText(moduleName, name, nameSize) != Copied::Nothing;
    return isStored ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

APIRET DosQueryAppType(PCSZ path, ULONG* type) {
    std::string name;
    if (!ReadGuestString(path, name))
        return ERROR_INVALID_PARAMETER;
    std::string hostPath;
    if (const APIRET error = FindProgramFile(name.c_str(), hostPath))
        return error;
    ULONG found = 0;
    if (const APIRET error = ResultOf([&] { found = ReadApplicationType(hostPath); }))
        return error;
    return WriteGuest(type, found) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

APIRET16 Dos16LoadModule(Far16<char> failedName, USHORT failedNameSize, Far16<const char> name,
                         Far16<USHORT> module) {
    return Narrowed(module, [&](HMODULE* wide) {
        return DosLoadModule(failedName.Flat(), failedNameSize, name.Flat(), wide);
    });
}

APIRET16 Dos16FreeModule(USHORT module) {
    return DosFreeModule(module);
}

APIRET16 Dos16GetModHandle(Far16<const char> name, Far16<USHORT> module) {
    return Narrowed(module, [&](HMODULE* wide) { return DosQueryModuleHandle(name.Flat(), wide); });
}

APIRET16 Dos16GetModName(USHORT module, USHORT size, Far16<char> path) {
    return DosQueryModuleName(module, size, path.Flat());
}

APIRET16 Dos16GetProcAddr(USHORT module, Far16<const char> name, Far16<Pointer16> entry) {
    Target target{};
    const APIRET error = LookUp(module, name.selector ? 0 : name.offset, name.Flat(), true, target);
    const Pointer16 found = target.kind == Target::Constant
                                ? Pointer16::FromBits(target.value)
                                : ToFar16(PointerTo<const void>(target.value));
    if (error == NO_ERROR && !WriteGuest(entry.Flat(), found))
        return ERROR_INVALID_PARAMETER;
    return error == ERROR_INVALID_ORDINAL ? ERROR_PROC_NOT_FOUND : error;
}

APIRET16 Dos16QAppType(Far16<const char> path, Far16<USHORT> type) {
    return Narrowed(type, [&](ULONG* wide) { return DosQueryAppType(path.Flat(), wide); });
}
