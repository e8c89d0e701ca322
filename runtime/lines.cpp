// The lines of a record. The summarizers parse them: see docs/trace-file.md before changing one.
#include <charconv>

#include "common/names.h"
#include "os2/pm.h"
#include "runtime/caller_memory.h"
#include "runtime/code_places.h"
#include "runtime/log_text.h"
#include "runtime/monitor.h"
#include "runtime/name_tables.h"
#include "runtime/records.h"
#include "runtime/thread.h"

// The last PM error code of each thread, indexed by thread id. LogPmError stores one when it logs
// a failed return at ContentsLevel or above, and leaves the entry alone when the error is 0 or the
// id is not below ThreadIdLimit.
ULONG LastPmErrorTable[ThreadIdLimit];

namespace {

// Passed and Failed must stay equally long: that keeps `passed ? Passed : Failed` in LogPmReturn
// an array, whose length Append takes from its type. Arrays of different lengths would decay to
// pointers there.
constexpr char Passed[] = "     PASS | Return code: ";
constexpr char Failed[] = "     FAIL | Return code: ";

// "0017 0001 | Dos32Write", after an empty line. Process and thread ids have no more than 16 bits.
struct CallStart {
    PCSZ label;
};

// Write finds this overload through the namespace of CallStart. Its own name hides the global
// overloads from the code inside, which is why each call in it is qualified with `::`.
char* Append(char* out, CallStart start) {
    out = ::Append(::Append(out, LineEnd), Hex<4>{runtime.processId});
    out = ::Append(::Append(out, " "), Hex<4>{CurrentTib2().tib2_ultid});
    return ::Append(::Append(out, " | "), Name{start.label});
}

[[gnu::always_inline]] inline void WriteCallStart(PCSZ label, const auto&... more) {
    Write(CallStart{label}, more...);
}

// "     PASS | Return code: 0 (NO_ERROR)", after what the line is to follow.
template <class... Before>
[[gnu::always_inline]] inline void WriteCodeLine(APIRET code, const Before&... before) {
    // The symbolic name of the code is looked up only from ContentsLevel on; below that the line
    // ends after the number. A failing code is printed in signed decimal.
    const bool named = InformationLevel >= ContentsLevel;
    if (code == NO_ERROR && named)
        Write(before..., Passed, "0 (", Name{LookUpErrorName(code)}, ")", LineEnd);
    else if (code == NO_ERROR)
        Write(before..., Passed, "0", LineEnd);
    else if (named)
        Write(before..., Failed, Decimal{LONG(code)}, " (", Name{LookUpErrorName(code)}, ")",
              LineEnd);
    else
        Write(before..., Failed, Decimal{LONG(code)}, LineEnd);
}

// Goes on with the current line. If the clock cannot be read nothing is added, and the line is
// still ended by the caller.
[[gnu::noinline]] void WriteTimeStamp() {
    DATETIME now;
    if (DosGetDateTime(&now) == NO_ERROR)
        Write(" at ", TimeOfDay{now});
}

[[gnu::noinline]] void WriteReturnAddress(Address returnAddress) {
    Write(", Return Address = ", returnAddress);
    WriteModulePart(returnAddress);
}

// The entry line with its return address, written whole: only a time stamp makes it two Writes.
[[gnu::noinline]] void WriteEntryLineWithReturn(PCSZ label, Address returnAddress) {
    // `found` points to `place` or is null, so `place` has to live until the Write is done. With
    // null the ModulePart adds nothing, and the line ends after the address.
    CodePlace place;
    const CodePlace* found = FindCodePlace(returnAddress, place);
    WriteCallStart(label, " Entry, Return Address = ", returnAddress, ModulePart{found}, LineEnd);
}

// With time stamps the line grows in steps: label, time, return address from ContentsLevel on,
// line end. Without them a single Write makes the whole line. A paused trace gets no entry line.
[[gnu::always_inline]] inline void LogEntry(PCSZ label, Address returnAddress) {
    if (InformationLevel == PausedLevel)
        return;
    if (TraceFlags & TimeStamping) {
        WriteCallStart(label, " Entry");
        WriteTimeStamp();
        if (InformationLevel >= ContentsLevel)
            WriteReturnAddress(returnAddress);
        Write(LineEnd);
    } else if (InformationLevel >= ContentsLevel) {
        WriteEntryLineWithReturn(label, returnAddress);
    } else {
        WriteCallStart(label, " Entry", LineEnd);
    }
}

// Goes on with the line that LogPmReturn has begun and leaves it open. Where no error is recorded
// the line stays as it is.
void LogPmError() {
    const ERRORID error = WinGetLastError(WinInitialize(0));
    if (error == 0)
        return;
    // Reading it cleared it, and the program is likely to ask next.
    WinSetErrorInfo(error);

    if (const TID thread = CurrentThreadId(); thread < ThreadIdLimit)
        LastPmErrorTable[thread] = error;
    // The high half of the error is its severity and the low half its code: 0x00081001 is looked
    // up as severity 0x0008 and error 0x1001.
    Write(", Error ID = ", Number<ULONG>{error}, " (", Name{LookUpSeverityName(error >> 16)}, ", ",
          Name{LookUpPmErrorName(error & 0xFFFF)}, ")");
}

template <class Piece>
void LogPmReturn(TypeId type, BOOL passed, Piece value) {
    if (InformationLevel == PausedLevel)
        return;
    // The line stays open after the value, so that the error details of a failed call land on it
    // before the line end.
    Write(passed ? Passed : Failed, TypeName{type}, " = ", value);
    if (!passed && InformationLevel >= ContentsLevel)
        LogPmError();
    Write(LineEnd);
}

// "#123" gives 123.
ULONG OrdinalInName(Address name) {
    const std::string_view text = TextAt(name + 1);
    // Stays 0 where no digits follow the first character or the number does not fit, since
    // from_chars then leaves it unchanged.
    ULONG ordinal = 0;
    std::from_chars(text.data(), text.data() + text.size(), ordinal);
    return ordinal;
}

// `digits` is the width of both numbers in hexadecimal: 8 for 32-bit callers, 4 for 16-bit ones.
// If the system cannot name the module, its handle is shown instead.
void LogInterception(HMODULE module, ULONG ordinal, int digits) {
    char* const path = ModuleNameBuffer();
    if (DosQueryModuleName(module, CCHMAXPATH, path) != NO_ERROR) {
        LogNote("Intercepting ordinal 0x%0*lX in module 0x%0*lX", digits, ordinal, digits, module);
        return;
    }
    const std::string_view file = FileNamePart(path);
    // The name is printed without its extension: in DOSCALL1.DLL the last dot is at 8, so 8
    // characters are shown. Without a dot rfind gives npos, and the minimum takes the whole name.
    LogNote("Intercepting ordinal 0x%0*lX in module %.*s", digits, ordinal,
            int(std::min(file.rfind('.'), file.size())), file.data());
}

} // namespace

void LogEntry32(PCSZ label) {
    LogEntry(label, CallerReturnAddress32());
}

void LogEntry16(PCSZ label) {
    LogEntryWithReturn16(label, CallerReturnAddress16());
}

void LogEntryWithReturn32(PCSZ label, PCVOID returnAddress) {
    LogEntry(label, returnAddress);
}

void LogEntryWithReturn16(PCSZ label, Pointer16 returnAddress) {
    LogEntry(label, returnAddress);
}

void LogEntrySavedReturn16(PCSZ label, Pointer16 returnAddress) {
    LogEntryWithReturn16(label, returnAddress);
}

void LogExit(PCSZ label) {
    if (InformationLevel == PausedLevel)
        return;
    if (TraceFlags & TimeStamping) {
        WriteCallStart(label, " Exit");
        WriteTimeStamp();
        Write(LineEnd);
    } else {
        WriteCallStart(label, " Exit", LineEnd);
    }
    // Set once the exit line is written; a paused trace returns before this and leaves the flag as
    // it was.
    CurrentRecord().hasExit = true;
}

void LogApiReturn(APIRET code) {
    if (InformationLevel != PausedLevel)
        WriteCodeLine(code);
}

void LogExitWithCode(PCSZ label, APIRET code) {
    if (InformationLevel == PausedLevel)
        return;
    // A time stamp has to stand between the label and the line end, so LogExit writes the exit
    // line and sets hasExit itself. Only the code line is left to add.
    if (TraceFlags & TimeStamping) {
        LogExit(label);
        return WriteCodeLine(code);
    }
    // Both lines go out in one Write, with the exit line handed over as what precedes the code.
    WriteCodeLine(code, CallStart{label}, " Exit", LineEnd);
    CurrentRecord().hasExit = true;
}

void LogPmReturnULong(TypeId type, ULONG value, BOOL passed) {
    LogPmReturn(type, passed, Number<ULONG>{value});
}

// The value arrives as a ULONG, and the narrowing also sets the number of digits: 0x00012345 is
// shown as 0x2345.
void LogPmReturnUShort(TypeId type, ULONG value, BOOL passed) {
    LogPmReturn(type, passed, Number<USHORT>{USHORT(value)});
}

void LogPmReturnUChar(TypeId type, ULONG value, BOOL passed) {
    LogPmReturn(type, passed, Number<UCHAR>{UCHAR(value)});
}

void LogPmReturnPointer16(TypeId type, Pointer16 value, BOOL passed) {
    LogPmReturn(type, passed, Address(value));
}

void LogPmReturnNoStatus(TypeId type, ULONG value) {
    if (InformationLevel != PausedLevel)
        Write(DetailPrefix, "Return code: ", TypeName{type}, " = ", Number<ULONG>{value}, LineEnd);
}

// Leaves the line open after the equals sign: the caller has to add the value and the line end.
void LogParameterHeader(ULONG number, TypeId type) {
    Write(DetailStart{}, "Parameter ", Decimal{LONG(number)}, ": ", TypeName{type}, " = ");
}

void LogPlainParameter(ULONG number, TypeId type, ULONG value, PlainShape shape) {
    // Generic, so that each shape passes its own piece type and the line is still written whole by
    // one Write.
    const auto line = [&](const auto& shown) {
        Write(DetailStart{}, "Parameter ", Decimal{LONG(number)}, ": ", TypeName{type}, " = ",
              shown, LineEnd);
    };
    switch (shape) {
    case PlainShape::UChar:
        return line(Number<UCHAR>{UCHAR(value)});
    case PlainShape::UShort:
        return line(Number<USHORT>{USHORT(value)});
    case PlainShape::Pointer32:
    case PlainShape::Pointer16:
        if (value == 0)
            return line("NULL");
        // The same bits are shown by shape: 0x000F2345 appears as 0x000F:2345 for a 16-bit pointer
        // and as 0x000F2345 for a 32-bit one.
        return line(Address::FromBits(value, shape == PlainShape::Pointer16));
    case PlainShape::ULong:
        break;
    }
    // A shape of a newer trace library than this runtime still gets its line, with every bit.
    line(Number<ULONG>{value});
}

void LogTiming(const DATETIME* entry, const DATETIME* exit) {
    Write(DetailStart{}, "API entry at ", TimeOfDay{*entry}, ", exit at ", TimeOfDay{*exit},
          LineEnd);
}

// A note stands after an empty line, even where the text that it follows was cut short.
void LogNote(PCSZ format, ...) {
    if (IsRecordInMidLine()) [[unlikely]]
        Write(LineEnd);
    Write(LineEnd, "< ", ApplicationName, ": ");
    va_list arguments;
    va_start(arguments, format);
    PrintList(RecordSink(), format, arguments);
    va_end(arguments);
    Write(" >", LineEnd);
}

void LogInterception32(HMODULE module, ULONG ordinal, PCSZ name) {
    // An ordinal of 0 means that the procedure was given by name, and the number is then read from
    // text such as "#123". `name` is not looked at otherwise.
    LogInterception(module, ordinal != 0 ? ordinal : OrdinalInName(name), 8);
}

void LogInterception16(USHORT module, Pointer16 ordinalOrName) {
    // A selector of 0 marks the offset as the ordinal itself: 0000:0017 is ordinal 0x17. With any
    // other selector the pointer leads to the text of a name.
    const bool isName = ordinalOrName.selector != 0;
    LogInterception(module, isName ? USHORT(OrdinalInName(ordinalOrName)) : ordinalOrName.offset,
                    4);
}
