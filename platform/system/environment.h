// The environment of the process.
#pragma once

#include <string>
#include <string_view>

// A host variable as an OS/2 program expects it: a value that is a host path, or a list of them
// separated by ':', becomes OS/2 paths separated by ';', such as Z:\usr\bin;Z:\bin. Any other value
// stays as it is, one with a colon in it among them.
std::string InOs2Form(std::string_view variable);
