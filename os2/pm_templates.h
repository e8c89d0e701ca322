// The resources of the Presentation Manager, as a module stores them.
#pragma once

#include "os2/types.h"

inline constexpr USHORT RT_POINTER = 1;
inline constexpr USHORT RT_BITMAP = 2;
inline constexpr USHORT RT_MENU = 3;
inline constexpr USHORT RT_DIALOG = 4;
inline constexpr USHORT RT_STRING = 5;
inline constexpr USHORT RT_ACCELTABLE = 8;
inline constexpr USHORT RT_MESSAGE = 10;
inline constexpr USHORT RT_HELPTABLE = 18;
inline constexpr USHORT RT_HELPSUBTABLE = 19;

// The low words of the WC_ classes, which is what a template holds.
enum class ControlClass : USHORT {
    Frame = 0x01,
    Button = 0x03,
    Static = 0x05,
    EntryField = 0x06,
    Mle = 0x0A,
    SpinButton = 0x20,
    ComboBox = 0x02,
    ListBox = 0x07,
    ScrollBar = 0x08,
    TitleBar = 0x09,
    Menu = 0x04,
};

// Offsets count from the start of the template. An item's children follow it.
struct OS2_PACKED DLGTITEM {
    USHORT fsItemStatus;
    USHORT cChildren;
    USHORT cchClassName; // 0 when offClassName is a ControlClass
    USHORT offClassName;
    USHORT cchText;
    USHORT offText;
    ULONG flStyle;
    SHORT x;
    SHORT y;
    SHORT cx;
    SHORT cy;
    USHORT id;
    USHORT offPresParams;
    USHORT offCtlData;
};
static_assert(sizeof(DLGTITEM) == 30);

struct OS2_PACKED DLGTEMPLATE {
    USHORT cbTemplate;
    USHORT type;
    USHORT codepage;
    USHORT offadlgti;
    USHORT fsTemplateStatus;
    USHORT iItemFocus;
    USHORT coffPresParams;
    DLGTITEM adlgti[1];
};
static_assert(sizeof(DLGTEMPLATE) == 44);

// The text of an MIS_TEXT item starts at c, and the template of a submenu follows its item.
struct OS2_PACKED MTI {
    USHORT afStyle;
    USHORT pad; // the MIA_ attributes
    USHORT idItem;
    CHAR c[2];
};
static_assert(sizeof(MTI) == 8);

struct OS2_PACKED MT {
    ULONG len;
    USHORT codepage;
    USHORT reserved;
    USHORT cMti;
    MTI rgMti[1];
};
static_assert(sizeof(MT) == 18);

inline constexpr USHORT AF_CHAR = 0x0001;
inline constexpr USHORT AF_VIRTUALKEY = 0x0002;
inline constexpr USHORT AF_SHIFT = 0x0008;
inline constexpr USHORT AF_CONTROL = 0x0010;
inline constexpr USHORT AF_ALT = 0x0020;

inline constexpr USHORT VK_BUTTON1 = 0x01;
inline constexpr USHORT VK_BUTTON2 = 0x02;
inline constexpr USHORT VK_BUTTON3 = 0x03;
inline constexpr USHORT VK_BACKSPACE = 0x05;
inline constexpr USHORT VK_TAB = 0x06;
inline constexpr USHORT VK_BACKTAB = 0x07;
inline constexpr USHORT VK_NEWLINE = 0x08;
inline constexpr USHORT VK_SHIFT = 0x09;
inline constexpr USHORT VK_CTRL = 0x0A;
inline constexpr USHORT VK_ALT = 0x0B;
inline constexpr USHORT VK_ESC = 0x0F;
inline constexpr USHORT VK_SPACE = 0x10;
inline constexpr USHORT VK_PAGEUP = 0x11;
inline constexpr USHORT VK_PAGEDOWN = 0x12;
inline constexpr USHORT VK_END = 0x13;
inline constexpr USHORT VK_HOME = 0x14;
inline constexpr USHORT VK_LEFT = 0x15;
inline constexpr USHORT VK_UP = 0x16;
inline constexpr USHORT VK_RIGHT = 0x17;
inline constexpr USHORT VK_DOWN = 0x18;
inline constexpr USHORT VK_INSERT = 0x1A;
inline constexpr USHORT VK_DELETE = 0x1B;
inline constexpr USHORT VK_ENTER = 0x1E;
inline constexpr USHORT VK_F1 = 0x20;

struct OS2_PACKED ACCEL {
    USHORT fs;
    USHORT key;
    USHORT cmd;
};
static_assert(sizeof(ACCEL) == 6);

struct OS2_PACKED ACCELTABLE {
    USHORT cAccel;
    USHORT codepage;
    ACCEL aaccel[1];
};
static_assert(sizeof(ACCELTABLE) == 10);
