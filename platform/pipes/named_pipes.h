// Named pipes as the file calls meet them: the client's DosOpen, and DosRead and DosWrite on
// either end.
#pragma once

#include "platform/files/handles.h"

// True when `name` begins with \PIPE\.
bool IsPipeName(PCSZ name);

APIRET OpenNamedPipe(PCSZ name, ULONG mode, FileReference& file);

APIRET ReadNamedPipe(const OpenFile& file, PVOID buffer, ULONG size, ULONG& actual);
APIRET WriteNamedPipe(const OpenFile& file, PCVOID buffer, ULONG size, size_t& written);
