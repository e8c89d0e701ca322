// Opening files, and all that is done through a handle.
#include "tracelibs/common/notation.h"

namespace rows {
using enum DosGroup;

API16(56, Dos16BufReset, FILE, In(HFILE));
API32(429, Dos32CancelLockRequest, FILE, In(HFILE, PFILELOCK(FILELOCK)));
API32(987, Dos32CancelLockRequestL, FILE, In(HFILE, PFILELOCKL(FILELOCKL)), Since(2, 45));
API16(58, Dos16ChgFilePtr, FILE, In(HFILE, LONG, USHORT, PULONG), Out(p4 = PULong));
API16(59, Dos16Close, FILE, In(HFILE));
API32(257, Dos32Close, FILE, In(HFILE));
API16(61, Dos16DupHandle, FILE, In(HFILE, PHFILE(PUShort)), Out(p2 = PUShort));
API32(260, Dos32DupHandle, FILE, In(HFILE, PHFILE(PULong)), Out(p2 = PULong));
API16(186, Dos16FileIO, FILE, In(HFILE, PVOID + FileIOCommandList(p3), USHORT, PUSHORT),
      Out(p4 = PUShort));
API16(62, Dos16FileLocks, FILE, In(HFILE, PFILELOCK(FILELOCK), PFILELOCK(FILELOCK)));
API32(996, Dos32ListIO, FILE, In(ULONG, ULONG, PLISTIO(LISTIOArray(p2, p1, 1))),
      Out(p3 = LISTIOArray(p2, p1, 0)), Since(2, 45));
API32(990, Dos32ListIOL, FILE, In(ULONG, ULONG, VOID_PTR(LISTIOLArray(p2, p1, 1))),
      Out(p3 = LISTIOLArray(p2, p1, 0)), Since(2, 45));
API16(68, Dos16NewSize, FILE, In(HFILE, ULONG));
API16(70, Dos16Open, FILE, In(PSZ, PHFILE, PUSHORT, ULONG, USHORT, USHORT, USHORT, ULONG),
      Out(p2 = PUShort, p3 = PUShort));
API32(273, Dos32Open, FILE,
      In(PSZ, PHFILE, PULONG, ULONG, ULONG, ULONG, ULONG, PEAOP2 + EAOP2.If(p8 != 0)),
      Out(p2 = PULong, p3 = PULong, p8 = Pointer + EAOP2.If(rc != 0 && p8 != 0)));
API16(95, Dos16Open2, FILE,
      In(PSZ, PHFILE, PUSHORT, ULONG, USHORT, USHORT, ULONG, PEAOP + EAOP.If(p8 != 0), ULONG),
      Out(p2 = PUShort, p3 = PUShort, p8 = Pointer + EAOP.If(rc != 0 && p8 != 0)));
API32(981, Dos32OpenL, FILE,
      In(PSZ, PHFILE, PULONG, LONGLONG, ULONG, ULONG, ULONG, PEAOP2 + EAOP2.If(p8 != 0)),
      Out(p2 = PULong, p3 = PULong, p8 = Pointer + EAOP2.If(rc != 0 && p8 != 0)), Since(2, 45));
API16(634, Dos16ProtectChgFilePtr, FILE, In(HFILE, LONG, USHORT, PULONG, FHLOCK), Out(p4 = PULong),
      Since(2, 30));
API16(622, Dos16ProtectClose, FILE, In(HFILE, FHLOCK), Since(2, 30));
API32(638, Dos32ProtectClose, FILE, In(HFILE, FHLOCK), Since(2, 10));
API16(635, Dos16ProtectEnumAttribute, FILE,
      In(USHORT, PVOID(PUShort.If(p1 == 0).Else(Psz.If(p1 == 1).Else(Pointer))), ULONG, PVOID,
         ULONG, PULONG(PULong), ULONG, FHLOCK, ULONG),
      Out(p4 = Pointer + DENA1Array(*p6).If(Rc(0, ERROR_BUFFER_OVERFLOW)), p6 = PULong),
      Since(2, 30));
API32(636, Dos32ProtectEnumAttribute, FILE,
      In(ULONG, PVOID(PULong.If(p1 == 0).Else(Psz.If(p1 == 1).Else(Pointer))), ULONG, PVOID, ULONG,
         PULONG(PULong), ULONG, FHLOCK),
      Out(p4 = Pointer + FEA2Array(*p6).If(Rc(0, ERROR_BUFFER_OVERFLOW)), p6 = PULong),
      Since(2, 10));
API16(623, Dos16ProtectFileIO, FILE,
      In(HFILE, PVOID + FileIOCommandList(p3), USHORT, PUSHORT, FHLOCK), Out(p4 = PUShort),
      Since(2, 30));
API16(624, Dos16ProtectFileLocks, FILE, In(HFILE, PFILELOCK(FILELOCK), PFILELOCK(FILELOCK), FHLOCK),
      Since(2, 30));
API16(627, Dos16ProtectNewSize, FILE, In(HFILE, ULONG, FHLOCK), Since(2, 30));
API16(628, Dos16ProtectOpen, FILE,
      In(PSZ, PHFILE, PUSHORT, ULONG, USHORT, USHORT, ULONG, PEAOP + EAOP.If(p8 != 0), PFHLOCK,
         ULONG),
      Out(p2 = PUShort, p3 = PUShort, p8 = Pointer + EAOP.If(rc != 0 && p8 != 0), p9 = PULong),
      Since(2, 30));
API32(637, Dos32ProtectOpen, FILE,
      In(PSZ, PHFILE, PULONG, ULONG, ULONG, ULONG, ULONG, PEAOP2 + EAOP2.If(p8 != 0),
         PFHLOCK(PULong)),
      Out(p2 = PULong, p3 = PULong, p8 = Pointer + EAOP2.If(rc != 0 && p8 != 0), p9 = PULong),
      Since(2, 10));
API32(982, Dos32ProtectOpenL, FILE,
      In(PSZ, PHFILE, PULONG, LONGLONG, ULONG, ULONG, ULONG, PEAOP2 + EAOP2.If(p8 != 0),
         PFHLOCK(PULong)),
      Out(p2 = PULong, p3 = PULong, p8 = Pointer + EAOP2.If(rc != 0 && p8 != 0), p9 = PULong),
      Since(2, 45));
API16(629, Dos16ProtectQFHandState, FILE, In(HFILE, PUSHORT, FHLOCK), Out(p2 = PUShort),
      Since(2, 30));
API16(631, Dos16ProtectQFileInfo, FILE, In(HFILE, USHORT, PVOID + EAOP.If(p2 == 3), USHORT, FHLOCK),
      Out(p3 = Pointer + FileInfo(p2).If(Rc(0, ERROR_BUFFER_OVERFLOW))), Since(2, 30));
API32(645, Dos32ProtectQueryFHState, FILE, In(HFILE, PULONG, FHLOCK), Out(p2 = PULong),
      Since(2, 10));
API32(646, Dos32ProtectQueryFileInfo, FILE,
      In(HFILE, ULONG, PVOID + EAOP2.If(p2 == 3), ULONG, FHLOCK),
      Out(p3 = Pointer + FileInfo(p2).If(Rc(0, ERROR_BUFFER_OVERFLOW))), Since(2, 10));
API32(641, Dos32ProtectRead, FILE, In(HFILE, PVOID, ULONG, PULONG, FHLOCK),
      Out(p2 = Pointer + HexDump(*p4).If(Rc(0, ERROR_MORE_DATA)), p4 = PULong), Since(2, 10));
API16(630, Dos16ProtectSetFHandState, FILE, In(HFILE, USHORT, FHLOCK), Since(2, 30));
API32(644, Dos32ProtectSetFHState, FILE, In(HFILE, ULONG, FHLOCK), Since(2, 10));
API16(632, Dos16ProtectSetFileInfo, FILE,
      In(HFILE, USHORT, PVOID + SetFileInfo(p2), USHORT, FHLOCK),
      Out(p3 = Pointer + EAOP.If(rc != 0 && p2 == 2)), Since(2, 30));
API32(643, Dos32ProtectSetFileInfo, FILE, In(HFILE, ULONG, PVOID + SetFileInfo(p2), ULONG, FHLOCK),
      Out(p3 = Pointer + EAOP2.If(rc != 0 && p2 == 2)), Since(2, 10));
API32(639, Dos32ProtectSetFileLocks, FILE,
      In(HFILE, PFILELOCK(FILELOCK), PFILELOCK(FILELOCK), ULONG, ULONG, FHLOCK), Since(2, 10),
      Timed);
API32(983, Dos32ProtectSetFileLocksL, FILE,
      In(HFILE, PFILELOCKL(FILELOCKL), PFILELOCKL(FILELOCKL), ULONG, ULONG, FHLOCK), Since(2, 45),
      Timed);
API32(621, Dos32ProtectSetFilePtr, FILE, In(HFILE, LONG, ULONG, PULONG, FHLOCK), Out(p4 = PULong),
      Since(2, 10));
API32(984, Dos32ProtectSetFilePtrL, FILE, In(HFILE, LONGLONG, ULONG, PLONGLONG, FHLOCK),
      Out(p4 = PLongLong), Since(2, 45));
API32(640, Dos32ProtectSetFileSize, FILE, In(HFILE, ULONG, FHLOCK), Since(2, 10));
API32(985, Dos32ProtectSetFileSizeL, FILE, In(HFILE, LONGLONG, FHLOCK), Since(2, 45));
API32(642, Dos32ProtectWrite, FILE, In(HFILE, PVOID + HexDump(p3), ULONG, PULONG, FHLOCK),
      Out(p4 = PULong), Since(2, 10));
API16(73, Dos16QFHandState, FILE, In(HFILE, PUSHORT), Out(p2 = PUShort));
API16(77, Dos16QHandType, FILE, In(HFILE, PUSHORT, PUSHORT), Out(p2 = PUShort, p3 = PUShort));
API32(276, Dos32QueryFHState, FILE, In(HFILE, PULONG), Out(p2 = PULong));
API32(224, Dos32QueryHType, FILE, In(HFILE, PULONG, PULONG), Out(p2 = PULong, p3 = PULong));
API16(137, Dos16Read, FILE, In(HFILE, PVOID, USHORT, PUSHORT),
      Out(p2 = Pointer + HexDump(*p4).If(Rc(0, ERROR_MORE_DATA)), p4 = PUShort));
API32(281, Dos32Read, FILE, In(HFILE, PVOID, ULONG, PULONG),
      Out(p2 = Pointer + HexDump(*p4).If(Rc(0, ERROR_MORE_DATA)), p4 = PULong));
API16(149, Dos16ReadAsync, FILE, In(HFILE, PULONG(PULong), PUSHORT, PVOID, USHORT, PUSHORT),
      Out(p3 = PUShort, p4 = Pointer + HexDump(*p6).If(Rc(0, ERROR_MORE_DATA)), p6 = PUShort));
API32(254, Dos32ResetBuffer, FILE, In(HFILE));
API16(82, Dos16SetFHandState, FILE, In(HFILE, USHORT));
API32(221, Dos32SetFHState, FILE, In(HFILE, ULONG));
API32(428, Dos32SetFileLocks, FILE,
      In(HFILE, PFILELOCK(FILELOCK), PFILELOCK(FILELOCK), ULONG, ULONG), Timed);
API32(986, Dos32SetFileLocksL, FILE,
      In(HFILE, PFILELOCKL(FILELOCKL), PFILELOCKL(FILELOCKL), ULONG, ULONG), Since(2, 45), Timed);
API32(256, Dos32SetFilePtr, FILE, In(HFILE, LONG, ULONG, PULONG), Out(p4 = PULong));
API32(988, Dos32SetFilePtrL, FILE, In(HFILE, LONGLONG, ULONG, PLONGLONG), Out(p4 = PLongLong),
      Since(2, 45));
API32(272, Dos32SetFileSize, FILE, In(HFILE, ULONG));
API32(989, Dos32SetFileSizeL, FILE, In(HFILE, LONGLONG), Since(2, 45));
API16(85, Dos16SetMaxFH, FILE, In(USHORT));
API32(209, Dos32SetMaxFH, FILE, In(ULONG));
API32(382, Dos32SetRelMaxFH, FILE, In(PLONG(PULong), PULONG), Out(p2 = PULong));
API16(138, Dos16Write, FILE, In(HFILE, PVOID + HexDump(p3), USHORT, PUSHORT), Out(p4 = PUShort));
API32(282, Dos32Write, FILE, In(HFILE, PVOID + HexDump(p3), ULONG, PULONG), Out(p4 = PULong));
API16(150, Dos16WriteAsync, FILE,
      In(HFILE, PULONG(PULong), PUSHORT, PVOID + HexDump(p5), USHORT, PUSHORT),
      Out(p3 = PUShort, p6 = PUShort));

} // namespace rows
