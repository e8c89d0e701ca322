// The trace information file: its buffer, and its wrapping at a length limit.
//
// The caller is the thread that writes the file (records.cpp), or the only one that runs trace
// code.
#pragma once

#include "os2/lib/format.h"
#include "os2/types.h"

// Where the text of the file goes. While no file is open the text is dropped.
extern Sink logSink;

// Adds a finished record's text, or the first part of a record that goes on in logSink.
void AppendToLog(const char* text, ULONG length);

// Appends to the file of earlier runs, or starts afresh when wrapping is on. Failure is fatal.
void OpenLogFile();
bool IsLogFileOpen();
void CloseLogFile();

// Makes the text so far part of the file for good; the file wraps if that took it to its limit.
void FinishLogRecord();

// The same without wrapping, for the lines that open and close a run.
void KeepLogText();

// For a record that will never be finished, because its thread was stopped at any instruction.
void DropUnfinishedRecord();

// For a record whose thread went elsewhere: the lines that it completed stay.
void DropUnfinishedLine();

// Whether the text so far ends inside a line.
bool IsInMidLine();

// Writes what is in the buffer. Without wrapping that otherwise waits for a large block.
void FlushLogFile();

// The length that the file has once it is flushed.
LONGLONG LogFileLength();

ULONG WrapCount();

// Where the finished text ends. A writer stopped at any instruction has finished a record, and
// made it part of the file for good, once this has moved on.
struct KeptEnd {
    LONGLONG offset;
    ULONG wrapCount;
};
KeptEnd KeptTextEnd();
bool HasKeptTextSince(const KeptEnd& before);

// In a wrapped file the text written last ends somewhere inside an older line. Blanks its rest.
void BlankStaleLine();
