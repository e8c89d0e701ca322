// What the buffers of the spooler have in common.
//
// A buffer is a row of records, whose kind a level selects. It may end anywhere, so the view of a
// record holds all the bytes that are left, and the last record may lack some of its fields.
#pragma once

#include "os2/spooler_queues.h"
#include "runtime/fields.h"

using Buffer = View<UCHAR>;

// The 16-bit calls have some older levels that the others lack.
template <class Form>
inline constexpr bool IsForm16 = std::is_same_v<Form, Form16>;

template <class Record, class T>
View<Record> As(View<T> view) {
    return {view.address, view.size};
}

// Probes the buffer, and calls print(Buffer, arguments...) one level deeper.
template <class Print, class... Arguments>
void FormatBuffer(Address buffer, ULONG size, Print print, Arguments... arguments) {
    if (!ShowsContents() || !IsReadable(buffer, size))
        return;
    const Indent deeper;
    print(Buffer{buffer, size}, arguments...);
}

// "NAME:", and below it the record that the buffer starts with. Returns the rest.
template <class Record>
Buffer PrintRecord(Buffer buffer, PCSZ name, Printer<Record> print) {
    PrintDetailPrefix("%s:\n", name);
    PrintBelow(As<Record>(buffer), print);
    return buffer.At(sizeof(Record));
}

// Calls print(index, View<Record>) until the count or the bytes run out. Returns the rest.
template <class Record, class Print>
Buffer ForEachRecord(Buffer buffer, ULONG count, Print print) {
    for (ULONG index = 0; index < count && buffer; ++index, buffer = buffer.At(sizeof(Record)))
        print(index, As<Record>(buffer));
    return buffer;
}

// Each record below a heading "NAME[ 3 ]:".
template <class Record>
Buffer PrintRecords(Buffer buffer, ULONG count, PCSZ name, Printer<Record> print) {
    return ForEachRecord<Record>(buffer, count, [=](ULONG index, View<Record> record) {
        PrintElement(name, index, record, print);
    });
}

// Records of one value each: a line "LABEL[ 3 ]: " that format(View<Value>) completes.
template <class Value, class Format>
void PrintValues(Buffer buffer, ULONG count, PCSZ label, Format format, PCSZ separator = ": ") {
    ForEachRecord<Value>(buffer, count, [=](ULONG index, View<Value> value) {
        if (!value.IsWhole())
            return;
        PrintDetailPrefix("%s[ %ld ]%s", label, index, separator);
        format(value);
    });
}

// Records that are pointers to names.
void PrintNamePointers(Buffer buffer, ULONG count, PCSZ label);

// "LABEL: ", and the string that the buffer starts with, if it has the size of a pointer at least.
void PrintNameInPlace(Buffer buffer, PCSZ label);

// A call that sets information passes the number of one field, and a buffer with its value.
struct SettableField {
    enum Kind : UCHAR { Short, Long, String, DriverData };

    UCHAR number;
    Kind kind;
    PCSZ label;
};

inline constexpr ULONG WholeRecord = 0; // the number that stands for all fields

void PrintSetField(Buffer buffer, std::span<const SettableField> fields, ULONG number);

void FormatDRIVDATA(Address driver);

// The jobs that follow the record of their queue, at level 1, 2 or 4. Returns the rest.
template <class Form>
Buffer PrintJobRecords(Buffer buffer, ULONG count, ULONG level);
