// Formatted print that is bounded, allocates nothing and needs little stack.
//
// The conversions are %d %u %x %X %s %c and %%, with the flags - and 0, a width and a precision
// (either may be *), and the sizes h and l.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string_view>

#define PRINTF_LIKE(position, firstArgument) [[gnu::format(printf, position, firstArgument)]]

// Where text goes: the free part of a buffer, and what to do when that is used up. An owner that
// needs more state derives from it.
struct Sink {
    char* next = nullptr;
    char* end = nullptr;

    // Makes room by moving `next` and `end`. Text for which there is no room is dropped.
    void (*drain)(Sink&) = nullptr;

    // Stores each line feed as carriage return and line feed.
    bool textMode = false;
};

void Put(Sink& sink, std::string_view text);
void PutRepeated(Sink& sink, char character, int count);

PRINTF_LIKE(2, 3) void Print(Sink& sink, const char* format, ...);
PRINTF_LIKE(2, 0) void PrintList(Sink& sink, const char* format, va_list arguments);

// Cuts the text to fit and ends it with a zero, for which `size` must leave room. Returns the
// number of characters stored before the zero.
PRINTF_LIKE(3, 4) size_t Format(char* buffer, size_t size, const char* format, ...);
PRINTF_LIKE(3, 0) size_t FormatList(char* buffer, size_t size, const char* format, va_list list);
