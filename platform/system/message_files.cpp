/*
 * Loads a message file whole into memory and cuts single messages, or the description of its code
 * pages and language, out of the bytes. ReadMessageFile comes first and fills the MessageFile that
 * the other two functions take; they keep no state and check the signature again on each call.
 * Numbers and offsets inside the file are not relied on: reads go through ReadAt, which checks
 * them against the size, and a message's bounds are compared before it is cut out.
 */
#include "platform/system/message_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

#include "os2/message_files.h"
#include "platform/core/guest_memory.h"
#include "platform/core/process.h"
#include "platform/files/paths.h"
#include "platform/loader/module_files.h"
#include "platform/system/results.h"

namespace {

// Far more than any message file needs; a larger file is taken for something else.
constexpr size_t LargestMessageFile = 16 << 20;

bool ReadHostFile(const std::string& host, std::string& bytes) {
    struct stat status;
    // The kind of file is checked before opening, since opening a pipe could block and a directory
    // holds no messages.
    if (stat(host.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        size_t(status.st_size) > LargestMessageFile)
        return false;
    std::ifstream input(host, std::ios::binary);
    std::ostringstream contents;
    contents << input.rdbuf();
    bytes = std::move(contents).str();
    // This tells whether the file could be opened. An empty file counts as read and is turned down
    // later, when its header is looked for.
    return bool(input);
}

bool ReadOs2File(const std::string& name, std::string& bytes) {
    std::string full, host;
    // Each step needs the result of the one before, so the order matters: the full OS/2 path, then
    // the host path, then the contents.
    return FullPath(name, full) == NO_ERROR && !HasWildcard(full) &&
           ToHostPath(full, host) == NO_ERROR && ReadHostFile(host, bytes);
}

// A variable that is missing and one that is set to nothing both give an empty string.
std::string EnvironmentValue(std::string_view name) {
    // The environment lies in the program's memory, which the program may have changed.
    std::string entry;
    for (PCSZ at = ProcessInfoBlock().pib_pchenv; ReadGuestString(at, entry) && !entry.empty();
         at += entry.size() + 1) {
        const std::string_view variable = entry;
        // The length is compared first so that the index stays inside the entry. The "=" must
        // follow directly, or DPATH would also match an entry such as DPATHX=C:\.
        if (variable.size() > name.size() && variable[name.size()] == '=' &&
            variable.starts_with(name))
            return std::string(variable.substr(name.size() + 1));
    }
    return {};
}

// A drive letter counts as well, so C:OSO001.MSG is not searched for along DPATH.
bool HasFolder(std::string_view name) {
    return name.find_first_of(":\\/") != name.npos;
}

template <class T>
bool ReadAt(std::string_view bytes, size_t offset, T& value) {
    // The size is subtracted rather than added to the offset, because a huge offset could wrap
    // round. With 10 bytes, offset 8 and a value of 4 bytes, 2 are left and the read fails,
    // leaving `value` as it was.
    if (offset > bytes.size() || bytes.size() - offset < sizeof value)
        return false;
    // Offsets in a file need not be aligned for the type, so the bytes are copied instead of read
    // through a pointer.
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return true;
}

bool ReadHeader(std::string_view bytes, MessageFileHeader& header) {
    return ReadAt(bytes, 0, header) &&
           std::memcmp(header.signature, MessageFileSignature, sizeof header.signature) == 0;
}

// Where the message of the given index starts, or 0. The system's own tools give 0 for where the
// index is, which then follows the header.
size_t MessageStart(std::string_view bytes, const MessageFileHeader& header, ULONG index) {
    const size_t indexStart = header.indexOffset ? header.indexOffset : sizeof header;
    // Index entries are 2 or 4 bytes wide, so entry 3 lies 6 or 12 bytes into the index. An entry
    // beyond the end of the file gives 0, which FindMessage treats as a bad format.
    if (header.hasShortIndex) {
        USHORT start = 0;
        return ReadAt(bytes, indexStart + index * sizeof start, start) ? start : 0;
    }
    ULONG start = 0;
    return ReadAt(bytes, indexStart + index * sizeof start, start) ? start : 0;
}

} // namespace

// The name is the layer's copy of what the program passed.
APIRET ReadMessageFile(PCSZ name, MessageFile& file) {
    file.name = name;
    // A name with a path is tried in that one place, with no search after it fails.
    if (HasFolder(file.name))
        return ReadOs2File(file.name, file.bytes) ? NO_ERROR : ERROR_MR_UN_ACC_MSGF;
    // The last ';' gives each folder an end to find. A DPATH of C:\OS2;;D:\MSG is searched as .,
    // C:\OS2 and D:\MSG; the empty part is skipped.
    const std::string folders = ".;" + EnvironmentValue("DPATH") + ';';
    for (size_t start = 0, end; (end = folders.find(';', start)) != folders.npos; start = end + 1)
        if (end > start &&
            ReadOs2File(folders.substr(start, end - start) + '\\' + file.name, file.bytes))
            return NO_ERROR;
    std::string host;
    // Host file names can be case-sensitive, so the name is put in capitals, as the system's own
    // files have it: oso001.msg finds OSO001.MSG.
    for (const char letter : file.name)
        host += letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
    return ReadHostFile(ModuleFolder() + '/' + host, file.bytes) ? NO_ERROR : ERROR_MR_UN_ACC_MSGF;
}

APIRET FindMessage(const MessageFile& file, ULONG number, std::string& text) {
    const std::string_view bytes = file.bytes;
    MessageFileHeader header;
    if (!ReadHeader(bytes, header))
        return ERROR_MR_INV_MSGF_FORMAT;
    // The first comparison keeps the unsigned subtraction in the second from wrapping. With first
    // number 100 and count 5, 100 to 104 are accepted.
    if (number < header.firstNumber || number - header.firstNumber >= header.count)
        return ERROR_MR_MID_NOT_FOUND;
    const ULONG index = number - header.firstNumber;
    const size_t start = MessageStart(bytes, header, index);
    size_t end = index + 1 < header.count ? MessageStart(bytes, header, index + 1) : bytes.size();
    // The last message ends where the file does, or where something after it begins.
    if (index + 1 == header.count) {
        // An offset of 0 means no such part and is never above `start`. For a last message at 900
        // in a file of 1000 bytes, with no extension and the country part at 950, the end is 950.
        for (const size_t next : {size_t(header.extensionOffset), size_t(header.countryOffset)})
            if (next > start)
                end = std::min(end, next);
    }
    // Index entries out of order, or pointing outside the file, are caught here, before substr
    // uses them.
    if (start == 0 || end < start || end > bytes.size())
        return ERROR_MR_INV_MSGF_FORMAT;

    const std::string_view message = bytes.substr(start, end - start);
    // The first byte is the message's type. A number can be within the range and still have no
    // message, either with no bytes at all or with just the empty type.
    if (message.empty() || (message[0] == EmptyMessageType && message.size() == 1))
        return ERROR_MR_MID_NOT_FOUND;
    text.clear();
    if (message[0] == 'E' || message[0] == 'W') {
        // Room for three letters, five digits, the colon, the space and the terminating zero. The
        // component need not end in a zero, hence the limit of three in the format. Number 2 is
        // padded to 0002.
        char prefix[sizeof "SYS65535: "];
        std::snprintf(prefix, sizeof prefix, "%.3s%04lu: ", header.component, number);
        text = prefix;
    }
    text += message.substr(1);
    return NO_ERROR;
}

APIRET DescribeMessageFile(const MessageFile& file, std::string& description) {
    MessageFileHeader header;
    MessageFileCountry country;
    // The order protects the later tests: the country part is looked at only once it has been
    // read, and its count must fit the array that the loop below walks.
    if (!ReadHeader(file.bytes, header) || !ReadAt(file.bytes, header.countryOffset, country) ||
        country.codePageCount > MaximumMessageCodePages)
        return ERROR_MR_INV_MSGF_FORMAT;
    description = BytesOf(country.codePageCount);
    // Only the entries in use are given, so the language follows directly after the last code page
    // and its place depends on the count.
    for (USHORT n = 0; n < country.codePageCount; ++n)
        description += BytesOf(country.codePages[n]);
    description += BytesOf(country.languageFamily) + BytesOf(country.languageVersion);
    return NO_ERROR;
}
