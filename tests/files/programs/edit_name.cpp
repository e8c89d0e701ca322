// EDITNAME.EXE SOURCE EDIT ...: prints the name that each pair makes, or the error, after checking
// that both forms agree. Prints each check of what they refuse that fails.
#include <string_view>

#include "os2/files16.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"

// Each pair of arguments goes through the 32-bit call and through the 16-bit one, and the name or
// the error is printed from the first after the two are compared. Before that, fixed checks try
// wrong levels, short buffers and bad pointers. `CHECK` prints only when its condition is false
// and never stops the run, so later checks still happen and the exit code stays 0.
#define CHECK(condition) ((condition) || Print("line %d: %s\n", __LINE__, #condition))

using namespace std::string_view_literals;

namespace {

constexpr ULONG Level = 1;

APIRET16 EditName16(USHORT level, PCSZ source, PCSZ edit, PSZ target, USHORT size) {
    return Call16(Dos16EditName, level, ToFar16(source), ToFar16(edit), ToFar16(target), size);
}

void CheckRefusals() {
    char target[8] = "xxxxxxx";
    for (const ULONG level : {0, 2}) {
        CHECK(DosEditName(level, "A", "*", target, sizeof target) == ERROR_INVALID_PARAMETER);
        CHECK(EditName16(level, "A", "*", target, sizeof target) == ERROR_INVALID_PARAMETER);
    }
    // "IN.BAK" and its zero fill 7 bytes exactly.
    CHECK(DosEditName(Level, "IN.TXT", "*.BAK", target, 6) == ERROR_BUFFER_OVERFLOW);
    CHECK(EditName16(Level, "IN.TXT", "*.BAK", target, 6) == ERROR_BUFFER_OVERFLOW);
    CHECK(DosEditName(Level, "IN.TXT", "*.BAK", target, 0) == ERROR_BUFFER_OVERFLOW);
    // The buffer has 8 bytes but the calls are told 7, so this last byte shows whether they write
    // past the size given.
    target[7] = '!';
    CHECK(DosEditName(Level, "IN.TXT", "*.BAK", target, 7) == NO_ERROR && target == "IN.BAK"sv &&
          target[7] == '!');
    // The question mark keeps I, N and B replace one letter each, and the star copies the
    // remaining XT.
    CHECK(EditName16(Level, "IN.TXT", "?N.B*", target, 7) == NO_ERROR && target == "IN.BXT"sv &&
          target[7] == '!');

    // An address with no memory behind it must come back as an error code rather than end the
    // program.
    const auto unmapped = reinterpret_cast<char*>(TiledLimit / 2);
    CHECK(DosEditName(Level, unmapped, "*", target, sizeof target) == ERROR_INVALID_PARAMETER);
    CHECK(DosEditName(Level, "A", unmapped, target, sizeof target) == ERROR_INVALID_PARAMETER);
    CHECK(DosEditName(Level, "A", "*", unmapped, 8) == ERROR_INVALID_PARAMETER);
}

} // namespace

int main(int count, char** arguments) {
    CheckRefusals();
    // Arguments are taken in twos, and an odd one at the end is ignored.
    for (int at = 1; at + 1 < count; at += 2) {
        const PCSZ source = arguments[at];
        const PCSZ edit = arguments[at + 1];
        char target[CCHMAXPATH], target16[CCHMAXPATH];
        const APIRET error = DosEditName(Level, source, edit, target, sizeof target);
        const APIRET16 error16 = EditName16(Level, source, edit, target16, sizeof target16);
        // The targets are compared only after success, since a failed call need not have filled
        // them.
        if (error != error16 || (error == NO_ERROR && std::string_view(target) != target16))
            Print("%s %s: the forms differ\n", source, edit);
        if (error == NO_ERROR)
            Print("%s\n", target);
        else
            Print("error %lu\n", error);
    }
    return 0;
}
