// Reading resource scripts. docs/toolchain.md describes the language.
#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "os2/types.h"

using Value = std::variant<long, std::string>;

// `KEYWORD value, ...;` or `KEYWORD value, ... { statements }`. By the time a script has been
// read, its names have become values and its patterns and repetitions have been written out.
struct Statement {
    std::string place; // "file:line"
    std::string keyword;
    std::vector<Value> arguments;
    std::vector<Statement> body;

    // Each fails on an argument that is missing or of another kind.
    long Number(size_t index) const;
    USHORT Word(size_t index) const;
    const std::string& Text(size_t index) const;

    [[noreturn]] void Refuse(const std::string& reason = "is not expected here") const;
};

std::vector<Statement> ReadScripts(std::span<char*> paths);
