// The resources that are lists: menus, accelerator tables and help tables.
#include <array>
#include <cctype>

#include "os2/pm_styles.h"
#include "os2/pm_templates.h"
#include "toolchain/resources/templates.h"

namespace {

constexpr USHORT NoId = 0xFFFF;
constexpr USHORT MenuReserved = 4;
constexpr USHORT WordsPerSubtableEntry = 2;

Bytes CompileMenuItem(const Statement& item) {
    if (item.keyword == "SEPARATOR")
        return Head(MTI{MIS_SEPARATOR, MIA_DISABLED, NoId, {}}, offsetof(MTI, c));

    const bool isSubmenu = item.keyword == "SUBMENU";
    if (!isSubmenu && item.keyword != "ITEM")
        item.Refuse();
    const USHORT style = MIS_TEXT | (isSubmenu ? MIS_SUBMENU : 0);
    return Head(MTI{style, 0, item.Word(0), {}}, offsetof(MTI, c)) + item.Text(1) + '\0' +
           (isSubmenu ? CompileMenu(item) : Bytes());
}

} // namespace

Bytes CompileMenu(const Statement& menu) {
    Bytes items;
    for (const Statement& item : menu.body)
        items += CompileMenuItem(item);
    const ULONG length = offsetof(MT, rgMti) + items.size();
    const MT header{length, ResourceCodePage, MenuReserved, USHORT(menu.body.size()), {}};
    return Head(header, offsetof(MT, rgMti)) + items;
}

Bytes CompileAccelerators(const Statement& table) {
    Bytes entries;
    for (const Statement& key : table.body) {
        if (key.keyword == "FUNCTION") {
            Append<ACCEL>(entries, {AF_VIRTUALKEY, USHORT(VK_F1 + key.Word(1) - 1), key.Word(0)});
        } else if (key.keyword == "CONTROL") {
            const char letter = key.Text(1)[0];
            for (const USHORT character : {std::toupper(letter), std::tolower(letter)})
                Append<ACCEL>(entries, {AF_CHAR | AF_CONTROL, character, key.Word(0)});
        } else {
            key.Refuse();
        }
    }
    const ACCELTABLE header{USHORT(entries.size() / sizeof(ACCEL)), ResourceCodePage, {}};
    return Head(header, offsetof(ACCELTABLE, aaccel)) + entries;
}

// An entry is a HELPTABLE whose pointer holds the id of the subtable, with 0xFFFF above it.
Bytes CompileHelpTable(const Statement& table) {
    using Entry = std::array<USHORT, 4>;
    Bytes bytes;
    for (const Statement& window : table.body) {
        if (window.keyword != "WINDOW")
            window.Refuse();
        Append<Entry>(bytes, {window.Word(0), window.Word(1), NoId, window.Word(2)});
    }
    Append<Entry>(bytes, {});
    return bytes;
}

Bytes CompileHelpSubtable(const Statement& table) {
    Bytes bytes;
    Append<USHORT>(bytes, WordsPerSubtableEntry);
    for (const Statement& item : table.body) {
        if (item.keyword != "ITEM")
            item.Refuse();
        Append<USHORT>(bytes, item.Word(0));
        Append<USHORT>(bytes, item.Word(1));
    }
    Append<USHORT>(bytes, 0);
    return bytes;
}
