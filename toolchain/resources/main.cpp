// os2res OUTPUT.res SCRIPT...
#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "os2/pm_templates.h"
#include "toolchain/link/resource_file.h"
#include "toolchain/resources/templates.h"

namespace {

constexpr USHORT BundleSize = 16;

// The function gets the whole statement and returns the data alone; CompileResources puts the
// heading before it.
struct ResourceKind {
    std::string_view keyword;
    USHORT type;
    Bytes (*compile)(const Statement&);
};

// Tables of strings and messages are not listed, because one such statement can yield several
// resources.
constexpr ResourceKind ResourceKinds[] = {
    {"ICON", RT_POINTER, CompileIcon},
    {"BITMAP", RT_BITMAP, CompileBitmap},
    {"MENU", RT_MENU, CompileMenu},
    {"DIALOG", RT_DIALOG, CompileDialog},
    {"ACCELERATORS", RT_ACCELTABLE, CompileAccelerators},
    {"HELPTABLE", RT_HELPTABLE, CompileHelpTable},
    {"HELPSUBTABLE", RT_HELPSUBTABLE, CompileHelpSubtable},
};

// A table of strings or messages is stored in bundles of 16, each a resource of its own.
void CompileBundles(const Statement& table, USHORT type, const char* itemKeyword, Bytes& file,
                    std::set<std::pair<USHORT, USHORT>>& defined) {
    std::map<USHORT, std::array<std::string, BundleSize>> bundles;
    for (const Statement& item : table.body) {
        if (item.keyword != itemKeyword)
            item.Refuse();
        // Id 20 goes to bundle 20 / 16 = 1, slot 20 % 16 = 4.
        std::string& text = bundles[item.Word(0) / BundleSize][item.Word(0) % BundleSize];
        if (!text.empty())
            item.Refuse("has an id that is already in use");
        // The zero is kept as part of the text, so even an empty string fills its slot and a
        // second use of the id is noticed.
        text = item.Text(1) + '\0';
        // The length is stored in one byte and includes the zero: 254 characters make 255.
        if (text.size() > 0xFF)
            item.Refuse("is longer than 254 characters");
    }
    for (const auto& [bundle, texts] : bundles) {
        // Bundles are numbered from 1 in the file, so ids 0 to 15 form resource 1.
        const USHORT id = bundle + 1;
        // Strings of one bundle must stand in the same table: with id 20 in one STRINGTABLE and 21
        // in another, both would make resource 2.
        if (!defined.emplace(type, id).second)
            table.Refuse("has an id that is already in use");
        Bytes data;
        Append<USHORT>(data, ResourceCodePage);
        // All 16 slots are written, an unused one as a length of 0, since a string is found by its
        // position.
        for (const std::string& text : texts) {
            Append<BYTE>(data, BYTE(text.size()));
            data += text;
        }
        Append<ResourceHeading>(file, {.type = type, .id = id, .size = ULONG(data.size())});
        file += data;
    }
}

Bytes CompileResources(const std::vector<Statement>& statements) {
    Bytes file;
    // Pairs of type and id, shared by all scripts: a menu and a dialog may have the same id, but
    // two menus may not.
    std::set<std::pair<USHORT, USHORT>> defined;
    for (const Statement& resource : statements) {
        if (resource.keyword == "STRINGTABLE" || resource.keyword == "MESSAGETABLE") {
            const bool strings = resource.keyword == "STRINGTABLE";
            CompileBundles(resource, strings ? RT_STRING : RT_MESSAGE,
                           strings ? "STRING" : "MESSAGE", file, defined);
            continue;
        }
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
        // All scripts are compiled before the output is opened, so a refused statement leaves an
        // earlier file untouched.
        const Bytes file = CompileResources(ReadScripts({argv + 2, argv + argc}));
        if (!(std::ofstream(argv[1], std::ios::binary) << file << std::flush))
            Fail(std::string("cannot write ") + argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "os2res: " << error.what() << '\n';
        return 1;
    }
}
