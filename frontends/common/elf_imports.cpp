// The imports of a 32-bit ELF file.
#include "frontends/common/import_formats.h"

namespace {

struct OS2_PACKED ElfHeader {
    char magic[4];
    BYTE identification[12];
    USHORT type;
    USHORT machine;
    ULONG version;
    ULONG entry;
    ULONG programHeaders;
    ULONG sectionHeaders;
    ULONG flags;
    USHORT headerSize;
    USHORT programHeaderSize;
    USHORT programHeaderCount;
    BYTE rest[10];
};
static_assert(sizeof(ElfHeader) == 56);

constexpr std::string_view ElfMagic = "\177ELF";
constexpr USHORT ET_EXEC = 2;

// As much of one as is needed here.
struct OS2_PACKED ProgramHeader {
    ULONG type;
    ULONG offset;
    ULONG virtualAddress;
    ULONG physicalAddress;
    ULONG fileSize;
};
static_assert(sizeof(ProgramHeader) == 20);

constexpr ULONG PT_LOAD = 1;
constexpr ULONG PT_DYNAMIC = 2;

struct OS2_PACKED DynamicEntry {
    ULONG tag;
    ULONG value;
};
static_assert(sizeof(DynamicEntry) == 8);

constexpr ULONG DT_NULL = 0;
constexpr ULONG DT_NEEDED = 1;
constexpr ULONG DT_STRTAB = 5;
constexpr ULONG DT_STRSZ = 10;

struct Layout {
    std::optional<ULONG> base; // the page of the first loaded segment
    std::optional<ProgramHeader> dynamic;
};

Failure ReadLayout(const FileSource& file, const ElfHeader& header, Layout& layout) {
    if (header.programHeaderCount == 0)
        return file.Fail("File does not have program header");
    FileTable headers;
    if (auto failure =
            ReadTable(file, "program header", header.programHeaders,
                      FileOffset(header.programHeaderCount) * header.programHeaderSize, headers))
        return failure;
    if (header.programHeaderSize < sizeof(ProgramHeader))
        return file.Unreadable(headers.title);

    for (ULONG at = 0; const auto segment = headers.At<ProgramHeader>(at);
         at += header.programHeaderSize) {
        if (segment->type == PT_LOAD && !layout.base)
            layout.base = segment->virtualAddress & ~(PageSize - 1);
        else if (segment->type == PT_DYNAMIC)
            layout.dynamic = segment;
    }
    return {};
}

template <class Visit>
void ForEachValue(const FileTable& dynamic, ULONG tag, Visit visit) {
    for (ULONG at = 0; const auto entry = dynamic.At<DynamicEntry>(at); at += sizeof *entry) {
        if (entry->tag == DT_NULL)
            return;
        if (entry->tag == tag)
            visit(entry->value);
    }
}

// The last one, if there are several.
std::optional<ULONG> ValueOf(const FileTable& dynamic, ULONG tag) {
    std::optional<ULONG> found;
    ForEachValue(dynamic, tag, [&](ULONG value) { found = value; });
    return found;
}

// False when a name runs off the end of the string table.
bool AddNeededModules(const FileTable& dynamic, ImportTables& tables) {
    constexpr size_t LongerThanAnyLibrary = 16;
    const std::string_view strings = tables.names.View();
    const size_t terminated = strings.rfind('\0') + 1;
    bool sound = true;
    ForEachValue(dynamic, DT_NEEDED, [&](ULONG offset) {
        if (offset < terminated) {
            const std::string_view start = strings.substr(offset, LongerThanAnyLibrary);
            AddModule(tables, start.substr(0, start.find('\0')));
        } else if (offset < strings.size()) {
            sound = false;
        }
    });
    return sound;
}

} // namespace

Failure ReadElfImports(const FileSource& file, ImportTables& tables) {
    tables.format = ExecutableFormat::ELF;
    ElfHeader header{};
    if (!file.ReadAt(0, &header, sizeof header) ||
        std::string_view(header.magic, sizeof header.magic) != ElfMagic)
        return file.Fail("File not executable");

    Layout layout;
    if (auto failure = ReadLayout(file, header, layout))
        return failure;
    if (!layout.dynamic)
        return file.Fail(NoImports);
    FileTable dynamic;
    if (auto failure = ReadTable(file, "dynamic linking information table", layout.dynamic->offset,
                                 layout.dynamic->fileSize, dynamic))
        return failure;

    const FileOffset base = layout.base.value_or(0);
    const std::optional<ULONG> address = ValueOf(dynamic, DT_STRTAB);
    const FileOffset offset = address ? *address - (header.type == ET_EXEC ? base : 0) : 0;
    const ULONG size = ValueOf(dynamic, DT_STRSZ).value_or(0);
    if (base == 0 || offset == 0 || size == 0 || !ValueOf(dynamic, DT_NEEDED))
        return file.Fail(NoImports);
    if (auto failure = ReadTable(file, "string table", offset, size, tables.names))
        return failure;
    if (!AddNeededModules(dynamic, tables))
        return file.Unreadable(tables.names.title);
    return {};
}
