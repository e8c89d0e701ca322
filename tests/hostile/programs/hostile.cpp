// HOSTILE LIBRARY SEED ROUNDS: calls every wrapper of a system library, or every formatter of
// VARNOKRT, ROUNDS times or more with hostile arguments. Prints what went wrong and a count.
#include <charconv>

#include "all_formatters.h"
#include "os2/errors.h"
#include "os2/lib/text_file.h"
#include "tests/hostile/programs/noise.h"
#include "tests/tracelibs/programs/wrapper_calls.h"
#include "tracelibs/common/types.h"

namespace {

// The place in a record at which the trace buffer fills up is a matter of chance, so every call
// must leave this much of its stack for writing the buffer out, or reporting that it cannot.
constexpr ULONG RoomToFlush = 384;

void Check(bool holds, PCSZ subject, PCSZ problem) {
    if (!holds)
        Print("%s: %s\n", subject, problem);
}

// A parameter line is not indented, and begins a line, unless what came before it is at fault.
void WriteWitness() {
    LogParameterHeader(0, TypeId::ULONG);
    FormatULong(0);
}

template <class T>
T HostileArgument() {
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(HostilePointer(false));
    else if constexpr (std::is_integral_v<T>)
        return HostileNumber();
    else
        return T::FromBits(HostilePointer(true));
}

// Each further parameter makes it less likely that all of them fit together. Returns how many
// formatters it has called.
template <class... Parameters>
int Attack(PCSZ name, void (*format)(Parameters...), ULONG rounds) {
    for (rounds *= 2 + sizeof...(Parameters) * sizeof...(Parameters); rounds != 0; --rounds) {
        BeginRecord();
        LogNote("%s", name);
        format(HostileArgument<Parameters>()...);
        WriteWitness();
        EndRecord();
    }
    Check(AreGuardPagesUntouched(), name, "touched a guard page");
    return 1;
}

// FormatLabel takes text of the tracer's own, and leaves its line open on purpose.
int Attack(PCSZ, decltype(&FormatLabel), ULONG) {
    return 0;
}

int AttackFormatters(ULONG rounds) {
    int count = 0;
#define ATTACK(formatter) count += Attack(#formatter, formatter, rounds);
    ALL_FORMATTERS(ATTACK)
    return count;
}

bool IsPointer(TypeId type) {
    return PlainFormOf(type) >= Plain::Pointer;
}

void Attack(const Signature& api, ULONG rounds) {
    const Row& row = RowOf(api);
    for (; rounds != 0; --rounds) {
        BYTE arguments[ARGUMENT_LIMIT]{};
        for (const ParameterSlot& slot : row.parameters) {
            if (slot.size == 0)
                break;
            const ULONG value = IsPointer(slot.type) ? HostilePointer(api.is16) : HostileNumber();
            std::memcpy(arguments + slot.offset, &value, std::min<ULONG>(slot.size, sizeof value));
        }
        const ULONG results[] = {NO_ERROR,
                                 TRUE,
                                 ERROR_MORE_DATA,
                                 api.failure,
                                 HostileNumber(),
                                 HostileNumber(),
                                 HostilePointer(api.is16)};
        const ULONG kind = Below(2) ? !row.rule.passes(NO_ERROR) : Below(std::size(results));

        const Observation seen = Observe(api, arguments, results[kind]);
        Check(seen.realCalls == 1, api.label, "did not pass the call on");
        Check(seen.keptStack && seen.keptRegisters, api.label, "spoilt the stack or a register");
        Check(seen.stackUsed + RoomToFlush <= StackSize16, api.label, "used too much stack");
    }
    Check(AreGuardPagesUntouched(), api.label, "touched a guard page");
}

int AttackWrappers(std::string_view library, ULONG rounds) {
    int count = 0;
    for (const Signature& api : AllSignatures()) {
        if (api.library == library) {
            Attack(api, rounds);
            ++count;
        }
    }
    BeginRecord();
    WriteWitness();
    EndRecord();
    return count;
}

ULONG NumberIn(std::string_view text) {
    ULONG number = 0;
    std::from_chars(text.begin(), text.end(), number);
    return number;
}

} // namespace

int main(int, char** argv) {
    const std::string_view library = argv[1];
    const ULONG rounds = NumberIn(argv[3]);
    StartNoise(NumberIn(argv[2]));
    Print("%d called\n",
          library == "VARNOKRT" ? AttackFormatters(rounds) : AttackWrappers(library, rounds));
    return 0;
}
