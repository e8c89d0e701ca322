#include "frontends/common/line_reader.h"

bool LineReader::Refill() {
    if (!exhausted) {
        const size_t kept = end - next;
        std::memmove(text, next, kept);
        next = text;
        end = text + kept;
        lineFeed = storage;
        while (!exhausted && end - next < Lookahead) {
            const size_t count = readMore({end, text + Capacity});
            end += count;
            exhausted = count == 0;
        }
        *end = '\n';
    }
    return next < end;
}

const char* LineReader::NextPiece() {
    std::memcpy(piece, next, MaxLine);
    piece[MaxLine] = '\n';
    next += MaxLine;
    return piece;
}
