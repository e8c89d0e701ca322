// The types that a trace names on its parameter and return code lines.
#pragma once

#include "os2/types.h"

// Trace libraries pass these to the runtime by number, so the order is part of the interface.
// clang-format off
#define TRACED_TYPES(Type, Spelled)                                                                \
    Type(ATOM) Type(BOOL) Type(BOOL32) Type(COLOR) Type(cParmUlongs) Type(cParmUshorts)            \
    Type(dosErrCode) Type(ERRORID) Type(FHLOCK) Type(FIXED) Type(HAB) Type(HACCEL) Type(HAPP)      \
    Type(HATOMTBL) Type(HBITMAP) Type(HDC) Type(HDDF) Type(HDIR) Type(HENUM) Type(HEV) Type(HFILE) \
    Type(HHEAP) Type(HINI) Type(HKBD) Type(HLIB) Type(HMF) Type(HMODULE) Type(HMONITOR) Type(HMOU) \
    Type(HMQ) Type(HMTX) Type(HMUX) Type(HOBJECT) Type(HPAL) Type(HPIPE) Type(HPOINTER)            \
    Type(HPROGRAM) Type(HPS) Type(HQUEUE) Type(HRGN) Type(HSAVEWP) Type(HSEM) Type(HSPINLOCK)      \
    Type(HSPL) Type(HSTD) Type(HSTR) Type(HSWITCH) Type(HTIMER) Type(HVDD) Type(HVIO) Type(HVPS)   \
    Type(HWND) Type(LONG) Type(LONGLONG) Type(MPARAM) Type(MRESULT) Type(NPBYTE) Type(PACCELTABLE) \
    Type(PAPSZ) Type(PARCPARAMS) Type(pArgs) Type(PAVAILDATA) Type(PBITMAPINFO2)                   \
    Type(PBITMAPINFOHEADER) Type(PBITMAPINFOHEADER2) Type(PBOOL32) Type(PBUNDLE) Type(PBYTE)       \
    Type(PCATCHBUF) Type(PCH) Type(PCHAR) Type(PCLASSINFO) Type(PCONTEXTRECORD) Type(PCONVCONTEXT) \
    Type(PCOUNTRYCODE) Type(PCOUNTRYINFO) Type(PCTLCOLOR) Type(PCURSORINFO) Type(PDATETIME)        \
    Type(PDDESTRUCT) Type(PDESKTOP) Type(PDEVOPENDATA) Type(PDLGTEMPLATE) Type(PDOSFSRSEM)         \
    Type(PDRAGIMAGE) Type(PDRAGINFO) Type(PDRAGITEM) Type(PDRAGTRANSFER) Type(PDRIVDATA)           \
    Type(PEAOP) Type(PEAOP2) Type(PERRINFO) Type(PEXCEPTIONREGISTRATIONRECORD)                     \
    Type(PEXCEPTIONREPORTRECORD) Type(PFACENAMEDESC) Type(PFATTRS) Type(PFFDESCS) Type(PFHLOCK)    \
    Type(PFILEDLG) Type(PFILEFINDBUF) Type(PFILELOCK) Type(PFILELOCKL) Type(PFIXED) Type(PFN)      \
    Type(PFNEXITLIST) Type(PFNSIGHANDLER) Type(PFNTHREAD) Type(PFNWP) Type(PFONTDLG)               \
    Type(PFONTMETRICS) Type(PFRAMECDATA) Type(PFSQBUFFER2) Type(PFSRSEM2) Type(PGRADIENTL)         \
    Type(PHCINFO) Type(PHDIR) Type(PHELPINIT) Type(PHELPTABLE) Type(PHEV) Type(PHFILE) Type(PHKBD) \
    Type(PHMODULE) Type(PHMONITOR) Type(PHMOU) Type(PHMTX) Type(PHMUX) Type(PHPIPE)                \
    Type(PHPROGARRAY) Type(PHQUEUE) Type(PHRGN) Type(PHSEM) Type(PHSPINLOCK) Type(PHSYSSEM)        \
    Type(PHTIMER) Type(PHVDD) Type(PHVPS) Type(PHWND) Type(PICONINFO) Type(PID) Type(PKBDHWID)     \
    Type(PKBDINFO) Type(PKBDKEYINFO) Type(PKBDTRANS) Type(PKERNINGPAIRS) Type(PLISTIO) Type(PLONG) \
    Type(PLONGLONG) Type(PMATRIXLF) Type(PMB2INFO) Type(PMOUEVENTINFO) Type(PMOUQUEINFO)           \
    Type(PMPAFFINITY) Type(PMQINFO) Type(PNOPTRRECT) Type(POBJCLASS) Type(PPIBSTRUCT) Type(PPID)   \
    Type(PPIDINFO) Type(PPIPESEMSTATE) Type(PPOINTERINFO) Type(PPOINTL) Type(PPOLYGON)             \
    Type(PPRFPROFILE) Type(PPRIDINFO) Type(PPROGDETAILS) Type(PPROGRAMENTRY) Type(PPROGTITLE)      \
    Type(PPTRLOC) Type(PPTRSHAPE) Type(PPVOID) Type(PQMOPENDATA) Type(PQMRESULT) Type(PQMSG)       \
    Type(PQWORD) Type(PRASTERIZERCAPS) Type(PRECTL) Type(PREGISTERDATA) Type(PREQUESTDATA)         \
    Type(PRESULTCODES) Type(PRGNRECT) Type(PROGCATEGORY) Type(PSCALEFACT) Type(PSEL)               \
    Type(PSEMRECORD) Type(PSHORT) Type(PSIZEF) Type(PSIZEL) Type(PSTARTDATA) Type(PSTATUSDATA)     \
    Type(PSTR16) Type(PSTR32) Type(PSTR64) Type(PSTR8) Type(PSTRINGINBUF) Type(PSWBLOCK)           \
    Type(PSWCNTRL) Type(PSWP) Type(PSZ) Type(pszErrorMsg) Type(PTHREADCREATE) Type(PTHRESHOLD)     \
    Type(PTID) Type(PTRACKINFO) Type(PUCHAR) Type(PULONG) Type(PUSHORT) Type(PVIOCONFIGINFO)       \
    Type(PVIOCURSORINFO) Type(PVIOFONTINFO) Type(PVIOMODEINFO) Type(PVIOPHYSBUF) Type(PVOID)       \
    Type(PWPOINT) Type(SEL) Type(SGID) Type(SHORT) Type(TID) Type(UCHAR) Type(ULONG) Type(USHORT)  \
    Spelled(GRESEMT_PTR, "GRESEMT *") Spelled(PBYTE_PTR, "PBYTE *")                                \
    Spelled(PCHAR_FAR_PTR, "PCHAR FAR *") Spelled(PCHAR_PTR, "PCHAR *") Spelled(PDR_PTR, "PDR *")  \
    Spelled(PFN_FAR_PTR, "PFN FAR *") Spelled(PFNSIGHANDLER_FAR_PTR, "PFNSIGHANDLER FAR *")        \
    Spelled(PFN_PTR, "PFN *") Spelled(PID_PTR, "PID *") Spelled(PIR_PTR, "PIR *")                  \
    Spelled(PPIB_PTR, "PPIB *") Spelled(PSZ_FAR_PTR, "PSZ FAR *") Spelled(PSZ_PTR, "PSZ *")        \
    Spelled(PTIB_PTR, "PTIB *") Spelled(PULONG_PTR, "PULONG *")                                    \
    Spelled(PVOID_FAR_PTR, "PVOID FAR *") Spelled(TID_PTR, "TID *") Spelled(ULONG_PTR, "ULONG *")  \
    Spelled(VOID_PTR, "VOID *")
// clang-format on

enum class TypeId : ULONG {
#define ENUMERATOR(name, ...) name,
    TRACED_TYPES(ENUMERATOR, ENUMERATOR)
#undef ENUMERATOR
};
static_assert(ULONG(TypeId::VOID_PTR) == 238);
