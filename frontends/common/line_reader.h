// Cutting a stream of text into lines where it lies, without copying them.
#pragma once

#include <functional>
#include <span>

#include "frontends/common/text_words.h"

// Fills the beginning of the buffer and returns the count, which is 0 only at the end.
using ReadMore = std::function<size_t(std::span<char> buffer)>;

// Every line it gives ends in a line feed, after which at least LineSlack bytes may be read. So
// what scans a line needs no other bound, and can go a word at a time.
class LineReader {
public:
    static constexpr size_t MaxLine = 255; // a longer one arrives in pieces
    static constexpr size_t LineSlack = 16;

    explicit LineReader(const ReadMore& readMore) : readMore(readMore) {}

    // Null at the end. The line is valid until the next call.
    const char* Next() {
        if (end - next < Lookahead && !Refill())
            return nullptr;
        const char* const line = next;
        if (lineFeed < line)
            lineFeed = FindCharacter(line, '\n');
        if (size_t(lineFeed - line) >= MaxLine + (lineFeed[-1] == '\r'))
            return NextPiece();
        next = lineFeed + 1;
        return line;
    }

private:
    static constexpr size_t Capacity = 0xF000;
    static constexpr ptrdiff_t Lookahead = MaxLine + 1; // CR LF counts as one character

    bool Refill();
    const char* NextPiece();

    const ReadMore& readMore;
    bool exhausted = false;
    char piece[MaxLine + 1 + LineSlack]{};
    char storage[1 + Capacity + 1 + LineSlack]{}; // the text has a line feed put after it
    char* const text = storage + 1;
    const char* next = text;
    char* end = text;
    const char* lineFeed = storage; // the first from `next` on, unless it lies before `next`
};
