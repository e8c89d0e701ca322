// The module calls of DOSCALLS.

#include <cstdlib>

#include "os2/modules.h"
#include "platform/core/address_space.h"
#include "platform/loader/addresses.h"
#include "platform/loader/failure.h"
#include "platform/loader/lifetime.h"
#include "platform/loader/module_files.h"
#include "platform/loader/system_libraries.h"

namespace {

// Copies as much as fits, with a final zero. Returns whether that was all.
bool CopyText(const std::string& text, char* buffer, ULONG size) {
    if (size != 0)
        buffer[text.copy(buffer, size - 1)] = '\0';
    return text.size() < size;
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
    if (!IsWritable(result.Flat()))
        return ERROR_INVALID_PARAMETER;
    ULONG wide = 0;
    const APIRET error = call(&wide);
    if (error == NO_ERROR)
        *result.Flat() = wide;
    return error;
}

// A name such as "#12" stands for an ordinal.
APIRET LookUp(HMODULE module, ULONG ordinal, PCSZ name, bool wants16Bit, Target& target) {
    if (ordinal == 0 && !IsReadableString(name))
        return ERROR_INVALID_NAME;
    if (ordinal == 0 && name[0] == '#')
        ordinal = std::strtoul(name + 1, nullptr, 10);
    const std::string wanted = ordinal == 0 ? name : "";
    return ResultOf([&] { target = QueryEntry(module, {ordinal, wanted, wants16Bit}); });
}

} // namespace

APIRET DosLoadModule(PSZ failedName, ULONG failedNameSize, PCSZ name, HMODULE* module) {
    if (!IsReadableString(name) || !IsWritable(module))
        return ERROR_INVALID_PARAMETER;
    try {
        *module = LoadLibrary(name);
        return NO_ERROR;
    } catch (const LoadFailure& failure) {
        if (IsWritable(failedName, failedNameSize))
            CopyText(failure.subject, failedName, failedNameSize);
        return failure.code;
    }
}

APIRET DosFreeModule(HMODULE module) {
    return ResultOf([&] { FreeLibrary(module); });
}

APIRET DosQueryModuleHandle(PCSZ name, HMODULE* module) {
    if (!IsReadableString(name) || !IsWritable(module))
        return ERROR_INVALID_PARAMETER;
    const std::lock_guard lock(ModuleMutex());
    const std::string moduleName = ModuleNameOf(name);
    if (const Module* library = FindLoadedLibrary(name))
        *module = library->handle;
    else if (moduleName == Modules().front().name)
        *module = Modules().front().handle;
    else if (const HMODULE system = FindSystemLibrary(moduleName))
        *module = system;
    else
        return ERROR_MOD_NOT_FOUND;
    return NO_ERROR;
}

APIRET DosQueryModuleName(HMODULE module, ULONG size, PSZ path) {
    if (!IsWritable(path, size))
        return ERROR_INVALID_PARAMETER;
    const std::lock_guard lock(ModuleMutex());
    const Module* own = FindModule(module);
    const std::string found = own ? own->path : PathOfModuleHandle(module);
    if (found.empty())
        return ERROR_INVALID_HANDLE;
    return CopyText(found, path, size) ? NO_ERROR : ERROR_BAD_LENGTH;
}

APIRET DosQueryProcAddr(HMODULE module, ULONG ordinal, PCSZ name, PFN* entry) {
    if (!IsWritable(entry))
        return ERROR_INVALID_PARAMETER;
    Target target;
    const APIRET error = LookUp(module, ordinal, name, false, target);
    if (error == NO_ERROR)
        *entry = reinterpret_cast<PFN>(target.value);
    return error;
}

APIRET DosQueryProcType(HMODULE module, ULONG ordinal, PCSZ name, ULONG* type) {
    if (!IsWritable(type))
        return ERROR_INVALID_PARAMETER;
    Target target;
    const APIRET error = LookUp(module, ordinal, name, false, target);
    if (error == NO_ERROR)
        *type = target.kind == Target::Segmented ? PT_16BIT : PT_32BIT;
    return error;
}

APIRET DosQueryModFromEIP(HMODULE* module, ULONG* object, ULONG nameSize, PSZ name, ULONG* offset,
                          ULONG address) {
    if (!IsWritable(module) || !IsWritable(object) || !IsWritable(name, nameSize) ||
        !IsWritable(offset))
        return ERROR_INVALID_PARAMETER;
    const std::lock_guard lock(ModuleMutex());
    const auto found = LocateAddress(address);
    if (!found)
        return ERROR_INVALID_ADDRESS;
    *module = found->module->handle;
    *object = found->location.object;
    *offset = found->location.offset;
    CopyText(found->module->name, name, nameSize);
    return NO_ERROR;
}

APIRET DosQueryAppType(PCSZ path, ULONG* type) {
    if (!IsReadableString(path) || !IsWritable(type))
        return ERROR_INVALID_PARAMETER;
    std::string hostPath;
    if (const APIRET error = FindProgramFile(path, hostPath))
        return error;
    return ResultOf([&] { *type = ReadApplicationType(hostPath); });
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
    if (!IsWritable(entry.Flat()))
        return ERROR_INVALID_PARAMETER;
    Target target;
    const APIRET error = LookUp(module, name.selector ? 0 : name.offset, name.Flat(), true, target);
    if (error == NO_ERROR)
        *entry.Flat() = target.kind == Target::Constant
                            ? Pointer16::FromBits(target.value)
                            : ToFar16(PointerTo<const void>(target.value));
    return error == ERROR_INVALID_ORDINAL ? ERROR_PROC_NOT_FOUND : error;
}

APIRET16 Dos16QAppType(Far16<const char> path, Far16<USHORT> type) {
    return Narrowed(type, [&](ULONG* wide) { return DosQueryAppType(path.Flat(), wide); });
}
