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

// "NAME:", and below it the record that the buffer starts with.
template <class Record>
void PrintRecord(Buffer buffer, PCSZ name, Printer<Record> print) {
    PrintDetailPrefix("%s:\n", name);
    PrintBelow(As<Record>(buffer), print);
}

// Each record below a heading "NAME[ 3 ]:", however little of it is there. Returns the rest.
template <class Record>
Buffer PrintRecords(Buffer buffer, ULONG count, PCSZ name, Printer<Record> print) {
    return As<UCHAR>(PrintElements(name, buffer, count, print, 1));
}

// Records of one value each: a line "LABEL[ 3 ]: " that format(View<Value>) completes.
template <class Value, class Format>
void PrintValues(Buffer buffer, ULONG count, PCSZ label, Format format) {
    ForEachElement(As<Value>(buffer), count, [=](ULONG index, View<Value> value) {
        PrintDetailPrefix("%s[ %ld ]: ", label, index);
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
