// The binary format of message files: a header, an index of where each message starts, a block
// that names the languages and code pages, and the messages themselves.
#pragma once

#include "os2/types.h"

inline constexpr char MessageFileSignature[8] = {'\xFF', 'M', 'K', 'M', 'S', 'G', 'F', '\0'};
inline constexpr USHORT MessageFileVersion = 2;
inline constexpr size_t ComponentLength = 3;

struct OS2_PACKED MessageFileHeader {
    char signature[8];
    char component[ComponentLength]; // as in "SYS0002"
    USHORT count;
    USHORT firstNumber;
    BYTE hasShortIndex; // offsets of 16 bits, else of 32
    USHORT version;
    USHORT indexOffset;
    USHORT countryOffset;
    ULONG extensionOffset; // 0: none
    BYTE reserved[5];
};
static_assert(sizeof(MessageFileHeader) == 31);

inline constexpr size_t MaximumMessageCodePages = 16;

struct OS2_PACKED MessageFileCountry {
    BYTE bytesPerCharacter;
    USHORT country;
    USHORT languageFamily;
    USHORT languageVersion;
    USHORT codePageCount;
    USHORT codePages[MaximumMessageCodePages];
    char fileName[13];
};
static_assert(sizeof(MessageFileCountry) == 54);

// A message is its type and its text. The text ends in CR LF unless its source ended in "%0", and
// "%1" to "%9" in it are where DosGetMessage inserts its strings.
inline constexpr char MessageTypes[] = "EWIHP?";
inline constexpr char EmptyMessageType = '?';
