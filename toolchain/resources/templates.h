// The binary form of each kind of resource, made from its statement.
#pragma once

#include "toolchain/link/bytes.h"
#include "toolchain/resources/script.h"

inline constexpr USHORT ResourceCodePage = 437;

Bytes CompileMenu(const Statement& menu);
Bytes CompileAccelerators(const Statement& table);
Bytes CompileHelpTable(const Statement& table);
Bytes CompileHelpSubtable(const Statement& table);
Bytes CompileDialog(const Statement& dialog);
Bytes CompileIcon(const Statement& icon);
Bytes CompileBitmap(const Statement& bitmap);

// The fixed fields of a structure whose last member stands for an array of any length.
template <class T>
Bytes Head(const T& structure, size_t size) {
    return Bytes(reinterpret_cast<const char*>(&structure), size);
}
