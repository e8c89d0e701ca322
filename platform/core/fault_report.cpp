#include "platform/core/fault_report.h"

#include <cstdio>

#include "platform/core/address_space.h"
#include "platform/core/exceptions.h"
#include "platform/core/process.h"
#include "platform/core/thread_control.h"

namespace {

constexpr std::pair<ULONG, const char*> ExceptionNames[] = {
    {XCPT_ACCESS_VIOLATION, "access violation"},
    {XCPT_ILLEGAL_INSTRUCTION, "illegal instruction"},
    {XCPT_NONCONTINUABLE_EXCEPTION, "attempt to continue after an exception that forbids it"},
    {XCPT_INVALID_UNWIND_TARGET, "unwinding to a handler that is not registered"},
    {XCPT_FLOAT_DIVIDE_BY_ZERO, "floating-point division by zero"},
    {XCPT_FLOAT_INEXACT_RESULT, "inexact floating-point result"},
    {XCPT_FLOAT_INVALID_OPERATION, "invalid floating-point operation"},
    {XCPT_FLOAT_OVERFLOW, "floating-point overflow"},
    {XCPT_FLOAT_UNDERFLOW, "floating-point underflow"},
    {XCPT_INTEGER_DIVIDE_BY_ZERO, "division by zero"},
    {XCPT_INTEGER_OVERFLOW, "integer overflow"},
    {XCPT_ARRAY_BOUNDS_EXCEEDED, "index out of bounds"},
    {XCPT_BREAKPOINT, "breakpoint"},
    {XCPT_SINGLE_STEP, "single step"},
};

std::string (*describeAddress)(ULONG);

std::string Hex(ULONG value) {
    char digits[sizeof "12345678"];
    std::snprintf(digits, sizeof digits, "%08lX", value);
    return digits;
}

bool IsStackOverflow(ULONG faultAddress, const CONTEXTRECORD& context) {
    const ULONG stack = FlatStackPointer(context);
    return faultAddress < AddressOf(CurrentTib().tib_pstack) && faultAddress + PageSize > stack &&
           faultAddress < stack + TileSize;
}

std::string WhatHappened(const EXCEPTIONREPORTRECORD& report, const CONTEXTRECORD& context) {
    const ULONG access = report.ExceptionInfo[0];
    const ULONG address = report.ExceptionInfo[1];
    if (report.ExceptionNum == XCPT_ACCESS_VIOLATION && access != XCPT_UNKNOWN_ACCESS) {
        if (IsStackOverflow(address, context))
            return "stack overflow";
        return (access == XCPT_WRITE_ACCESS ? "access violation writing "
                                            : "access violation reading ") +
               Hex(address);
    }
    for (const auto& [number, name] : ExceptionNames)
        if (number == report.ExceptionNum)
            return name;
    return "exception " + Hex(report.ExceptionNum);
}

std::string ModulePlace(ULONG address) {
    return describeAddress ? describeAddress(address) : "";
}

// A fault of the layer's own has no exception address. After a call through a wild pointer, the
// caller is the one to look at.
std::string Place(ULONG address, const CONTEXTRECORD& context) {
    if (const std::string place = ModulePlace(address); !place.empty())
        return "in " + place;
    if (address == 0 && context.ctx_RegEip >= TiledLimit)
        return "in os2run itself at " + Hex(context.ctx_RegEip);
    const ULONG* const top = PointerTo<ULONG>(FlatStackPointer(context));
    const std::string caller = IsReadable(top) ? ModulePlace(*top) : "";
    return "at " + Hex(address) +
           (caller.empty() ? ", outside every module" : ", called from " + caller);
}

} // namespace

void SetAddressDescriber(std::string (*describe)(ULONG)) {
    describeAddress = describe;
}

void PrintFaultReport(const EXCEPTIONREPORTRECORD& report, const CONTEXTRECORD& context) {
    PrintDiagnostic("%s %s, thread %lu", WhatHappened(report, context).c_str(),
                    Place(AddressOf(report.ExceptionAddress), context).c_str(), CurrentThreadId());
}
