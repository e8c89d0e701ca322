// The kit that structure formatters are written with. formatters/geometry.cpp shows it in use.
//
// A printer takes a View of a structure and writes its fields, one line of code for each:
//
//     void PrintSIZEL(View<SIZEL> size) {
//         FIELD(size, cx);
//         FIELD(size, cy);
//     }
//     void FormatSIZEL32(PCVOID size) { FormatStructure(size, PrintSIZEL); }
//     void FormatSIZEL16(Pointer16 size) { FormatStructure(size, PrintSIZEL); }
//
// A field that does not lie wholly inside its view is left out. That one rule keeps every read
// within what was probed, and it is also what ends a structure at its own size field.
#pragma once

#include "runtime/caller_memory.h"
#include "runtime/formatters/scalars.h"
#include "runtime/log_text.h"
#include "runtime/runtime.h"

inline bool ShowsContents() {
    return InformationLevel >= ContentsLevel;
}

// The formatters of formatters/scalars.h, for an Address of either form.

void FormatPointer(Address pointer);
void FormatAddress(Address pointer); // the same, but null is a number like any other
void FormatPULong(Address pointer);
void FormatPfn(Address function);
void FormatPsz(Address text);
void FormatBoundedPsz(Address text, ULONG limit); // for a name that may fill its field
void FormatPszList(Address block);
void FormatHexDump(Address bytes, ULONG size);

// Completes a line with the string at `text` in quotes, as far as it can be read.
void FormatText(Address text, ULONG limit = ImpossibleSize);

// Fields. Each of these is true if it wrote the field.

// "name = " and the value in the format of its type: an integer by its width, an array of char as
// text, a pointer to char as a string, a flat function pointer with its module, any other pointer
// bare.
#define FIELD(view, member) PrintField(#member, PART(view, member))

// The same with a formatter for the value: FIELD_BY(size, cx, FormatFixed).
#define FIELD_BY(view, member, formatter) PrintField(#member, PART(view, member), formatter)

// "name:", and below it what the printer writes for the member.
#define NESTED(view, member, printer) PrintNested(#member, PART(view, member), printer)

template <class T>
using Printer = void (*)(View<T>);

void StartField(PCSZ label); // "label = "
bool PrintTextField(PCSZ label, Address text, ULONG limit = ImpossibleSize);

template <class T, class Formatter>
[[gnu::noinline]] bool PrintField(PCSZ label, const View<T>& field, Formatter format) {
    if (!field.IsWhole())
        return false;
    StartField(label);
    format(field.Value());
    return true;
}

template <class T>
inline constexpr bool IsPointerToText =
    std::is_same_v<T, PSZ> || std::is_same_v<T, PCSZ> || std::is_same_v<T, Far16<char>> ||
    std::is_same_v<T, Far16<const char>>;

template <class T>
constexpr auto FormatterOfType() {
    if constexpr (IsPointerToText<T>)
        return FormatPsz;
    else if constexpr (std::is_function_v<std::remove_pointer_t<T>>)
        return FormatPfn;
    else if constexpr (!std::is_integral_v<T>)
        return FormatPointer;
    else if constexpr (sizeof(T) == sizeof(LONGLONG))
        return [](T value) { FormatLongLong(value >> 32, value); };
    else if constexpr (sizeof(T) == sizeof(ULONG))
        return FormatULong;
    else if constexpr (sizeof(T) == sizeof(USHORT))
        return FormatUShort;
    else
        return FormatUChar;
}

template <class T>
bool PrintField(PCSZ label, const View<T>& field) {
    return PrintField(label, field, FormatterOfType<T>());
}

template <size_t Length>
bool PrintField(PCSZ label, const View<char[Length]>& field) {
    return field.IsWhole() && PrintTextField(label, field.address, Length);
}

// "label: 0x01 0x02 0x03": a short array of numbers on one line.
template <class T, size_t Count>
void PrintRow(PCSZ label, const View<T[Count]>& row) {
    if (!row.IsWhole())
        return;
    Write(DetailStart{}, Name{label}, ":");
    for (ULONG index = 0; index < Count; ++index)
        Write(" ", Number<T>{row.Element(index).Value()});
    Write(LineEnd);
}

// What the printer writes, one level deeper. Nothing for an empty view.
template <class T>
void PrintBelow(View<T> view, Printer<T> print) {
    if (!view)
        return;
    const Indent deeper;
    print(view);
}

template <class T>
bool PrintNested(PCSZ label, View<T> part, Printer<T> print) {
    if (!part.IsWhole())
        return false;
    PrintDetailPrefix("%s:\n", label);
    PrintBelow(part, print);
    return true;
}

// "NAME[ 3 ]:", and below it what the printer writes.
template <class T>
void PrintElement(PCSZ name, ULONG index, View<T> element, Printer<T> print) {
    PrintDetailPrefix("%s[ %ld ]:\n", name, index);
    PrintBelow(element, print);
}

// Elements that lie inside a view, which may end before their count does.

inline constexpr ULONG AllThatFit = ImpossibleSize;

// Calls print(index, View<T>) for each element of which at least `leastSize` bytes are there. The
// view of an element reaches to the end of the bytes. Returns what is left behind them.
template <class T, class Print>
View<T> ForEachElement(View<T> rest, ULONG count, Print print, ULONG leastSize = sizeof(T)) {
    for (ULONG index = 0; index < count && rest.size >= leastSize;
         ++index, rest = rest.At(sizeof(T)))
        print(index, rest);
    return rest;
}

// The same, each under a heading. `elements` may be a view of an array or of its first element.
template <class T, class Elements>
View<T> PrintElements(PCSZ name, View<Elements> elements, ULONG count, Printer<T> print,
                      ULONG leastSize = sizeof(T)) {
    const auto printOne = [=](ULONG index, View<T> element) {
        PrintElement(name, index, element, print);
    };
    return ForEachElement(As<T>(elements), count, printOne, leastSize);
}

// For elements whose size the program chooses. Each is cut at that size.
template <class T>
void PrintSizedElements(PCSZ name, View<T> rest, ULONG count, ULONG size, Printer<T> print) {
    for (ULONG index = 0; index < count && rest.size >= size; ++index, rest = rest.At(size))
        PrintElement(name, index, {rest.address, size}, print);
}

// "name[ 3 ] = 0x00000001"
template <class T>
void PrintIndexed(PCSZ name, ULONG index, View<T> number) {
    Write(DetailStart{}, Name{name}, "[ ", Decimal{LONG(index)}, " ] = ", Number<T>{number.Value()},
          LineEnd);
}

// Such a line for each number.
template <class Numbers>
void PrintNumbers(PCSZ name, View<Numbers> numbers, ULONG count, ULONG firstIndex = 0) {
    ForEachElement(numbers.Element(0), count, [=](ULONG index, auto number) {
        PrintIndexed(name, firstIndex + index, number);
    });
}

// Structures. `extent` is what to probe, as for Read: a number of bytes, or the size field that the
// structure begins with, as in &STARTDATA::Length.

// The fields alone, below a parameter line that is complete.
template <class T, class Extent = ULONG>
void FormatContents(Address structure, Printer<T> print, Extent extent = sizeof(T)) {
    if (ShowsContents())
        PrintBelow(Read<T>(structure, extent), print);
}

// The pointer, and then the fields.
template <class T, class Extent = ULONG>
void FormatStructure(Address structure, Printer<T> print, Extent extent = sizeof(T)) {
    FormatPointer(structure);
    FormatContents(structure, print, extent);
}

// For a printer that takes further arguments. It is called even for a buffer of no bytes.
template <class T, class... Parameters, class... Arguments>
void FormatBuffer(Address buffer, ULONG size, void (*print)(View<T>, Parameters...),
                  Arguments... arguments) {
    if (!ShowsContents() || !IsReadable(buffer, size))
        return;
    const Indent deeper;
    print({buffer, size}, arguments...);
}

// Arrays.

// Whether the option "Maximum Buffer Length" cuts an array.
enum class Limit { None, BufferLength };

// How many of `count` elements that option lets a trace show. The size is mostly a constant, which
// spares the division.
inline ULONG ShownCount(ULONG count, ULONG elementSize) {
    const ULONG limit = runtime.options.maximumBufferLength;
    return limit == 0 ? count : std::min(count, limit / elementSize);
}

void PrintMore(); // "-- More --"

// Probes the whole array, and calls print(index, View<T>) for its elements, one level deeper.
template <class T, class Print>
void FormatElements(Address array, ULONG count, Limit limit, Print print) {
    if (!ShowsContents() || !IsReadable(array, SizeOfArray(count, sizeof(T))))
        return;
    const Indent deeper;
    const ULONG shown = limit == Limit::None ? count : ShownCount(count, sizeof(T));
    for (ULONG index = 0; index < shown; ++index)
        print(index, View<T>{array + index * sizeof(T), sizeof(T)});
    if (shown < count)
        PrintMore();
}

// Calls print(index, View<T>) for the elements, at the current depth, until one cannot be read.
template <class T, class Print>
void ForEachReadable(Address array, ULONG count, Print print) {
    for (ULONG index = 0; index < count && IsReadable(array, sizeof(T));
         ++index, array += sizeof(T))
        print(index, View<T>{array, sizeof(T)});
}

// The elements alone, each under a heading "NAME[ 3 ]:".
template <class T>
void FormatArrayContents(Address array, ULONG count, PCSZ name, Printer<T> print, Limit limit) {
    FormatElements<T>(array, count, limit, [=](ULONG index, View<T> element) {
        PrintElement(name, index, element, print);
    });
}

// The pointer, and then the elements.
template <class T>
void FormatArray(Address array, ULONG count, PCSZ name, Printer<T> print, Limit limit) {
    FormatPointer(array);
    FormatArrayContents(array, count, name, print, limit);
}
