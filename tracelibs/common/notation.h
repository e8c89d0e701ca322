// An API is one row, written inside namespace rows:
//
//     API32(281, Dos32Read, FILE, In(HFILE, PVOID, ULONG, PULONG),
//           Out(p2 = Pointer + HexDump(*p4).If(Rc(0, ERROR_MORE_DATA)), p4 = PULong));
//
// From it follow the wrapper, its call gate if it is a 16-bit one, its argument byte count, its
// export and its import of the real entry. clauses.h has all that a row can say, and
// docs/extending.md walks through it.
#pragma once

#include <array>

#include "tracelibs/common/clauses.h"
#include "tracelibs/common/formatter_names.h"

#define API32(ordinal, label, ...)                                                                 \
    constexpr auto Clauses##ordinal = ListOf(__VA_ARGS__);                                         \
    DEFINE_WRAPPER(ordinal, Clauses##ordinal, Linkage::System32, #label, false)

#define API16(ordinal, label, ...)                                                                 \
    constexpr auto Clauses##ordinal = ListOf(__VA_ARGS__);                                         \
    DEFINE_WRAPPER(ordinal, Clauses##ordinal, Linkage::Pascal16, #label, false)

// Both forms of an API: `name` lacks the 32 or 16 of the labels. The 16-bit entry is Named.
#define TWINS(ordinal32, ordinal16, name, ...)                                                     \
    constexpr auto Clauses##ordinal32 = ListOf(__VA_ARGS__);                                       \
    DEFINE_WRAPPER(ordinal32, Clauses##ordinal32, Linkage::System32, #name, true);                 \
    DEFINE_WRAPPER(ordinal16, Clauses##ordinal32, Linkage::Pascal16, #name, true)

#define DEFINE_WRAPPER(ordinal, clauses, linkage, name, isTwin)                                    \
    extern "C" ::ULONG RealEntry##ordinal;                                                         \
    constexpr Draft Draft##ordinal =                                                               \
        DraftRow<clauses>(ordinal, linkage, name, isTwin, &RealEntry##ordinal);                    \
    constexpr Row Row##ordinal = Draft##ordinal.row;                                               \
    [[gnu::section(".definition"), gnu::used]] constexpr Line Export##ordinal =                    \
        ExportStatement(Draft##ordinal);                                                           \
    [[gnu::section(".signatures"), gnu::used]] constexpr Line Signature##ordinal =                 \
        SignatureOf(Draft##ordinal);                                                               \
    [[gnu::naked, gnu::used]] static void Wrapper##ordinal() {                                     \
        asm(WRAPPER_CODE::WRAPPER_OPERANDS(Row##ordinal));                                         \
    }                                                                                              \
    static_assert(true)

// The few instructions that are a row's own, and the variable that holds its real entry.
#define WRAPPER_CODE                                                                               \
    ".pushsection .table, \"a\"\n"                                                                 \
    "    .long %c[row]\n"                                                                          \
    ".section .data\n"                                                                             \
    "    .balign 4\n"                                                                              \
    "RealEntry%c[ordinal]:\n"                                                                      \
    ".if %c[isGated]\n"                                                                            \
    "    .long 0\n"                                                                                \
    ".elseif %c[is16]\n"                                                                           \
    "    .long far16." SYSTEM_NAME ".%c[ordinal]\n"                                                \
    ".else\n"                                                                                      \
    "    .long " SYSTEM_NAME ".%c[ordinal]\n"                                                      \
    ".endif\n"                                                                                     \
    ".popsection\n"                                                                                \
                                                                                                   \
    ".if %c[is16]\n"                                                                               \
    "    .pushsection .text16.conforming, \"ax\"\n"                                                \
    "    .code16\n"                                                                                \
    "Entry%c[ordinal]:\n"                                                                          \
    "    ljmpl $selector.TraceLibraryInitTerm, $1f\n"                                              \
    "    .code32\n"                                                                                \
    "    .popsection\n"                                                                            \
    "1:\n" UNTRACED_SHORTCUT16 "    pushl %%ebp\n"                                                 \
    "    movl %%eax, %%ebp\n"                                                                      \
    "    movl %[row], %%eax\n"                                                                     \
    "    jmp " ENTER_16 "\n"                                                                       \
    ".else\n"                                                                                      \
    "Entry%c[ordinal]:\n" UNTRACED_SHORTCUT "    pushl %%ebp\n"                                    \
    "    movl %%esp, %%ebp\n"                                                                      \
    "    pushl %[row]\n"                                                                           \
    "    .if %c[jumps]\n"                                                                          \
    "        call LogEntryOnly32\n"                                                                \
    "        leave\n"                                                                              \
    "        jmp *RealEntry%c[ordinal]\n"                                                          \
    "    .elseif %c[removes4]\n"                                                                   \
    "        jmp Enter32Removing4\n"                                                               \
    "    .else\n"                                                                                  \
    "        jmp Enter32\n"                                                                        \
    "    .endif\n"                                                                                 \
    ".endif"

#define WRAPPER_OPERANDS(of)                                                                       \
    [row] "i"(&of), [ordinal] "i"(of.ordinal), [isGated] "i"(of.IsGated()),                        \
        [is16] "i"(of.linkage == Linkage::Pascal16), [jumps] "i"(of.linkage == Linkage::Jump32),   \
        [removes4] "i"(of.linkage == Linkage::System32Removing4), [skips] "i"(TakesShortcut(of)),  \
        [groupBit] "i"(of.groupBit)GROUP_MASK_OPERAND

// Where a group is off, a plain 32-bit row jumps straight to its real entry, which then returns to
// the caller itself: an untraced call costs a test and a jump. A gated entry that is still unbound
// takes the long way, to its failure value.
#if HAS_GROUPS
#define UNTRACED_SHORTCUT                                                                          \
    "    .if %c[skips]\n"                                                                          \
    "        testl %[groupBit], %c[mask]\n"                                                        \
    "        jnz 2f\n"                                                                             \
    "        cmpl $0, RealEntry%c[ordinal]\n"                                                      \
    "        je 2f\n"                                                                              \
    "        jmp *RealEntry%c[ordinal]\n"                                                          \
    "2:\n"                                                                                         \
    "    .endif\n"
// A 16-bit row does the same still on the caller's stack and with the caller's DS, so it reads
// through CS, which is flat; the real entry then returns to the caller itself. That spares an
// untraced 16-bit call four changes of the stack's size, two far jumps between 16-bit and 32-bit
// code and the return stub, more than half of what it would cost.
#define UNTRACED_SHORTCUT16                                                                        \
    "    .if %c[skips]\n"                                                                          \
    "        testl %[groupBit], %%cs:%c[mask]\n"                                                   \
    "        jnz 2f\n"                                                                             \
    "        cmpl $0, %%cs:RealEntry%c[ordinal]\n"                                                 \
    "        je 2f\n"                                                                              \
    "        ljmpw *%%cs:RealEntry%c[ordinal]\n"                                                   \
    "2:\n"                                                                                         \
    "    .endif\n"
#define GROUP_MASK_OPERAND , [mask] "i"(GROUP_MASK)
#else
#define UNTRACED_SHORTCUT ""
#define UNTRACED_SHORTCUT16 ""
#define GROUP_MASK_OPERAND
#endif

// Only a row that does nothing of its own around an untraced call can leave the wrapper out.
constexpr bool TakesShortcut(const Row& row) {
    return (row.linkage == Linkage::System32 || row.linkage == Linkage::Pascal16) &&
           !row.followsUntracedCall && !row.freezesOtherThreads;
}

// Visits the clauses of a row, leaving out its group.
void ForEachClause(const auto& clauses, auto visit) {
    clauses([&]<class T>(const T& clause) {
        if constexpr (!std::is_enum_v<T>)
            visit(clause);
    });
}

template <const auto& clauses>
void ShowInputsOf(const Call& call) {
    ForEachClause(clauses, [&](const auto& clause) { clause.ShowInputs(call); });
}

template <const auto& clauses>
void ShowOutputsOf(const Call& call) {
    ForEachClause(clauses, [&](const auto& clause) { clause.ShowOutputs(call); });
}

template <const auto& clauses>
bool ShowsTimingOf(const Call& call) {
    bool shows = true;
    ForEachClause(clauses, [&](const auto& clause) { shows &= clause.ShowsTiming(call); });
    return shows;
}

template <const auto& clauses>
consteval Draft DraftRow(USHORT ordinal, Linkage linkage, std::string_view name, bool isTwin,
                         ULONG* entryPointer) {
    Draft draft{};
    Row& row = draft.row;
    row.ordinal = ordinal;
    row.linkage = linkage;
    row.entryPointer = entryPointer;
    row.hasResult16 = row.Is16();
    row.rule = rows::Zero;
    row.showInputs = ShowInputsOf<clauses>;
    row.showOutputs = ShowOutputsOf<clauses>;
    row.showsTiming = ShowsTimingOf<clauses>;

    const std::string_view form = !isTwin ? "" : row.Is16() ? "16" : "32";
    char* label = row.label;
    for (const auto piece :
         {name.substr(0, LabelPrefixLength), form, name.substr(LabelPrefixLength)})
        label = std::copy(piece.begin(), piece.end(), label);
    *label = '\0';
    if (isTwin && row.Is16())
        rows::Named.Describe(draft);

    clauses([&]<class T>(const T& clause) {
        if constexpr (std::is_enum_v<T>)
            row.groupBit = GroupBit(clause);
        else
            clause.Describe(draft);
    });

    if (draft.highestOutput > draft.parameterCount)
        RejectRow("an output is not one of the parameters");
    if (row.Is16() && row.argumentBytes > MaximumArgumentBytes16 &&
        std::string_view(ENTER_16) == "Enter16Redirected")
        RejectRow("the runtime has no return stub for so many argument bytes");
    if (row.Is16() && row.argumentBytes % 2 != 0)
        RejectRow("a 16-bit caller pushes whole words, and entry16.S copies them so");
    if (HAS_GROUPS != (row.groupBit != 0))
        RejectRow("a row names its group if, and only if, its library is traced by group");
    return draft;
}

// A line of text for the build, padded with blanks.
using Line = std::array<char, 128>;

consteval Line MakeLine(auto... pieces) {
    Line line{};
    line.fill(' ');
    line.back() = '\n';
    char* next = line.data();
    const auto put = [&]<class Piece>(Piece piece) {
        if constexpr (std::integral<Piece>) {
            char* first = next;
            for (ULONG rest = piece; next == first || rest != 0; rest /= 10)
                *next++ = '0' + rest % 10;
            std::reverse(first, next);
        } else {
            while (*piece)
                *next++ = *piece++;
        }
    };
    (put(pieces), ...);
    return line;
}

consteval Line ExportStatement(const Draft& draft) {
    return MakeLine("EXPORT ", draft.row.ordinal, " Entry", draft.row.ordinal, " ",
                    draft.entryName);
}

// What the platform layer needs to fail a call to an entry that it does not implement, and the
// tests to call it: library, ordinal, form, argument bytes, how many of them the callee removes,
// failure value, entry name and label.
consteval Line SignatureOf(const Draft& draft) {
    const Row& row = draft.row;
    const int removed = row.Is16()                                  ? row.argumentBytes
                        : row.linkage == Linkage::System32Removing4 ? 4
                                                                    : 0;
    return MakeLine("SIGNATURE(" SYSTEM_NAME ", ", row.ordinal, ", ", row.Is16() ? 16 : 32, ", ",
                    row.argumentBytes, ", ", removed, ", ", row.rule.failure, "u, \"",
                    draft.entryName, "\", \"", row.label, "\")");
}
