// Making a name from another by an edit string with wildcards, as a copy or a rename does with its
// target.
#include <string>
#include <string_view>

#include "os2/files16.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/files/letter_case.h"

namespace {

// The rules of OS/2 2.x, the only ones there are.
constexpr ULONG EditLevel = 1;

// Each character of the edit string stands for one of the source, within its part between dots:
// "?" takes it, any other character replaces it, and "*" takes all up to the character that comes
// next in the edit string. A dot of the edit string goes on to the source's next part.
std::string EditName(std::string_view source, std::string_view edit) {
    std::string target;
    size_t at = 0; // in the source
    const auto inPart = [&] { return at < source.size() && source[at] != '.'; };
    for (size_t place = 0; place < edit.size(); ++place) {
        switch (const char c = edit[place]) {
        case '?':
            if (inPart())
                target += source[at++];
            break;
        case '*': {
            const bool last = place + 1 == edit.size();
            while (at < source.size() &&
                   (last || FoldCase(source[at]) != FoldCase(edit[place + 1])))
                target += source[at++];
            break;
        }
        case '.': {
            const size_t dot = source.find('.', at);
            at = dot == source.npos ? source.size() : dot + 1;
            target += c;
            break;
        }
        default:
            target += c;
            at += inPart();
        }
    }
    return target;
}

APIRET EditNameInto(ULONG level, PCSZ source, PCSZ edit, PSZ target, ULONG size) {
    std::string from, pattern;
    if (level != EditLevel || !ReadGuestString(source, from) || !ReadGuestString(edit, pattern))
        return ERROR_INVALID_PARAMETER;
    const std::string name = EditName(from.c_str(), pattern.c_str());
    if (name.size() >= size)
        return ERROR_BUFFER_OVERFLOW;
    return WriteGuest(target, name.c_str(), name.size() + 1) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

} // namespace

APIRET DosEditName(ULONG level, PCSZ source, PCSZ edit, PSZ target, ULONG size) {
    return EditNameInto(level, source, edit, target, size);
}

APIRET16 Dos16EditName(USHORT level, Far16<const char> source, Far16<const char> edit,
                       Far16<char> target, USHORT size) {
    return EditNameInto(level, source.Flat(), edit.Flat(), target.Flat(), size);
}
