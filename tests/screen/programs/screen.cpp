// SCREEN.EXE HOW: "calls" checks the video, keyboard and mouse calls and prints each check that
// fails, then "checked", as "input" does for the keyboard's reading; "draw" draws a box, scrolls,
// writes TTY text and echoes keys until Esc, faults at "!", and shows the mouse's event at "m",
// in binary mode if asked for ("draw binary");
// "modes COLUMNS ROWS..." sets each size and shows what VioSetMode and VioGetBuf make of it;
// "line" opens the mouse and reads a line of the console.
#include <cstring>
#include <string_view>

#include "os2/errors.h"
#include "os2/files.h"
#include "os2/keyboard.h"
#include "os2/lib/call16.h"
#include "os2/lib/format.h"
#include "os2/lib/text_file.h"
#include "os2/mouse.h"
#include "os2/process.h"
#include "os2/system.h"
#include "os2/video.h"

// Print runs just when the condition is false, and the program goes on with the next check, so one
// run lists all that fails. Many conditions hold the call itself: taking a check out also takes
// out the call that later checks build on.
#define CHECK(condition) ((condition) || Print("line %d: %s\n", __LINE__, #condition))

using namespace std::string_view_literals;

extern "C" const Pointer16 Thunk16;

namespace {

// An attribute has the background in its high four bits and the text colour in its low four: 0x1E
// is yellow (14) on blue (1).
constexpr BYTE Normal = 0x07, BrightYellowOnBlue = 0x1E;
// Stands for the last row, the last column or more lines than an area has, wherever a scroll takes
// a limit.
constexpr USHORT Whole = 0xFFFF;

// The text goes with its length and needs no terminating zero. The length is cast to 16 bits, so a
// text must stay below 65536 bytes.
void Tty(std::string_view text) {
    Call16(Vio16WrtTTY, ToFar16(text.data()), USHORT(text.size()), 0);
}

void WriteAt(USHORT row, USHORT column, std::string_view text, BYTE attribute) {
    // The call takes the attribute by address, so the parameter's own copy is what it points at.
    // The cast adds const, which makes the far pointer one to const BYTE.
    Call16(Vio16WrtCharStrAtt, ToFar16(text.data()), USHORT(text.size()), row, column,
           ToFar16(const_cast<const BYTE*>(&attribute)), 0);
}

// The view points into the caller's text, so the next read into the same array changes what an
// earlier view shows. Length must not exceed the array's 81 bytes.
std::string_view ReadRow(USHORT row, USHORT column, char (&text)[81], USHORT length) {
    // Length goes in as the room there is and comes back as the bytes read, which is why the view
    // is built after the call and may be shorter than what was asked for.
    Call16(Vio16ReadCharStr, ToFar16(text), ToFar16(&length), row, column, 0);
    return {text, length};
}

// Scrolls the area from row 0, column 0 to the last cell by more lines than it has, which leaves
// nothing but the fill cell.
void Clear() {
    const BYTE blank[] = {' ', Normal};
    Call16(Vio16ScrollUp, 0, 0, Whole, Whole, Whole, ToFar16(blank), 0);
}

// The checks share one screen and run in order: later ones read rows that earlier ones wrote, and
// expect the mode of 80 by 25. Each failing call is given one wrong value, so that its error can
// come from that alone.
void CheckVideo() {
    VIOMODEINFO mode{};
    // The caller says with cb how much of the structure the call may fill, so it has to be set
    // before each first use.
    mode.cb = sizeof mode;
    CHECK(Call16(Vio16GetMode, ToFar16(&mode), 0) == NO_ERROR);
    CHECK(mode.col == 80 && mode.row == 25 && mode.color == COLORS_16 && mode.fbType == VGMT_OTHER);
    // 80 columns by 25 rows by 2 bytes a cell.
    CHECK(mode.buf_length == 4000);
    VIOMODEINFO small{};
    small.cb = 6; // up to col
    CHECK(Call16(Vio16GetMode, ToFar16(&small), 0) == NO_ERROR);
    // Six bytes end just after col, so row must keep the zero that it began with.
    CHECK(small.cb == 6 && small.col == 80 && small.row == 0);
    CHECK(Call16(Vio16GetMode, ToFar16(&mode), 1) == ERROR_VIO_INVALID_HANDLE);

    // A copy of the current mode with one field changed, so that nothing else can be the cause of
    // the refusal.
    VIOMODEINFO graphics = mode;
    graphics.fbType = VGMT_OTHER | VGMT_GRAPHICS;
    CHECK(Call16(Vio16SetMode, ToFar16(&graphics), 0) == ERROR_VIO_MODE);
    VIOMODEINFO huge = mode;
    huge.row = 2000;
    CHECK(Call16(Vio16SetMode, ToFar16(&huge), 0) == ERROR_VIO_MODE);
    CHECK(Call16(Vio16SetMode, ToFar16(&mode), 0) == NO_ERROR);

    VIOCONFIGINFO config{};
    config.cb = sizeof config;
    CHECK(Call16(Vio16GetConfig, 0, ToFar16(&config), 0) == NO_ERROR);
    CHECK(config.adapter == DISPLAY_VGA && config.display == MONITOR_8513);
    VIOPHYSBUF physical{};
    CHECK(Call16(Vio16GetPhysBuf, ToFar16(&physical), 0) == ERROR_VIO_EXTENDED_SG);

    // Writing wraps to the next row and stops at the end of the screen.
    WriteAt(0, 76, "abcdefgh", Normal);
    char text[81];
    // Four of the eight letters fit in columns 76 to 79 of row 0, and the other four go on at
    // column 0 of row 1.
    CHECK(ReadRow(1, 0, text, 4) == "efgh");
    WriteAt(24, 78, "xyz", Normal);
    // Ten cells are asked for, but just columns 78 and 79 are left on the last row. ReadRow gets
    // the length back as 2.
    CHECK(ReadRow(24, 78, text, 10) == "xy");
    // Rows run from 0 to 24 and columns from 0 to 79, so 25 and 80 are the first values outside.
    CHECK(Call16(Vio16WrtCharStr, ToFar16("a"), 1, 25, 0, 0) == ERROR_VIO_ROW);
    CHECK(Call16(Vio16WrtCharStr, ToFar16("a"), 1, 0, 80, 0) == ERROR_VIO_COL);

    // Cells, and the buffer that a program writes itself.
    const BYTE cell[] = {'#', BrightYellowOnBlue};
    CHECK(Call16(Vio16WrtNCell, ToFar16(cell), 3, 2, 0, 0) == NO_ERROR);
    BYTE cells[8]{};
    USHORT size = sizeof cells;
    CHECK(Call16(Vio16ReadCellStr, ToFar16(reinterpret_cast<char*>(cells)), ToFar16(&size), 2, 0,
                 0) == NO_ERROR);
    // Eight bytes are four cells of character and attribute. Bytes 4 and 5 are the third '#', and
    // byte 6 starts the fourth cell, which the three written ones did not reach.
    CHECK(size == 8 && cells[4] == '#' && cells[5] == BrightYellowOnBlue && cells[6] == ' ');
    ULONG buffer = 0;
    USHORT length = 0;
    CHECK(Call16(Vio16GetBuf, ToFar16(&buffer), ToFar16(&length), 0) == NO_ERROR);
    // The buffer comes as a 16:16 address. Its low half is the offset, which is zero as the cells
    // start their segment.
    CHECK(length == 4000 && (buffer & 0xFFFF) == 0);
    BYTE* const logical = Far16<BYTE>::FromBits(buffer).Flat();
    // Row 3 starts after 3 * 80 cells of 2 bytes, at byte 480. The string holds two whole cells,
    // each character followed by its attribute 0x07.
    std::memcpy(logical + 2 * (3 * 80), "O\x07K\x07", 4);
    CHECK(Call16(Vio16ShowBuf, 0, length, 0) == NO_ERROR);
    CHECK(ReadRow(3, 0, text, 2) == "OK");

    // Scrolling in each direction, with the fill cell.
    const BYTE dot[] = {'.', Normal};
    WriteAt(5, 0, "12345", Normal);
    // The limits are top, left, bottom and right, both ends included, then the number of lines.
    // Moving "12345" right by 2 pushes out 4 and 5, and the next call moves "..123" back left by
    // 1.
    CHECK(Call16(Vio16ScrollRt, 5, 0, 5, 4, 2, ToFar16(dot), 0) == NO_ERROR);
    CHECK(ReadRow(5, 0, text, 5) == "..123");
    CHECK(Call16(Vio16ScrollLf, 5, 0, 5, 4, 1, ToFar16(dot), 0) == NO_ERROR);
    CHECK(ReadRow(5, 0, text, 5) == ".123.");
    WriteAt(6, 0, "below", Normal);
    // Row 6 moves up over row 5, and the fill cell takes row 6. The scroll down after it asks for
    // more lines than the area's two, so both rows become fill.
    CHECK(Call16(Vio16ScrollUp, 5, 0, 6, 4, 1, ToFar16(dot), 0) == NO_ERROR);
    CHECK(ReadRow(5, 0, text, 5) == "below" && ReadRow(6, 0, text, 5) == ".....");
    CHECK(Call16(Vio16ScrollDn, 5, 0, 6, 4, Whole, ToFar16(dot), 0) == NO_ERROR);
    CHECK(ReadRow(5, 0, text, 5) == ".....");

    // The cursor, VioWrtTTY with ANSI, and the state.
    CHECK(Call16(Vio16SetCurPos, 10, 5, 0) == NO_ERROR);
    CHECK(Call16(Vio16SetCurPos, 25, 0, 0) == ERROR_VIO_ROW);
    // From row 10, column 5, a and b take columns 5 and 6 and c takes 7, now in bright green. ANSI
    // places count from one, so 12;3 is row 11, column 2, and writing d leaves the cursor at
    // column 3. This text also goes to standard output, where the tests that run "calls" expect it
    // byte for byte.
    Tty("ab\x1b[1;32mc\x1b[12;3Hd");
    USHORT row = 0, column = 0;
    CHECK(Call16(Vio16GetCurPos, ToFar16(&row), ToFar16(&column), 0) == NO_ERROR);
    CHECK(row == 11 && column == 3);
    // Two bytes ask for one cell. ReadRow cannot be used here, since it reads characters without
    // their attributes.
    size = 2;
    CHECK(Call16(Vio16ReadCellStr, ToFar16(text), ToFar16(&size), 10, 7, 0) == NO_ERROR);
    // Green is 2 and bold adds 8, which makes 0x0A on black.
    CHECK(text[0] == 'c' && text[1] == 0x0A);
    VIOCURSORINFO cursor{};
    CHECK(Call16(Vio16GetCurType, ToFar16(&cursor), 0) == NO_ERROR && cursor.attr == 0);
    cursor.attr = CursorHidden;
    CHECK(Call16(Vio16SetCurType, ToFar16(&cursor), 0) == NO_ERROR);
    USHORT ansi = 0, codePage = 0;
    CHECK(Call16(Vio16GetAnsi, ToFar16(&ansi), 0) == NO_ERROR && ansi == ANSI_ON);
    CHECK(Call16(Vio16SetAnsi, 2, 0) == ERROR_VIO_INVALID_PARMS);
    CHECK(Call16(Vio16GetCp, 0, ToFar16(&codePage), 0) == NO_ERROR && codePage == 437);
    CHECK(Call16(Vio16SetCp, 0, 852, 0) == ERROR_VIO_BAD_CP);
    CHECK(Call16(Vio16SetCp, 0, 850, 0) == NO_ERROR);
    CHECK(Call16(Vio16GetCp, 0, ToFar16(&codePage), 0) == NO_ERROR && codePage == 850);
    // Code page 0 asks for the default again, which the next check sees as 437.
    CHECK(Call16(Vio16SetCp, 0, 0, 0) == NO_ERROR);
    CHECK(Call16(Vio16GetCp, 0, ToFar16(&codePage), 0) == NO_ERROR && codePage == 437);

    // The request's header is followed in memory by the first register and the colours, so the
    // structure is packed and its size covers them all. That size is what tells the call that four
    // registers are meant.
    struct OS2_PACKED {
        VioStateRequest header{sizeof *this, VioPaletteState};
        USHORT first = 4;
        USHORT colours[4]{};
    } palette;
    CHECK(Call16(Vio16GetState, ToFar16(&palette.header), 0) == NO_ERROR);
    // The registers read are 4 to 7, so index 2 is register 6 and index 3 is register 7.
    CHECK(palette.colours[2] == 0x14 && palette.colours[3] == 7);
    palette.first = 14; // 14 + 4 registers is more than there are
    CHECK(Call16(Vio16SetState, ToFar16(&palette.header), 0) == ERROR_VIO_INVALID_PARMS);
    VIOINTENSITY intensity{};
    intensity.cb = sizeof intensity;
    intensity.type = VioIntensityState;
    CHECK(Call16(Vio16GetState, ToFar16<VioStateRequest>(&intensity), 0) == NO_ERROR);
    // Zero means that the attribute's high bit makes the text blink rather than brightening the
    // background.
    CHECK(intensity.fs == 0);

    // Starts as a value that the call does not return here, so that a zero proves that the call
    // wrote it.
    UCHAR status = 0xFF;
    CHECK(Call16(Vio16ScrLock, LOCKIO_WAIT, ToFar16(&status), 0) == NO_ERROR && status == 0);
    CHECK(Call16(Vio16ScrUnLock, 0) == NO_ERROR);
    // The lock was given back just above, so there is none left to release.
    CHECK(Call16(Vio16ScrUnLock, 0) == ERROR_VIO_UNLOCK);
    CHECK(Call16(Vio16ScrLock, 2, ToFar16(&status), 0) == ERROR_VIO_WAIT_FLAG);
}

// What lets 32-bit programs of other compilers reach the screen's 16-bit entries at all.
void CheckThunk() {
    CHECK(CallFar16(Thunk16, nullptr, 0) == 0x5B53);
}

// The pointer stays on the screen of 80 by 25, and so does the area that it is kept out of.
void CheckPointer(USHORT mouse) {
    // The first row and the first column past the screen. The mouse must be open, and the steps
    // below leave the pointer kept out of the whole screen and its drawing disabled, so the caller
    // closes the handle soon after.
    for (const PTRLOC off : {PTRLOC{25, 0}, PTRLOC{0, 80}})
        CHECK(Call16(Mou16SetPtrPos, ToFar16(&off), mouse) == ERROR_MOUSE_INV_PARMS);
    const PTRLOC corner{24, 79};
    CHECK(Call16(Mou16SetPtrPos, ToFar16(&corner), mouse) == NO_ERROR);
    PTRLOC place{};
    CHECK(Call16(Mou16GetPtrPos, ToFar16(&place), mouse) == NO_ERROR);
    CHECK(place.row == 24 && place.col == 79);
    // Each area breaks one limit: the bottom row, the right column, a bottom above its top, and a
    // right edge left of its left one.
    for (const NOPTRRECT bad : {NOPTRRECT{0, 0, 25, 79}, NOPTRRECT{0, 0, 24, 80},
                                NOPTRRECT{5, 0, 4, 0}, NOPTRRECT{0, 5, 0, 4}})
        CHECK(Call16(Mou16RemovePtr, ToFar16(&bad), mouse) == ERROR_MOUSE_INV_PARMS);
    const NOPTRRECT whole{0, 0, 24, 79};
    CHECK(Call16(Mou16RemovePtr, ToFar16(&whole), mouse) == NO_ERROR);

    // Text mode has a shape of one cell, whose image is an AND and an XOR mask.
    PTRSHAPE shape{3, 0, 0, 0, 0};
    // One word for the AND mask and one for the XOR mask, 4 bytes together. The shape first offers
    // 3.
    USHORT masks[2] = {};
    CHECK(Call16(Mou16GetPtrShape, ToFar16(reinterpret_cast<BYTE*>(masks)), ToFar16(&shape),
                 mouse) == ERROR_MOUSE_INV_PARMS);
    // The refused call still writes back the size it needs, so the same structure works for the
    // second try.
    CHECK(shape.cb == 4);
    CHECK(Call16(Mou16GetPtrShape, ToFar16(reinterpret_cast<BYTE*>(masks)), ToFar16(&shape),
                 mouse) == NO_ERROR);
    // In a cell's word the attribute is the high byte. AND 0xFFFF keeps the whole cell and XOR
    // 0x7700 turns its colours round: 0x07 becomes 0x70.
    CHECK(shape.col == 1 && shape.row == 1 && masks[0] == 0xFFFF && masks[1] == 0x7700);
    // Two rows high, where a text shape has to be one cell.
    const PTRSHAPE tall{4, 1, 2, 0, 0};
    CHECK(Call16(Mou16SetPtrShape, ToFar16(reinterpret_cast<const BYTE*>(masks)), ToFar16(&tall),
                 mouse) == ERROR_MOUSE_INV_PARMS);

    const USHORT mickeys = MOUSE_MICKEYS, disabled = MOUSE_DISABLED;
    USHORT status = 0;
    CHECK(Call16(Mou16SetDevStatus, ToFar16(&mickeys), mouse) == ERROR_MOUSE_INV_PARMS);
    CHECK(Call16(Mou16SetDevStatus, ToFar16(&disabled), mouse) == NO_ERROR);
    CHECK(Call16(Mou16GetDevStatus, ToFar16(&status), mouse) == NO_ERROR);
    CHECK(status == MOUSE_DISABLED);
}

// Within two seconds.
bool HasEnded(TID thread) {
    // The handle of the wait is the thread's id, and any answer but "not terminated" counts as
    // ended, including an error because the thread is already gone. Not waiting in the call itself
    // keeps a stuck thread from hanging the program.
    for (int tries = 0; tries < 2000; ++tries, DosSleep(1))
        if (DosWaitThread(&thread, DCWW_NOWAIT) != ERROR_THREAD_NOT_TERMINATED)
            return true;
    return false;
}

// Written by the waiting thread and read once that thread has ended. The first value is no
// success, so a thread that never got past its call cannot pass the check.
APIRET16 focusResult = 0xFFFF;

// A thread takes one ULONG, which here carries the keyboard's handle. The focus stays with that
// handle after the thread ends.
void AwaitFocus(ULONG keyboard) {
    focusResult = Call16(Kbd16GetFocus, IO_WAIT, USHORT(keyboard));
}

// The order matters: one logical keyboard holds the focus, the second is refused it, then waits
// for it in a thread, gets it, and loses it when closed. The mouse is opened after that and handed
// to CheckPointer.
void CheckKeyboardAndMouse() {
    KBDINFO info{};
    info.cb = sizeof info;
    CHECK(Call16(Kbd16GetStatus, ToFar16(&info), 0) == NO_ERROR);
    CHECK(info.fsMask == (KEYBOARD_ECHO_ON | KEYBOARD_ASCII_MODE) && info.chTurnAround == '\r');
    // Binary and ASCII mode exclude each other, so asking for both has to fail and leave the
    // status as it was.
    info.fsMask = KEYBOARD_BINARY_MODE | KEYBOARD_ASCII_MODE;
    CHECK(Call16(Kbd16SetStatus, ToFar16(&info), 0) == ERROR_KBD_INVALID_INPUT_MASK);
    USHORT codePage = 0;
    CHECK(Call16(Kbd16GetCp, 0, ToFar16(&codePage), 0) == NO_ERROR && codePage == 437);
    KBDKEYINFO key{};
    CHECK(Call16(Kbd16CharIn, ToFar16(&key), 2, 0) == ERROR_KBD_INVALID_IOWAIT);
    USHORT logical = 0;
    CHECK(Call16(Kbd16Open, ToFar16(&logical)) == NO_ERROR && logical != 0);
    CHECK(Call16(Kbd16GetFocus, IO_WAIT, logical) == NO_ERROR);
    USHORT other = 0;
    CHECK(Call16(Kbd16Open, ToFar16(&other)) == NO_ERROR && other != logical);
    CHECK(Call16(Kbd16GetFocus, IO_NOWAIT, other) == ERROR_KBD_FOCUS_ALREADY_ACTIVE);
    CHECK(Call16(Kbd16FreeFocus, other) == ERROR_KBD_FOCUS_REQUIRED);
    KBDHWID id{sizeof id, 0, 0, 0};
    CHECK(Call16(Kbd16GetHWId, ToFar16(&id), logical) == NO_ERROR && id.idKbd == 0xAB41);
    // A thread that waits for the focus gets it once the holder gives it up.
    TID waiting = 0;
    DosCreateThread(&waiting, AwaitFocus, other, CREATE_READY, 0x4000);
    // Gives the new thread time to reach its wait. The check after it shows that the thread is
    // blocked while the first keyboard keeps the focus.
    DosSleep(20);
    CHECK(DosWaitThread(&waiting, DCWW_NOWAIT) == ERROR_THREAD_NOT_TERMINATED);
    CHECK(Call16(Kbd16FreeFocus, logical) == NO_ERROR);
    CHECK(HasEnded(waiting) && focusResult == NO_ERROR);
    // The focus went to the other keyboard through the thread, so the first one cannot have it
    // back until that one is closed.
    CHECK(Call16(Kbd16GetFocus, IO_NOWAIT, logical) == ERROR_KBD_FOCUS_ALREADY_ACTIVE);
    CHECK(Call16(Kbd16Close, other) == NO_ERROR); // which gives the focus back
    CHECK(Call16(Kbd16GetFocus, IO_NOWAIT, logical) == NO_ERROR);
    CHECK(Call16(Kbd16Close, logical) == NO_ERROR);
    CHECK(Call16(Kbd16CharIn, ToFar16(&key), IO_NOWAIT, logical) == ERROR_KBD_INVALID_HANDLE);

    USHORT mouse = 0, wait = MOU_NOWAIT, buttons = 0;
    CHECK(Call16(Mou16Open, Far16<const char>{}, ToFar16(&mouse)) == NO_ERROR);
    CHECK(Call16(Mou16GetNumButtons, ToFar16(&buttons), mouse) == NO_ERROR && buttons == 2);
    // Filled with ones, so that the zeros checked below have to come from the call: an empty queue
    // read without waiting succeeds with an event of zeros.
    MOUEVENTINFO event{1, 1, 1, 1};
    CHECK(Call16(Mou16ReadEventQue, ToFar16(&event), ToFar16(&wait), mouse) == NO_ERROR);
    CHECK(event.time == 0 && event.fs == 0);
    CHECK(Call16(Mou16DrawPtr, mouse) == NO_ERROR);
    CHECK(Call16(Mou16DrawPtr, USHORT(mouse + 1)) == ERROR_MOUSE_INV_HANDLE);
    CheckPointer(mouse);
    CHECK(Call16(Mou16Close, mouse) == NO_ERROR);
    CHECK(Call16(Mou16Close, mouse) == ERROR_MOUSE_INV_HANDLE);
    CHECK(Call16(Mou16GetNumButtons, ToFar16(&buttons), mouse) == ERROR_MOUSE_INV_HANDLE);
}

// Shared between CheckScreenSwitching, on whose stack it lives, and the thread that waits. It must
// outlive that thread, which is why the thread's end is awaited before the function returns.
struct SwitchWait {
    // Both wait calls have this signature, so one thread function serves for the two.
    APIRET16 (*wait)(USHORT, Far16<USHORT>, USHORT);
    USHORT result = 0xFFFF;
    bool returned = false;
};

void AwaitSwitch(ULONG argument) {
    auto& waiting = *reinterpret_cast<SwitchWait*>(argument);
    USHORT notification = 0;
    waiting.result = Call16(waiting.wait, 0, ToFar16(&notification), 0);
    // Set last, so it tells a wait that came back from a thread that was ended inside its call.
    waiting.returned = true;
}

// Retries until the other thread has begun to wait. False when it does not end in time.
bool Undo(APIRET16 (*undo)(USHORT, USHORT, USHORT), USHORT kill, TID thread) {
    // The undo fails as long as no thread waits yet, and each failure costs a sleep of 1 ms. Once
    // it succeeds, or the tries run out, HasEnded decides the result.
    for (int tries = 0; tries < 2000 && Call16(undo, 1, kill, 0) != NO_ERROR; ++tries)
        DosSleep(1);
    return HasEnded(thread);
}

// An undo lets the waiting thread go, with an error or by ending it.
void CheckScreenSwitching() {
    USHORT notification = 0;
    // Nobody waits yet, so there is nothing to undo. These checks have to come before the threads
    // are created.
    CHECK(Call16(Vio16SavRedrawUndo, 0, 0, 0) == ERROR_VIO_NO_SAVE_RESTORE_THD);
    CHECK(Call16(Vio16ModeUndo, 0, 0, 0) == ERROR_VIO_NO_MODE_THREAD);
    CHECK(Call16(Vio16SavRedrawUndo, 2, 0, 0) == ERROR_VIO_INVALID_PARMS);
    CHECK(Call16(Vio16SavRedrawWait, 2, ToFar16(&notification), 0) == ERROR_VIO_INVALID_PARMS);
    CHECK(Call16(Vio16ModeWait, 1, ToFar16(&notification), 0) == ERROR_VIO_INVALID_PARMS);

    SwitchWait redraw{Vio16SavRedrawWait}, mode{Vio16ModeWait};
    TID redrawThread = 0, modeThread = 0;
    DosCreateThread(&redrawThread, AwaitSwitch, ULONG(&redraw), CREATE_READY, 0x4000);
    DosCreateThread(&modeThread, AwaitSwitch, ULONG(&mode), CREATE_READY, 0x4000);
    CHECK(Undo(Vio16SavRedrawUndo, 0, redrawThread));
    CHECK(redraw.returned && redraw.result == ERROR_VIO_RETURN);
    CHECK(Undo(Vio16ModeUndo, 1, modeThread));
    // With the kill flag set the thread ends inside its wait and never gets to the line that sets
    // this. With the flag clear, as for the redraw, the wait returns an error instead.
    CHECK(!mode.returned);
    CHECK(Call16(Vio16ModeUndo, 0, 0, 0) == ERROR_VIO_NO_MODE_THREAD);
}

// Shows "abcdef" and moves the pointer over it at each key: d draws it on b, r keeps it out of
// "abcd", m moves it to e, s makes it yellow on blue, h hides it with the device status, until
// Esc.
void ShowPointer() {
    Clear();
    WriteAt(0, 0, "abcdef", Normal);
    USHORT mouse = 0;
    Call16(Mou16Open, Far16<const char>{}, ToFar16(&mouse));
    Call16(Vio16SetCurPos, 2, 0, 0);
    // The first pass runs with an empty key before anything is read, which prints "key -" while
    // the pointer is still hidden. Esc is tested right after it is read, so it is not shown.
    for (KBDKEYINFO key{}; key.chChar != 0x1B; Call16(Kbd16CharIn, ToFar16(&key), IO_WAIT, 0)) {
        if (key.chChar == 'd') {
            Call16(Mou16DrawPtr, mouse);
            const PTRLOC onB{0, 1};
            Call16(Mou16SetPtrPos, ToFar16(&onB), mouse);
        } else if (key.chChar == 'r') {
            const NOPTRRECT abcd{0, 0, 0, 3};
            Call16(Mou16RemovePtr, ToFar16(&abcd), mouse);
        } else if (key.chChar == 'm') {
            const PTRLOC onE{0, 4};
            Call16(Mou16SetPtrPos, ToFar16(&onE), mouse);
        } else if (key.chChar == 's') {
            // AND 0x00FF keeps the character and drops its attribute, and XOR 0x1E00 then puts
            // 0x1E in its place.
            const USHORT masks[] = {0x00FF, BrightYellowOnBlue << 8};
            const PTRSHAPE cell{sizeof masks, 1, 1, 0, 0};
            Call16(Mou16SetPtrShape, ToFar16(reinterpret_cast<const BYTE*>(masks)), ToFar16(&cell),
                   mouse);
        } else if (key.chChar == 'h') {
            const USHORT disabled = MOUSE_DISABLED;
            Call16(Mou16SetDevStatus, ToFar16(&disabled), mouse);
        }
        char line[16];
        // Printed after the key's work is done, so whoever waits for "key d" can count on the
        // pointer having been moved.
        Format(line, sizeof line, "key %c\r\n", key.chChar ? key.chChar : '-');
        Tty(line);
    }
}

void ReadName() {
    Tty("name? ");
    char name[16];
    ULONG count = 0;
    // Reads at most 16 bytes and adds no zero, so the text is shown by its count. The line's end
    // is part of it, which puts the closing bracket on a new row.
    DosRead(0, name, sizeof name, &count);
    Tty("[");
    Tty({name, count});
    Tty("]bye");
}

// Keys go on the TTY as they come, in a window below the box, which scrolls.
void Draw(bool isBinary) {
    // The status has to change before the first key is read, so that Ctrl+C can come as a key.
    if (isBinary) {
        KBDINFO info{sizeof info, KEYBOARD_BINARY_MODE, 0, 0, 0};
        Call16(Kbd16SetStatus, ToFar16(&info), 0);
    }
    Clear();
    WriteAt(0, 0, "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB", BrightYellowOnBlue);
    WriteAt(1, 0, "\xBA screen \xBA", BrightYellowOnBlue);
    WriteAt(2, 0, "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC", BrightYellowOnBlue);
    const BYTE star[] = {'*', Normal};
    Call16(Vio16WrtNCell, ToFar16(star), 3, 3, 0, 0);
    WriteAt(4, 0, "gone", Normal);
    WriteAt(5, 0, "up", Normal);
    const BYTE blank[] = {' ', Normal};
    // Rows 4 and 5 move up by one: "gone" disappears, "up" takes row 4 and row 5 is blank.
    Call16(Vio16ScrollUp, 4, 0, 5, 79, 1, ToFar16(blank), 0);
    Call16(Vio16SetCurPos, 6, 0, 0);
    VIOCURSORINFO hidden{};
    // Reads the cursor first so that setting it changes nothing but its visibility.
    Call16(Vio16GetCurType, ToFar16(&hidden), 0);
    hidden.attr = CursorHidden;
    Call16(Vio16SetCurType, ToFar16(&hidden), 0);
    USHORT mouse = 0;
    Call16(Mou16Open, Far16<const char>{}, ToFar16(&mouse));
    Tty("\x1b[1;33mkeys:\x1b[0m\r\n");
    for (;;) {
        KBDKEYINFO key{};
        Call16(Kbd16CharIn, ToFar16(&key), IO_WAIT, 0);
        char line[40];
        Format(line, sizeof line, "%02X %02X %04X\r\n", key.chChar, key.chScan, key.fsState);
        // Shown before the key is acted on, so Esc and "!" still leave their line.
        Tty(line);
        if (key.chChar == 0x1B)
            break;
        if (key.chChar == '!')
            *static_cast<volatile char*>(nullptr) = 0;
        if (key.chChar == 'M') {
            // Other buttons then queue no event, and a later "m" counts 0 for a click of the right
            // one.
            const USHORT leftOnly = MOUSE_BN1_DOWN;
            Call16(Mou16SetEventMask, ToFar16(&leftOnly), mouse);
        }
        if (key.chChar == 'm') {
            MOUQUEINFO queue{};
            // Counted before the read below, which takes an event out of the queue.
            Call16(Mou16GetNumQueEl, ToFar16(&queue), mouse);
            MOUEVENTINFO event{};
            USHORT wait = MOU_NOWAIT;
            Call16(Mou16ReadEventQue, ToFar16(&event), ToFar16(&wait), mouse);
            PTRLOC place{};
            // The place is kept apart from the events, so it still gives the last position when
            // the queue is empty and the event is all zeros.
            Call16(Mou16GetPtrPos, ToFar16(&place), mouse);
            Format(line, sizeof line, "mouse %u: %u %u %04X at %u %u\r\n", queue.cEvents, event.row,
                   event.col, event.fs, place.row, place.col);
            Tty(line);
        }
    }
    ReadName();
}

// Expects decimal digits alone and a value that fits 16 bits. "132" goes 1, 13, 132, and an empty
// text gives 0.
USHORT Number(std::string_view text) {
    USHORT number = 0;
    for (const char digit : text)
        number = number * 10 + (digit - '0');
    return number;
}

// The results go to the first row, once the last mode is set.
void SetModes(char** sizes) {
    char line[80 * 8] = "";
    size_t length = 0;
    // Takes the arguments in pairs up to the null that ends them; a last one without a partner is
    // left out.
    for (; sizes[0] && sizes[1]; sizes += 2) {
        VIOMODEINFO mode{};
        mode.cb = sizeof mode;
        Call16(Vio16GetMode, ToFar16(&mode), 0);
        mode.col = Number(sizes[0]);
        mode.row = Number(sizes[1]);
        const APIRET16 result = Call16(Vio16SetMode, ToFar16(&mode), 0);
        ULONG buffer = 0;
        USHORT size = 0;
        // Asked even after a refusal, when it shows that the old buffer stands: 256 by 128 needs
        // 65536 bytes, one more than a 16-bit length can say, so the 13200 of 132 by 50 remains.
        Call16(Vio16GetBuf, ToFar16(&buffer), ToFar16(&size), 0);
        length += Format(line + length, sizeof line - length, "%ux%u:%u,%u ", mode.col, mode.row,
                         result, size);
    }
    WriteAt(0, 0, {line, length}, Normal);
}

// Standard input holds "hello\nabcz", all at once.
void ReadInput() {
    char text[16]{};
    STRINGINBUF length{sizeof text, 0};
    // This refused call must not take any input, as the next one expects the whole line.
    CHECK(Call16(Kbd16StringIn, ToFar16(text), ToFar16(&length), IO_NOWAIT, 0) ==
          ERROR_KBD_INVALID_IOWAIT); // only binary mode can return what there is
    CHECK(Call16(Kbd16StringIn, ToFar16(text), ToFar16(&length), IO_WAIT, 0) == NO_ERROR);
    // The line's end is stored as a carriage return after the text but not counted: 5 characters,
    // with '\r' as the sixth.
    CHECK(length.cchIn == 5 && std::string_view(text, 6) == "hello\r");

    KBDINFO info{sizeof info, KEYBOARD_BINARY_MODE, 0, 0, 0};
    CHECK(Call16(Kbd16SetStatus, ToFar16(&info), 0) == NO_ERROR);
    // Binary mode has no line end to stop at, so the read ends when its 3 bytes are full and
    // leaves the z for the calls below.
    length = {3, 0};
    CHECK(Call16(Kbd16StringIn, ToFar16(text), ToFar16(&length), IO_WAIT, 0) == NO_ERROR);
    CHECK(length.cchIn == 3 && std::string_view(text, 3) == "abc");

    KBDKEYINFO key{};
    CHECK(Call16(Kbd16Peek, ToFar16(&key), 0) == NO_ERROR);
    CHECK(key.chChar == 'z' && key.chScan == 0x2C && (key.fbStatus & KBDTRF_FINAL_CHAR_IN));
    // A second peek finds the same key, since peeking does not take it. The flush is what removes
    // it.
    CHECK(Call16(Kbd16Peek, ToFar16(&key), 0) == NO_ERROR && key.chChar == 'z');
    CHECK(Call16(Kbd16FlushBuffer, 0) == NO_ERROR);
    CHECK(Call16(Kbd16CharIn, ToFar16(&key), IO_NOWAIT, 0) == NO_ERROR);
    // The structure still held the z from the peek, so the zeros show that the call cleared it.
    CHECK(key.fbStatus == 0 && key.chChar == 0);
}

} // namespace

int main(int, char** argv) {
    // Without an argument, or with one that no branch knows, the program prints nothing and
    // returns 0.
    const std::string_view how = argv[1] ? argv[1] : "";
    if (how == "calls") {
        CheckVideo();
        CheckKeyboardAndMouse();
        CheckThunk();
        CheckScreenSwitching();
        Print("checked\n");
    } else if (how == "input") {
        ReadInput();
        Print("checked\n");
    } else if (how == "draw") {
        // The comparison with a string_view compares the characters; with a plain literal it would
        // compare two addresses.
        Draw(argv[2] && argv[2] == "binary"sv);
    } else if (how == "pointer") {
        ShowPointer();
    } else if (how == "modes") {
        SetModes(argv + 2);
    } else if (how == "line") {
        USHORT mouse = 0;
        Call16(Mou16Open, Far16<const char>{}, ToFar16(&mouse));
        ReadName();
    }
    return 0;
}
