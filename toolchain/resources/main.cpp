// os2res OUTPUT.res SCRIPT...
#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>

#include "os2/pm_templates.h"
#include "toolchain/link/resource_file.h"
#include "toolchain/resources/templates.h"

namespace {

struct ResourceKind {
    std::string_view keyword;
    USHORT type;
    Bytes (*compile)(const Statement&);
};

constexpr ResourceKind ResourceKinds[] = {
    {"ICON", RT_POINTER, CompileIcon},
    {"BITMAP", RT_BITMAP, CompileBitmap},
    {"MENU", RT_MENU, CompileMenu},
    {"DIALOG", RT_DIALOG, CompileDialog},
    {"ACCELERATORS", RT_ACCELTABLE, CompileAccelerators},
    {"HELPTABLE", RT_HELPTABLE, CompileHelpTable},
    {"HELPSUBTABLE", RT_HELPSUBTABLE, CompileHelpSubtable},
};

Bytes CompileResources(const std::vector<Statement>& statements) {
    Bytes file;
    std::set<std::pair<USHORT, USHORT>> defined;
    for (const Statement& resource : statements) {
        const auto kind =
            std::ranges::find(ResourceKinds, resource.keyword, &ResourceKind::keyword);
        if (kind == std::end(ResourceKinds))
            resource.Refuse();
        if (!defined.emplace(kind->type, resource.Word(0)).second)
            resource.Refuse("has an id that is already in use");

        const Bytes data = kind->compile(resource);
        Append<ResourceHeading>(
            file, {.type = kind->type, .id = resource.Word(0), .size = ULONG(data.size())});
        file += data;
    }
    return file;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: os2res OUTPUT.res SCRIPT...\n";
        return 2;
    }
    try {
        const Bytes file = CompileResources(ReadScripts({argv + 2, argv + argc}));
        if (!(std::ofstream(argv[1], std::ios::binary) << file << std::flush))
            Fail(std::string("cannot write ") + argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "os2res: " << error.what() << '\n';
        return 1;
    }
}
