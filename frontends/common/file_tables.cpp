#include "frontends/common/file_tables.h"

#include "os2/lib/format_string.h"

Failure FileSource::Fail(PCSZ problem) const {
    return Formatted("%s: %s", problem, name.c_str());
}

Failure FileSource::Unreadable(PCSZ table) const {
    return Formatted("Unable to read %s: %s", table, name.c_str());
}

std::optional<std::string_view> FileTable::CountedNameAt(FileOffset position) const {
    const std::optional<BYTE> length = At<BYTE>(position);
    if (!length || position + 1 + *length > size)
        return {};
    return View().substr(position + 1, *length);
}

Failure ReadTable(const FileSource& file, PCSZ title, FileOffset offset, FileOffset size,
                  FileTable& table) {
    if (!file.Holds(offset, size))
        return file.Unreadable(title);
    std::unique_ptr<char[]> bytes(new (std::nothrow) char[size]);
    if (!bytes)
        return Formatted("Unable to allocate memory for %s: %s", title, file.name.c_str());
    if (!file.ReadAt(offset, bytes.get(), size))
        return file.Unreadable(title);
    table = {title, ULONG(offset), ULONG(size), std::move(bytes)};
    return {};
}
