// Files by name, directories, file information and file systems.
#include "tracelibs/common/notation.h"

namespace rows {
using enum DosGroup;

API16(57, Dos16ChDir, FILE, In(PSZ, ULONG));
API16(201, Dos16Copy, FILE, In(PSZ, PSZ, USHORT, ULONG));
API32(258, Dos32Copy, FILE, In(PSZ, PSZ, ULONG));
API32(270, Dos32CreateDir, FILE, In(PSZ, PEAOP2 + EAOP2), Out(p2 = Pointer + EAOP2.If(rc != 0)));
API16(60, Dos16Delete, FILE, In(PSZ, ULONG));
API32(259, Dos32Delete, FILE, In(PSZ));
API32(226, Dos32DeleteDir, FILE, In(PSZ));
API16(191, Dos16EditName, FILE, In(USHORT, PSZ, PSZ, PBYTE, USHORT),
      Out(p4 = Psz.If(Rc(0)).Else(Pointer)));
API32(261, Dos32EditName, FILE, In(ULONG, PSZ, PSZ, PBYTE, ULONG),
      Out(p4 = Psz.If(Rc(0)).Else(Pointer)));
API16(204, Dos16EnumAttribute, FILE,
      In(USHORT, PVOID(PUShort.If(p1 == 0).Else(Psz.If(p1 == 1).Else(Pointer))), ULONG, PVOID,
         ULONG, PULONG(PULong), ULONG, ULONG),
      Out(p4 = Pointer + DENA1Array(*p6).If(Rc(0, ERROR_BUFFER_OVERFLOW)), p6 = PULong));
API32(372, Dos32EnumAttribute, FILE,
      In(ULONG, PVOID(PULong.If(p1 == 0).Else(Psz.If(p1 == 1).Else(Pointer))), ULONG, PVOID, ULONG,
         PULONG(PULong), ULONG),
      Out(p4 = Pointer + FEA2Array(*p6).If(Rc(0, ERROR_BUFFER_OVERFLOW)), p6 = PULong));
API16(203, Dos16ForceDelete, FILE, In(PSZ, ULONG));
API32(110, Dos32ForceDelete, FILE, In(PSZ));
API16(181, Dos16FSAttach, FILE, In(PSZ, PSZ, PVOID + FSAttachData(p4, p5), USHORT, USHORT, ULONG));
API32(269, Dos32FSAttach, FILE, In(PSZ, PSZ, PVOID + FSAttachData(p4, p5), ULONG, ULONG));
API16(183, Dos16FSCtl, FILE,
      In(PVOID + HexDump(*p3), USHORT, PUSHORT(PUShort), PVOID + HexDump(*p6), USHORT,
         PUSHORT(PUShort), USHORT, PSZ, HFILE, USHORT, ULONG),
      Out(p1 = Pointer + HexDump(*p3).If(Rc(0, ERROR_BUFFER_OVERFLOW)), p3 = PUShort,
          p4 = Pointer + HexDump(*p6).If(Rc(0, ERROR_BUFFER_OVERFLOW)), p6 = PUShort));
API32(285, Dos32FSCtl, FILE,
      In(PVOID + HexDump(*p3), ULONG, PULONG(PULong), PVOID + HexDump(*p6), ULONG, PULONG(PULong),
         ULONG, PSZ, HFILE, ULONG),
      Out(p1 = Pointer + HexDump(*p3).If(Rc(0, ERROR_BUFFER_OVERFLOW)), p3 = PULong,
          p4 = Pointer + HexDump(*p6).If(Rc(0, ERROR_BUFFER_OVERFLOW)), p6 = PULong));
API16(66, Dos16MkDir, FILE, In(PSZ, ULONG));
API16(185, Dos16MkDir2, FILE, In(PSZ, PEAOP + EAOP, ULONG), Out(p2 = Pointer + EAOP.If(rc != 0)));
// The reserved parameter is not shown, but it is on the stack and must be removed.
API16(67, Dos16Move, FILE, In(PSZ, PSZ, Unlisted));
API32(271, Dos32Move, FILE, In(PSZ, PSZ));
API16(71, Dos16QCurDir, FILE, In(USHORT, PBYTE, PUSHORT(PUShort)),
      Out(p2 = Psz.If(Rc(0)).Else(Pointer), p3 = PUShort));
API16(72, Dos16QCurDisk, FILE, In(PUSHORT, PULONG), Out(p1 = PUShort, p2 = PULong));
API16(74, Dos16QFileInfo, FILE, In(HFILE, USHORT, PVOID + EAOP.If(p2 == 3), USHORT),
      Out(p3 = Pointer + FileInfo(p2).If(Rc(0, ERROR_BUFFER_OVERFLOW))));
API16(75, Dos16QFileMode, FILE, In(PSZ, PUSHORT, ULONG), Out(p2 = PUShort));
API16(182, Dos16QFSAttach, FILE, In(PSZ, USHORT, USHORT, PVOID, PUSHORT(PUShort), ULONG),
      Out(p4 = Pointer + FSQBUFFER(*p5).If(Rc(0, ERROR_BUFFER_OVERFLOW)), p5 = PUShort));
API16(76, Dos16QFSInfo, FILE, In(USHORT, USHORT, PVOID, USHORT),
      Out(p3 = Pointer + FSInfo(p4, p2).If(Rc(0, ERROR_BUFFER_OVERFLOW))));
API16(98, Dos16QPathInfo, FILE, In(PSZ, USHORT, PVOID + EAOP.If(p2 == 3), USHORT, ULONG),
      Out(p3 = Pointer + PathInfo(p2).If(Rc(0, ERROR_BUFFER_OVERFLOW))));
API32(274, Dos32QueryCurrentDir, FILE, In(ULONG, PBYTE, PULONG(PULong)),
      Out(p2 = Psz.If(Rc(0)).Else(Pointer), p3 = PULong));
API32(275, Dos32QueryCurrentDisk, FILE, In(PULONG, PULONG), Out(p1 = PULong, p2 = PULong));
API32(279, Dos32QueryFileInfo, FILE, In(HFILE, ULONG, PVOID + EAOP2.If(p2 == 3), ULONG),
      Out(p3 = Pointer + FileInfo(p2).If(Rc(0, ERROR_BUFFER_OVERFLOW))));
API32(277, Dos32QueryFSAttach, FILE, In(PSZ, ULONG, ULONG, PFSQBUFFER2, PULONG(PULong)),
      Out(p4 = Pointer + FSQBUFFER2(*p5).If(Rc(0, ERROR_BUFFER_OVERFLOW)), p5 = PULong));
API32(278, Dos32QueryFSInfo, FILE, In(ULONG, ULONG, PVOID, ULONG),
      Out(p3 = Pointer + FSInfo(p4, p2).If(Rc(0, ERROR_BUFFER_OVERFLOW))));
API32(223, Dos32QueryPathInfo, FILE, In(PSZ, ULONG, PVOID + EAOP2.If(p2 == 3), ULONG),
      Out(p3 = Pointer + PathInfo(p2).If(Rc(0, ERROR_BUFFER_OVERFLOW))));
API32(225, Dos32QueryVerify, FILE, In(PBOOL32), Out(p1 = PULong));
API16(78, Dos16QVerify, FILE, In(PUSHORT), Out(p1 = PUShort));
API16(80, Dos16RmDir, FILE, In(PSZ, ULONG));
API16(81, Dos16SelectDisk, FILE, In(USHORT));
API32(255, Dos32SetCurrentDir, FILE, In(PSZ));
API32(220, Dos32SetDefaultDisk, FILE, In(ULONG));
API16(83, Dos16SetFileInfo, FILE, In(HFILE, USHORT, PVOID + SetFileInfo(p2), USHORT),
      Out(p3 = Pointer + EAOP.If(rc != 0 && p2 == 2)));
API32(218, Dos32SetFileInfo, FILE, In(HFILE, ULONG, PVOID + SetFileInfo(p2), ULONG),
      Out(p3 = Pointer + EAOP2.If(rc != 0 && p2 == 2)));
API16(84, Dos16SetFileMode, FILE, In(PSZ, USHORT, ULONG));
API16(97, Dos16SetFSInfo, FILE, In(USHORT, USHORT, PVOID + HexDump(p4), USHORT));
API32(222, Dos32SetFSInfo, FILE, In(ULONG, ULONG, PVOID + HexDump(p4), ULONG));
API16(104, Dos16SetPathInfo, FILE, In(PSZ, USHORT, PVOID + SetFileInfo(p2), USHORT, USHORT, ULONG),
      Out(p3 = Pointer + EAOP.If(rc != 0 && p2 == 2)));
API32(219, Dos32SetPathInfo, FILE, In(PSZ, ULONG, PVOID + SetFileInfo(p2), ULONG, ULONG),
      Out(p3 = Pointer + EAOP2.If(rc != 0 && p2 == 2)));
API16(86, Dos16SetVerify, FILE, In(USHORT));
API32(210, Dos32SetVerify, FILE, In(BOOL32));
API16(206, Dos16Shutdown, FILE, In(ULONG));
API32(415, Dos32Shutdown, FILE, In(ULONG));

} // namespace rows
