// What the window system keeps without a window: strings and messages from resources, atoms, the
// clipboard and the arithmetic of rectangles. It prints what each call answers.
#include "os2/lib/text_file.h"
#include "os2/memory.h"
#include "os2/pm_atoms.h"
#include "os2/pm_clipboard.h"
#include "os2/pm_rectangles.h"
#include "os2/pm_strings.h"
#include "os2/shared_memory.h"
#include "tests/window/programs/keeper_ids.h"

namespace {

HAB anchor;

// Lengths leave out the terminating zero, so a result of 0 means that nothing was loaded.
void LoadStrings() {
    char text[32];
    LONG length = WinLoadString(anchor, 0, Greeting, sizeof text, text);
    Print("string %ld '%s'\n", length, text);
    // Six bytes hold five characters and the zero, so 'Hello there' is cut to 'Hello' and the
    // length is 5.
    length = WinLoadString(anchor, 0, Greeting, 6, text);
    Print("cut %ld '%s'\n", length, text);
    // String tables are stored in bundles of sixteen ids: 1 lies in the bundle of 0 to 15, and 17
    // in the one of 16 to 31, so this load has to find another resource.
    length = WinLoadString(anchor, 0, Farewell, sizeof text, text);
    Print("second bundle %ld '%s'\n", length, text);
    // Id 2 would share Greeting's bundle, but no string has it. The buffer still holds the string
    // before, which is why the error is printed and not the text.
    length = WinLoadString(anchor, 0, 2, sizeof text, text);
    Print("missing %ld %lX\n", length, WinGetLastError(anchor));
    length = WinLoadMessage(anchor, 0, Warning, sizeof text, text);
    Print("message %ld '%s'\n", length, text);
    // WinUpper changes the text in place, so this is an array and not a literal. Print gets its
    // address and reads it after the call, whichever argument is evaluated first.
    char upper[] = "mixed Case";
    Print("upper %lu '%s'\n", WinUpper(anchor, 0, 0, upper), upper);
}

void KeepAtoms() {
    const HATOMTBL table = WinCreateAtomTable(0, 0);
    const ATOM first = WinAddAtom(table, "Name");
    // The other case finds the same atom and raises its usage to 2, so it takes two deletes to
    // remove the name.
    const ATOM again = WinAddAtom(table, "NAME");
    char name[16];
    const ULONG length = WinQueryAtomName(table, first, name, sizeof name);
    Print("atom %d, same %d, usage %lu, '%s' %lu\n", first >= MINATOM, first == again,
          WinQueryAtomUsage(table, first), name, length);
    // A name of # and digits stands for an integer atom: "#5" answers 5, which is below MINATOM.
    Print("integer %lu, found %d\n", WinAddAtom(table, "#5"), WinFindAtom(table, "name") == first);
    WinDeleteAtom(table, first);
    Print("after one delete %lu\n", WinQueryAtomUsage(table, first));
    WinDeleteAtom(table, first);
    // The result is kept first because C++ does not fix the order of a call's arguments, and the
    // error must be read after the search has failed.
    const ATOM gone = WinFindAtom(table, "Name");
    Print("gone %lu %lX\n", gone, WinGetLastError(anchor));
    Print("destroyed %d\n", WinDestroyAtomTable(table) == NULLHANDLE);
}

void UseClipboard() {
    Print("closed query %lu\n", WinQueryClipbrdData(anchor, CF_TEXT));
    PVOID text;
    // The clipboard hands this block to other programs, so it has to be shared and giveable.
    // Committed pages start as zeros, which ends the text after its one character.
    DosAllocSharedMem(&text, nullptr, 16, PAG_COMMIT | PAG_READ | PAG_WRITE | OBJ_GIVEABLE);
    static_cast<char*>(text)[0] = 'x';
    WinOpenClipbrd(anchor);
    WinEmptyClipbrd(anchor);
    WinSetClipbrdData(anchor, ULONG(text), CF_TEXT, CFI_POINTER);
    ULONG information = 0;
    WinQueryClipbrdFmtInfo(anchor, CF_TEXT, &information);
    // Enumeration starts from 0 and goes on from the format last answered: 0 gives CF_TEXT, and
    // CF_TEXT gives 0, the end.
    Print("text %c, information %lX, formats %lu then %lu\n",
          *reinterpret_cast<char*>(WinQueryClipbrdData(anchor, CF_TEXT)), information,
          WinEnumClipbrdFmts(anchor, 0), WinEnumClipbrdFmts(anchor, CF_TEXT));
    WinCloseClipbrd(anchor);
    Print("closed again %lu\n", WinCloseClipbrd(anchor));
}

// A rectangle holds its left and bottom edges but not its right and top ones.
void Measure() {
    const RECTL first{0, 0, 10, 10}, second{5, 5, 20, 8}, apart{30, 30, 40, 40};
    RECTL result;
    // The larger of the lower edges and the smaller of the upper ones remain: 0 to 10 and 5 to 20
    // meet in 5 to 10, and 0 to 10 and 5 to 8 in 5 to 8.
    const BOOL both = WinIntersectRect(anchor, &result, &first, &second);
    Print("intersection %lu: %ld,%ld,%ld,%ld\n", both, result.xLeft, result.yBottom, result.xRight,
          result.yTop);
    const BOOL none = WinIntersectRect(anchor, &result, &first, &apart);
    Print("apart %lu, empty %lu\n", none, WinIsRectEmpty(anchor, &result));
    WinUnionRect(anchor, &result, &first, &apart);
    Print("union %ld,%ld,%ld,%ld\n", result.xLeft, result.yBottom, result.xRight, result.yTop);
    // The point 10,10 lies on the excluded edges and is outside, while 9,0 is on the included
    // bottom edge.
    const POINTL corner{10, 10}, inside{9, 0};
    Print("corner %lu, inside %lu\n", WinPtInRect(anchor, &first, &corner),
          WinPtInRect(anchor, &first, &inside));
}

} // namespace

int main(int, char**) {
    anchor = WinInitialize(0);
    LoadStrings();
    KeepAtoms();
    UseClipboard();
    Measure();
    return 0;
}
