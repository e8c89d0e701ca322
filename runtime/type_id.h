// The types that a trace names on its parameter and return code lines.
#pragma once

#include "os2/types.h"

// How a parameter of a type is shown when its row says no more. What a pointer to a word points to
// is read as a word; a natural number is 16 bits wide in a 16-bit API and 32 in a 32-bit one.
enum class TypeForm : BYTE {
    // A single byte, the form of UCHAR and PROGCATEGORY alone. An x86 stack has no one-byte slots,
    // so such a parameter takes up a word in a 16-bit call and a doubleword in a 32-bit one, and
    // just the low byte is the value: a slot that holds 0x1234 passes 0x34. The form belongs to
    // the value itself. PUCHAR and PBYTE, which point at bytes, have the form Pointer.
    UChar,
    // Sixteen bits whichever kind of API is called, which is what sets it apart from Natural. SEL,
    // SHORT and USHORT have it. SHORT is signed and USHORT is not, so the form gives a width and
    // can't tell the two apart: the bits 0xFFFF are -1 in the one and 65535 in the other. Code
    // that needs the sign has to go by the type's number.
    UShort,
    // For types whose width follows the API, so the form alone doesn't say how many bytes to take:
    // the kind of API must be known too. BOOL, PID, TID and handles such as HFILE and HMODULE are
    // of this kind. Compare BOOL, number 1, with BOOL32, number 2, which is ULong because its
    // width is fixed. A wrong choice here would go unnoticed in 32-bit calls, where both are 32
    // bits wide, and show up in 16-bit ones, where the value would take in half of its neighbour.
    Natural,
    // Thirty-two bits in both kinds of API, so in a 16-bit call the value fills two stack words.
    // Besides ULONG it serves LONG, MPARAM, MRESULT and the handles that don't shrink in a 16-bit
    // API, such as HWND and HSEM. The form column decides and not the look of the name: NPBYTE,
    // pArgs and pszErrorMsg are shown as plain numbers, and nothing is to be read through them on
    // the strength of this form.
    ULong,
    // Sixty-four bits, used by LONGLONG alone. In a 32-bit call such a value takes two
    // doublewords, so code that steps through parameters by a fixed four bytes would read the
    // upper half as the next parameter. With the low doubleword 0 and the high one 1, the value is
    // 4294967296. PLONGLONG is an ordinary Pointer, since what is passed there is an address of
    // the usual size.
    LongLong,
    // Used by FIXED alone, which is as wide as a ULONG but counts in units of 1/65536: the upper
    // 16 bits hold the whole part and the lower 16 the fraction. The bits 0x00018000 therefore
    // mean 1.5, where the form ULong would make them 98304. That is why the type has a form of its
    // own although its size is nothing special. PFIXED, the pointer to one, is of the form
    // Pointer.
    Fixed,
    // The form for a pointer when the table has nothing narrower to say about its target. It
    // covers structures, such as PRECTL, buffers, such as PVOID, and 32-bit numbers, such as
    // PULONG and PHEV. The rows made with Spelled all have it as well, because what they point at
    // is mostly another pointer. A target of 16 bits needs one of the next two forms instead, or
    // its size would be lost.
    Pointer,
    // A pointer whose target is 16 bits wide in both kinds of API, as with PSEL, PSHORT and
    // PUSHORT. The width matters because the target may be a lone word: reading four bytes there
    // would mix in whatever follows it, and could run past the end of readable memory when the
    // word is the last one in its page. As with UShort, signed and unsigned targets share the
    // form.
    PointerToUShort,
    // A pointer to something of the form Natural, so the width of the target depends on the API as
    // well. The rows come in pairs: PHFILE goes with HFILE, PPID with PID, PTID with TID, and a
    // change to the form of one calls for a look at the other. Suppose a 16-bit API stores the
    // handle 5 and the next word in memory happens to be 1. Read as a word the target is 5, but
    // read as a doubleword it is 0x00010005, or 65541.
    PointerToNatural,
    // The address of code and not of data, so there is no target value to show. PFN, PFNEXITLIST,
    // PFNSIGHANDLER, PFNTHREAD and PFNWP have it. One more level of indirection changes the form:
    // PFN_PTR, PFN_FAR_PTR and PFNSIGHANDLER_FAR_PTR name the place where a function's address is
    // kept, which is data, and are therefore of the form Pointer.
    Function,
    // Text that ends at a zero byte, a form that PSZ alone has. The terminator is what makes it
    // possible to show the text with no length at hand. PCH and PCHAR promise no terminator, since
    // they may point at a single character or at a buffer whose length is another parameter, and
    // so they stay with Pointer. Giving them this form would let a reader run on through memory
    // until it met a zero by chance. PSZ_PTR points at a pointer and not at text, so it is a
    // Pointer too.
    String,
};

// Type(number, name, form), and Spelled(number, name, "spelling", form) for a type that a trace
// spells otherwise than C++ can. Trace libraries pass the number to the runtime, which finds the
// name by it: a number never changes, and a new type takes the next one, at the end.
// clang-format off
#define TRACED_TYPES(Type, Spelled)                                                                \
    Type(  0, ATOM,                          Natural)                                              \
    Type(  1, BOOL,                          Natural)                                              \
    Type(  2, BOOL32,                        ULong)                                                \
    Type(  3, COLOR,                         ULong)                                                \
    Type(  4, cParmUlongs,                   ULong)                                                \
    Type(  5, cParmUshorts,                  ULong)                                                \
    Type(  6, dosErrCode,                    ULong)                                                \
    Type(  7, ERRORID,                       ULong)                                                \
    Type(  8, FHLOCK,                        ULong)                                                \
    Type(  9, FIXED,                         Fixed)                                                \
    Type( 10, HAB,                           ULong)                                                \
    Type( 11, HACCEL,                        ULong)                                                \
    Type( 12, HAPP,                          ULong)                                                \
    Type( 13, HATOMTBL,                      ULong)                                                \
    Type( 14, HBITMAP,                       ULong)                                                \
    Type( 15, HDC,                           ULong)                                                \
    Type( 16, HDDF,                          ULong)                                                \
    Type( 17, HDIR,                          Natural)                                              \
    Type( 18, HENUM,                         ULong)                                                \
    Type( 19, HEV,                           ULong)                                                \
    Type( 20, HFILE,                         Natural)                                              \
    Type( 21, HHEAP,                         ULong)                                                \
    Type( 22, HINI,                          ULong)                                                \
    Type( 23, HKBD,                          Natural)                                              \
    Type( 24, HLIB,                          ULong)                                                \
    Type( 25, HMF,                           ULong)                                                \
    Type( 26, HMODULE,                       Natural)                                              \
    Type( 27, HMONITOR,                      Natural)                                              \
    Type( 28, HMOU,                          Natural)                                              \
    Type( 29, HMQ,                           ULong)                                                \
    Type( 30, HMTX,                          ULong)                                                \
    Type( 31, HMUX,                          ULong)                                                \
    Type( 32, HOBJECT,                       ULong)                                                \
    Type( 33, HPAL,                          ULong)                                                \
    Type( 34, HPIPE,                         Natural)                                              \
    Type( 35, HPOINTER,                      ULong)                                                \
    Type( 36, HPROGRAM,                      ULong)                                                \
    Type( 37, HPS,                           ULong)                                                \
    Type( 38, HQUEUE,                        Natural)                                              \
    Type( 39, HRGN,                          ULong)                                                \
    Type( 40, HSAVEWP,                       ULong)                                                \
    Type( 41, HSEM,                          ULong)                                                \
    Type( 42, HSPINLOCK,                     ULong)                                                \
    Type( 43, HSPL,                          ULong)                                                \
    Type( 44, HSTD,                          ULong)                                                \
    Type( 45, HSTR,                          ULong)                                                \
    Type( 46, HSWITCH,                       ULong)                                                \
    Type( 47, HTIMER,                        Natural)                                              \
    Type( 48, HVDD,                          ULong)                                                \
    Type( 49, HVIO,                          Natural)                                              \
    Type( 50, HVPS,                          Natural)                                              \
    Type( 51, HWND,                          ULong)                                                \
    Type( 52, LONG,                          ULong)                                                \
    Type( 53, LONGLONG,                      LongLong)                                             \
    Type( 54, MPARAM,                        ULong)                                                \
    Type( 55, MRESULT,                       ULong)                                                \
    Type( 56, NPBYTE,                        ULong)                                                \
    Type( 57, PACCELTABLE,                   Pointer)                                              \
    Type( 58, PAPSZ,                         Pointer)                                              \
    Type( 59, PARCPARAMS,                    Pointer)                                              \
    Type( 60, pArgs,                         ULong)                                                \
    Type( 61, PAVAILDATA,                    Pointer)                                              \
    Type( 62, PBITMAPINFO2,                  Pointer)                                              \
    Type( 63, PBITMAPINFOHEADER,             Pointer)                                              \
    Type( 64, PBITMAPINFOHEADER2,            Pointer)                                              \
    Type( 65, PBOOL32,                       Pointer)                                              \
    Type( 66, PBUNDLE,                       Pointer)                                              \
    Type( 67, PBYTE,                         Pointer)                                              \
    Type( 68, PCATCHBUF,                     Pointer)                                              \
    Type( 69, PCH,                           Pointer)                                              \
    Type( 70, PCHAR,                         Pointer)                                              \
    Type( 71, PCLASSINFO,                    Pointer)                                              \
    Type( 72, PCONTEXTRECORD,                Pointer)                                              \
    Type( 73, PCONVCONTEXT,                  Pointer)                                              \
    Type( 74, PCOUNTRYCODE,                  Pointer)                                              \
    Type( 75, PCOUNTRYINFO,                  Pointer)                                              \
    Type( 76, PCTLCOLOR,                     Pointer)                                              \
    Type( 77, PCURSORINFO,                   Pointer)                                              \
    Type( 78, PDATETIME,                     Pointer)                                              \
    Type( 79, PDDESTRUCT,                    Pointer)                                              \
    Type( 80, PDESKTOP,                      Pointer)                                              \
    Type( 81, PDEVOPENDATA,                  Pointer)                                              \
    Type( 82, PDLGTEMPLATE,                  Pointer)                                              \
    Type( 83, PDOSFSRSEM,                    Pointer)                                              \
    Type( 84, PDRAGIMAGE,                    Pointer)                                              \
    Type( 85, PDRAGINFO,                     Pointer)                                              \
    Type( 86, PDRAGITEM,                     Pointer)                                              \
    Type( 87, PDRAGTRANSFER,                 Pointer)                                              \
    Type( 88, PDRIVDATA,                     Pointer)                                              \
    Type( 89, PEAOP,                         Pointer)                                              \
    Type( 90, PEAOP2,                        Pointer)                                              \
    Type( 91, PERRINFO,                      Pointer)                                              \
    Type( 92, PEXCEPTIONREGISTRATIONRECORD,  Pointer)                                              \
    Type( 93, PEXCEPTIONREPORTRECORD,        Pointer)                                              \
    Type( 94, PFACENAMEDESC,                 Pointer)                                              \
    Type( 95, PFATTRS,                       Pointer)                                              \
    Type( 96, PFFDESCS,                      Pointer)                                              \
    Type( 97, PFHLOCK,                       Pointer)                                              \
    Type( 98, PFILEDLG,                      Pointer)                                              \
    Type( 99, PFILEFINDBUF,                  Pointer)                                              \
    Type(100, PFILELOCK,                     Pointer)                                              \
    Type(101, PFILELOCKL,                    Pointer)                                              \
    Type(102, PFIXED,                        Pointer)                                              \
    Type(103, PFN,                           Function)                                             \
    Type(104, PFNEXITLIST,                   Function)                                             \
    Type(105, PFNSIGHANDLER,                 Function)                                             \
    Type(106, PFNTHREAD,                     Function)                                             \
    Type(107, PFNWP,                         Function)                                             \
    Type(108, PFONTDLG,                      Pointer)                                              \
    Type(109, PFONTMETRICS,                  Pointer)                                              \
    Type(110, PFRAMECDATA,                   Pointer)                                              \
    Type(111, PFSQBUFFER2,                   Pointer)                                              \
    Type(112, PFSRSEM2,                      Pointer)                                              \
    Type(113, PGRADIENTL,                    Pointer)                                              \
    Type(114, PHCINFO,                       Pointer)                                              \
    Type(115, PHDIR,                         PointerToNatural)                                     \
    Type(116, PHELPINIT,                     Pointer)                                              \
    Type(117, PHELPTABLE,                    Pointer)                                              \
    Type(118, PHEV,                          Pointer)                                              \
    Type(119, PHFILE,                        PointerToNatural)                                     \
    Type(120, PHKBD,                         PointerToNatural)                                     \
    Type(121, PHMODULE,                      PointerToNatural)                                     \
    Type(122, PHMONITOR,                     PointerToNatural)                                     \
    Type(123, PHMOU,                         PointerToNatural)                                     \
    Type(124, PHMTX,                         Pointer)                                              \
    Type(125, PHMUX,                         Pointer)                                              \
    Type(126, PHPIPE,                        PointerToNatural)                                     \
    Type(127, PHPROGARRAY,                   Pointer)                                              \
    Type(128, PHQUEUE,                       PointerToNatural)                                     \
    Type(129, PHRGN,                         Pointer)                                              \
    Type(130, PHSEM,                         Pointer)                                              \
    Type(131, PHSPINLOCK,                    Pointer)                                              \
    Type(132, PHSYSSEM,                      Pointer)                                              \
    Type(133, PHTIMER,                       PointerToNatural)                                     \
    Type(134, PHVDD,                         Pointer)                                              \
    Type(135, PHVPS,                         PointerToNatural)                                     \
    Type(136, PHWND,                         Pointer)                                              \
    Type(137, PICONINFO,                     Pointer)                                              \
    Type(138, PID,                           Natural)                                              \
    Type(139, PKBDHWID,                      Pointer)                                              \
    Type(140, PKBDINFO,                      Pointer)                                              \
    Type(141, PKBDKEYINFO,                   Pointer)                                              \
    Type(142, PKBDTRANS,                     Pointer)                                              \
    Type(143, PKERNINGPAIRS,                 Pointer)                                              \
    Type(144, PLISTIO,                       Pointer)                                              \
    Type(145, PLONG,                         Pointer)                                              \
    Type(146, PLONGLONG,                     Pointer)                                              \
    Type(147, PMATRIXLF,                     Pointer)                                              \
    Type(148, PMB2INFO,                      Pointer)                                              \
    Type(149, PMOUEVENTINFO,                 Pointer)                                              \
    Type(150, PMOUQUEINFO,                   Pointer)                                              \
    Type(151, PMPAFFINITY,                   Pointer)                                              \
    Type(152, PMQINFO,                       Pointer)                                              \
    Type(153, PNOPTRRECT,                    Pointer)                                              \
    Type(154, POBJCLASS,                     Pointer)                                              \
    Type(155, PPIBSTRUCT,                    Pointer)                                              \
    Type(156, PPID,                          PointerToNatural)                                     \
    Type(157, PPIDINFO,                      Pointer)                                              \
    Type(158, PPIPESEMSTATE,                 Pointer)                                              \
    Type(159, PPOINTERINFO,                  Pointer)                                              \
    Type(160, PPOINTL,                       Pointer)                                              \
    Type(161, PPOLYGON,                      Pointer)                                              \
    Type(162, PPRFPROFILE,                   Pointer)                                              \
    Type(163, PPRIDINFO,                     Pointer)                                              \
    Type(164, PPROGDETAILS,                  Pointer)                                              \
    Type(165, PPROGRAMENTRY,                 Pointer)                                              \
    Type(166, PPROGTITLE,                    Pointer)                                              \
    Type(167, PPTRLOC,                       Pointer)                                              \
    Type(168, PPTRSHAPE,                     Pointer)                                              \
    Type(169, PPVOID,                        Pointer)                                              \
    Type(170, PQMOPENDATA,                   Pointer)                                              \
    Type(171, PQMRESULT,                     Pointer)                                              \
    Type(172, PQMSG,                         Pointer)                                              \
    Type(173, PQWORD,                        Pointer)                                              \
    Type(174, PRASTERIZERCAPS,               Pointer)                                              \
    Type(175, PRECTL,                        Pointer)                                              \
    Type(176, PREGISTERDATA,                 Pointer)                                              \
    Type(177, PREQUESTDATA,                  Pointer)                                              \
    Type(178, PRESULTCODES,                  Pointer)                                              \
    Type(179, PRGNRECT,                      Pointer)                                              \
    Type(180, PROGCATEGORY,                  UChar)                                                \
    Type(181, PSCALEFACT,                    Pointer)                                              \
    Type(182, PSEL,                          PointerToUShort)                                      \
    Type(183, PSEMRECORD,                    Pointer)                                              \
    Type(184, PSHORT,                        PointerToUShort)                                      \
    Type(185, PSIZEF,                        Pointer)                                              \
    Type(186, PSIZEL,                        Pointer)                                              \
    Type(187, PSTARTDATA,                    Pointer)                                              \
    Type(188, PSTATUSDATA,                   Pointer)                                              \
    Type(189, PSTR16,                        Pointer)                                              \
    Type(190, PSTR32,                        Pointer)                                              \
    Type(191, PSTR64,                        Pointer)                                              \
    Type(192, PSTR8,                         Pointer)                                              \
    Type(193, PSTRINGINBUF,                  Pointer)                                              \
    Type(194, PSWBLOCK,                      Pointer)                                              \
    Type(195, PSWCNTRL,                      Pointer)                                              \
    Type(196, PSWP,                          Pointer)                                              \
    Type(197, PSZ,                           String)                                               \
    Type(198, pszErrorMsg,                   ULong)                                                \
    Type(199, PTHREADCREATE,                 Pointer)                                              \
    Type(200, PTHRESHOLD,                    Pointer)                                              \
    Type(201, PTID,                          PointerToNatural)                                     \
    Type(202, PTRACKINFO,                    Pointer)                                              \
    Type(203, PUCHAR,                        Pointer)                                              \
    Type(204, PULONG,                        Pointer)                                              \
    Type(205, PUSHORT,                       PointerToUShort)                                      \
    Type(206, PVIOCONFIGINFO,                Pointer)                                              \
    Type(207, PVIOCURSORINFO,                Pointer)                                              \
    Type(208, PVIOFONTINFO,                  Pointer)                                              \
    Type(209, PVIOMODEINFO,                  Pointer)                                              \
    Type(210, PVIOPHYSBUF,                   Pointer)                                              \
    Type(211, PVOID,                         Pointer)                                              \
    Type(212, PWPOINT,                       Pointer)                                              \
    Type(213, SEL,                           UShort)                                               \
    Type(214, SGID,                          Natural)                                              \
    Type(215, SHORT,                         UShort)                                               \
    Type(216, TID,                           Natural)                                              \
    Type(217, UCHAR,                         UChar)                                                \
    Type(218, ULONG,                         ULong)                                                \
    Type(219, USHORT,                        UShort)                                               \
    Spelled(220, GRESEMT_PTR,           "GRESEMT *",             Pointer)                          \
    Spelled(221, PBYTE_PTR,             "PBYTE *",               Pointer)                          \
    Spelled(222, PCHAR_FAR_PTR,         "PCHAR FAR *",           Pointer)                          \
    Spelled(223, PCHAR_PTR,             "PCHAR *",               Pointer)                          \
    Spelled(224, PDR_PTR,               "PDR *",                 Pointer)                          \
    Spelled(225, PFN_FAR_PTR,           "PFN FAR *",             Pointer)                          \
    Spelled(226, PFNSIGHANDLER_FAR_PTR, "PFNSIGHANDLER FAR *",   Pointer)                          \
    Spelled(227, PFN_PTR,               "PFN *",                 Pointer)                          \
    Spelled(228, PID_PTR,               "PID *",                 Pointer)                          \
    Spelled(229, PIR_PTR,               "PIR *",                 Pointer)                          \
    Spelled(230, PPIB_PTR,              "PPIB *",                Pointer)                          \
    Spelled(231, PSZ_FAR_PTR,           "PSZ FAR *",             Pointer)                          \
    Spelled(232, PSZ_PTR,               "PSZ *",                 Pointer)                          \
    Spelled(233, PTIB_PTR,              "PTIB *",                Pointer)                          \
    Spelled(234, PULONG_PTR,            "PULONG *",              Pointer)                          \
    Spelled(235, PVOID_FAR_PTR,         "PVOID FAR *",           Pointer)                          \
    Spelled(236, TID_PTR,               "TID *",                 Pointer)                          \
    Spelled(237, ULONG_PTR,             "ULONG *",               Pointer)                          \
    Spelled(238, VOID_PTR,              "VOID *",                Pointer)
// clang-format on

enum class TypeId : ULONG {
// Keeps the name and drops the rest. The variable arguments take in the form of a Type row, or
// both the spelling and the form of a Spelled row, so that one macro can play both parts:
// Type(197, PSZ, String) leaves "PSZ," and Spelled(232, PSZ_PTR, "PSZ *", Pointer) leaves
// "PSZ_PTR,". The number is dropped as well, so an enumerator gets its value from its place in the
// table, counted from 0, and the assertions below compare that with the number written in the row.
#define ENUMERATOR(number, name, ...) name,
    // Many enumerators have the very names of OS/2 types, which works because the enumeration is
    // scoped: TypeId::HWND is a number here while HWND outside is still the type. The enumerators
    // must therefore be written with TypeId in front. Inside these braces, once the row of ULONG
    // has been passed, ULONG means the enumerator and no longer the type, so an initializer with a
    // cast to ULONG would not compile in the rows after it. The comma left after the last name is
    // allowed.
    TRACED_TYPES(ENUMERATOR, ENUMERATOR)
#undef ENUMERATOR
};

// Checks a row's written number against the value that its place gave it. If the row of COLOR, 3,
// were taken out, cParmUlongs would move up to 3 while its row still says 4, and compilation would
// stop there. A row put in the middle, a skipped number and a number used twice are caught in the
// same way. Two names exchanged between rows are not, because places and numbers still agree. Pad
// a number with spaces and not with zeros, since 010 is octal and means 8.
#define AT_ITS_NUMBER(number, name, ...)                                                           \
    static_assert(ULONG(TypeId::name) == number, "types keep their numbers, in order");
// Expands the table a second time, now outside the enumeration, where ULONG is the type again and
// can be used for the cast. No semicolon follows, since each expanded row brings its own. The
// checks are done while compiling and add nothing to the program. A new type goes after VOID_PTR
// with the number 239, and the row of VOID_PTR then needs a backslash at its end, or the macro
// would stop before the new row. TRACED_TYPES stays defined, so the spellings and forms, which
// neither expansion here uses, can still be drawn from the same rows.
TRACED_TYPES(AT_ITS_NUMBER, AT_ITS_NUMBER)
#undef AT_ITS_NUMBER
