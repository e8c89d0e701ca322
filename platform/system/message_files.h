// Finding message files and taking messages out of them.
#pragma once

#include <string>

#include "os2/messages.h"

struct MessageFile {
    std::string name; // as the program gave it
    std::string bytes;
};

// A name without a path is looked for in the current directory, along DPATH, and then among the
// system's own files, where OSO001.MSG is.
APIRET ReadMessageFile(PCSZ name, MessageFile& file);

// The text of a message as DosGetMessage gives it, before insertion: "SYS0002: " and the like
// stand before errors and warnings.
APIRET FindMessage(const MessageFile& file, ULONG number, std::string& text);

// The code pages of the file, then its language, as DosQueryMessageCP gives them.
APIRET DescribeMessageFile(const MessageFile& file, std::string& description);
