#include "runtime/formatters/windows.h"

#include <utility>

#include "os2/pm_controls.h"
#include "os2/pm_dde.h"
#include "os2/pm_pointers.h"
#include "os2/pm_shell.h"
#include "runtime/fields.h"
#include "runtime/formatters/geometry_printers.h"
#include "runtime/formatters/window_printers.h"

namespace {

template <class Position>
void PrintPlacement(View<Position> position) {
    FIELD(position, cy);
    FIELD(position, cx);
    FIELD(position, y);
    FIELD(position, x);
    FIELD(position, hwndInsertBehind);
    FIELD(position, hwnd);
}

template <class Message>
void PrintQMSG(View<Message> message) {
    constexpr bool Is16 = std::is_same_v<Message, QMSG16>;
    FIELD(message, hwnd);
    if constexpr (Is16)
        FIELD_BY(message, msg, FormatMessageIdUShort);
    else
        FIELD_BY(message, msg, FormatMessageIdULong);
    FIELD_BY(message, mp1, FormatAddress);
    FIELD_BY(message, mp2, FormatAddress);
    FIELD(message, time);
    NESTED(message, ptl, PrintPOINTL);
    if constexpr (!Is16)
        FIELD(message, reserved);
}

template <class Queue>
void PrintMQINFO(View<Queue> queue) {
    FIELD(queue, cb);
    FIELD(queue, pid);
    FIELD(queue, tid);
    FIELD(queue, cmsgs);
    FIELD_BY(queue, pReserved, FormatAddress);
}

template <class Class>
void PrintCLASSINFO(View<Class> info) {
    FIELD(info, flClassStyle);
    FIELD_BY(info, pfnWindowProc, FormatPfn);
    FIELD(info, cbWindowData);
}

void PrintFRAMECDATA(View<FRAMECDATA> frame) {
    FIELD(frame, cb);
    FIELD(frame, flCreateFlags);
    FIELD(frame, hmodResources);
    FIELD(frame, idResources);
}

void PrintDESKTOP(View<DESKTOP> desktop) {
    FIELD(desktop, cbSize);
    FIELD(desktop, hbm);
    FIELD(desktop, x);
    FIELD(desktop, y);
    FIELD(desktop, fl);
    FIELD(desktop, lTileCount);
    FIELD(desktop, szFile);
}

void PrintCTLCOLOR(View<CTLCOLOR> color) {
    FIELD(color, clrIndex);
    FIELD(color, clrValue);
}

void PrintCATCHBUF(View<CATCHBUF> buffer) {
    PrintNumbers("reserved", PART(buffer, reserved), AllThatFit);
}

template <class Track>
void PrintTRACKINFO(View<Track> track) {
    FIELD(track, cxBorder);
    FIELD(track, cyBorder);
    FIELD(track, cxGrid);
    FIELD(track, cyGrid);
    FIELD(track, cxKeyboard);
    FIELD(track, cyKeyboard);
    NESTED(track, rclTrack, PrintRECTL);
    NESTED(track, rclBoundary, PrintRECTL);
    NESTED(track, ptlMinTrackSize, PrintPOINTL);
    NESTED(track, ptlMaxTrackSize, PrintPOINTL);
    FIELD(track, fs);
}

template <class Cursor>
void PrintCURSORINFO(View<Cursor> cursor) {
    FIELD(cursor, hwnd);
    FIELD(cursor, x);
    FIELD(cursor, y);
    FIELD(cursor, cx);
    FIELD(cursor, cy);
    FIELD(cursor, fs);
    NESTED(cursor, rclClip, PrintRECTL);
}

template <class Info>
void PrintPOINTERINFO(View<Info> info) {
    FIELD(info, fPointer);
    FIELD(info, xHotspot);
    FIELD(info, yHotspot);
    FIELD(info, hbmPointer);
    FIELD(info, hbmColor);
    if constexpr (std::is_same_v<Info, POINTERINFO>) {
        FIELD(info, hbmMiniPointer);
        FIELD(info, hbmMiniColor);
    }
}

void PrintICONINFO(View<ICONINFO> icon) {
    FIELD(icon, cb);
    FIELD(icon, fFormat);
    switch (GET(icon, fFormat)) {
    case ICON_FILE:
        FIELD(icon, pszFileName);
        break;
    case ICON_RESOURCE:
        FIELD(icon, hmod);
        FIELD(icon, resid);
        break;
    case ICON_DATA:
        FIELD(icon, cbIconData);
        FIELD_BY(icon, pIconData, FormatAddress);
        FormatHexDump(GET(icon, pIconData), GET(icon, cbIconData));
        break;
    }
}

void PrintCONVCONTEXT(View<CONVCONTEXT> context) {
    FIELD(context, cb);
    FIELD(context, fsContext);
    FIELD(context, idCountry);
    FIELD(context, usCodepage);
    FIELD(context, usLangID);
    FIELD(context, usSubLangID);
}

void PrintDDESTRUCT(View<DDESTRUCT> block) {
    FIELD(block, cbData);
    FIELD(block, fsStatus);
    FIELD(block, usFormat);
    const bool hasName = FIELD(block, offszItemName);
    const bool hasData = FIELD(block, offabData);
    if (const auto name = block.At<char>(GET(block, offszItemName)); hasName && name)
        PrintTextField("Item Name", name.address, name.size);
    if (hasData && GET(block, offabData) <= block.size) {
        const auto data = block.At<UCHAR>(GET(block, offabData));
        PrintDetailPrefix("Data:\n");
        FormatHexDump(data.address.Flat(), data.size); // flat addresses for a 16-bit caller too
    }
}

void PrintOBJCLASS(View<OBJCLASS> record) {
    FIELD(record, pNext);
    FIELD(record, pszClassName);
    FIELD(record, pszModName);
}

Address NextClass(Address record) {
    return GET(Read<OBJCLASS>(record), pNext);
}

// The first record that the chain comes back to, or null if the chain ends. Found with two cursors
// of different speeds, because there is nowhere to remember the records seen.
Address FirstRepeatedClass(Address first) {
    Address slow = NextClass(first);
    Address fast = NextClass(slow);
    for (; slow.Bits() != fast.Bits(); slow = NextClass(slow))
        fast = NextClass(NextClass(fast));
    for (slow = first; slow.Bits() != fast.Bits(); slow = NextClass(slow))
        fast = NextClass(fast);
    return slow;
}

void PrintClassChain(View<OBJCLASS> record) {
    const Address repeated = FirstRepeatedClass(record.address);
    bool isInLoop = false;
    for (ULONG number = 1; record; ++number, record = Read<OBJCLASS>(GET(record, pNext))) {
        if (record.address.Bits() == repeated.Bits() && std::exchange(isInLoop, true))
            return;
        PrintDetailPrefix("Object Class %ld:\n", number);
        PrintBelow(record, PrintOBJCLASS);
    }
}

} // namespace

void PrintSWP(View<SWP> position) {
    FIELD(position, fl);
    PrintPlacement(position);
    FIELD(position, ulReserved1);
    FIELD(position, ulReserved2);
}

void PrintSWP(View<SWP16> position) {
    FIELD(position, fs);
    PrintPlacement(position);
}

// clang-format off
void FormatCATCHBUF16(Pointer16 buffer)  { FormatStructure(buffer, PrintCATCHBUF); }
void FormatCLASSINFO32(PCVOID info)      { FormatStructure(info, PrintCLASSINFO<CLASSINFO>); }
void FormatCLASSINFO16(Pointer16 info)   { FormatStructure(info, PrintCLASSINFO<CLASSINFO16>); }
void FormatCURSORINFO32(PCVOID info)     { FormatStructure(info, PrintCURSORINFO<CURSORINFO>); }
void FormatCURSORINFO16(Pointer16 info)  { FormatStructure(info, PrintCURSORINFO<CURSORINFO16>); }
void FormatICONINFO32(PCVOID icon)       { FormatStructure(icon, PrintICONINFO, &ICONINFO::cb); }
void FormatOBJCLASSList32(PCVOID first)  { FormatStructure(first, PrintClassChain); }
void FormatPOINTERINFO32(PCVOID info)    { FormatStructure(info, PrintPOINTERINFO<POINTERINFO>); }
void FormatPOINTERINFO16(Pointer16 info) { FormatStructure(info, PrintPOINTERINFO<POINTERINFO16>); }
void FormatQMSG32(PCVOID message)        { FormatStructure(message, PrintQMSG<QMSG>); }
void FormatQMSG16(Pointer16 message)     { FormatStructure(message, PrintQMSG<QMSG16>); }
void FormatSWP32(PCVOID position)        { FormatStructure<SWP>(position, PrintSWP); }
void FormatSWP16(Pointer16 position)     { FormatStructure<SWP16>(position, PrintSWP); }
void FormatTRACKINFO32(PCVOID info)      { FormatStructure(info, PrintTRACKINFO<TRACKINFO>); }
void FormatTRACKINFO16(Pointer16 info)   { FormatStructure(info, PrintTRACKINFO<TRACKINFO16>); }
// clang-format on

void FormatCONVCONTEXT32(PCVOID context) {
    FormatStructure(context, PrintCONVCONTEXT, &CONVCONTEXT::cb);
}

void FormatDDESTRUCT32(PCVOID block) {
    FormatStructure(block, PrintDDESTRUCT, &DDESTRUCT::cbData);
}

void FormatDDESTRUCT16(Pointer16 block) {
    FormatStructure(block, PrintDDESTRUCT, &DDESTRUCT::cbData);
}

void FormatDESKTOP32(PCVOID desktop) {
    FormatStructure(desktop, PrintDESKTOP, &DESKTOP::cbSize);
}

void FormatDESKTOP16(Pointer16 desktop) {
    FormatStructure(desktop, PrintDESKTOP, &DESKTOP::cbSize);
}

void FormatFRAMECDATA32(PCVOID frame) {
    FormatStructure(frame, PrintFRAMECDATA, &FRAMECDATA::cb);
}

void FormatFRAMECDATA16(Pointer16 frame) {
    FormatStructure(frame, PrintFRAMECDATA, &FRAMECDATA::cb);
}

void FormatMQINFO32(PCVOID queue) {
    FormatStructure(queue, PrintMQINFO<MQINFO>, &MQINFO::cb);
}

void FormatMQINFO16(Pointer16 queue) {
    FormatStructure(queue, PrintMQINFO<MQINFO16>, &MQINFO16::cb);
}

void FormatCTLCOLORArray32(PCVOID colors, ULONG count) {
    FormatArrayContents(colors, count, "CTLCOLOR", PrintCTLCOLOR, Limit::BufferLength);
}

void FormatSWPArray32(PCVOID positions, ULONG count) {
    FormatArray<SWP>(positions, count, "SWP", PrintSWP, Limit::None);
}

void FormatSWPArray16(Pointer16 positions, USHORT count) {
    FormatArray<SWP16>(positions, count, "SWP", PrintSWP, Limit::None);
}
