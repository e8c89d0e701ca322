// Named pipes as the file calls meet them: the client's DosOpen, and DosRead and DosWrite on
// either end.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/files/handles.h"

// True when `name` begins with \PIPE\.
bool IsPipeName(PCSZ name);

APIRET OpenNamedPipe(PCSZ name, ULONG mode, FileReference& file);

// How a child of DosExecPgm gets the state of an end that it inherits: text without a comma or a
// colon, and the state made again from it.
std::string DescribeNamedPipe(const NamedPipe& pipe);
std::shared_ptr<NamedPipe> AdoptNamedPipe(std::string_view description);

APIRET ReadNamedPipe(const OpenFile& file, PVOID buffer, ULONG size, ULONG& actual);
APIRET WriteNamedPipe(const OpenFile& file, PCVOID buffer, ULONG size, size_t& written);
