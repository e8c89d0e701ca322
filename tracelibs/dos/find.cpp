// Directory searches.
#include "os2/files.h"
#include "tracelibs/common/notation.h"
#include "tracelibs/dos/find_levels.h"

namespace {

void Remember(const Call& call, ULONG infoLevel) {
    if (const Value handle = call.Pointee(2); handle && call.passed)
        FindLevelStore(*handle, infoLevel);
}

void RememberSearch(const Call& call) {
    Remember(call, call.Parameter(7));
}

void RememberStandardSearch(const Call& call) {
    Remember(call, FIL_STANDARD);
}

void ForgetSearch(const Call& call) {
    if (call.passed)
        FindLevelRemove(call.Parameter(1));
}

} // namespace

namespace rows {
using enum DosGroup;

// A search is continued at the level that it began with, which only its first call names.
constexpr Expression RecordedLevel{
    [](const Call& call) -> Value { return FindLevelLookup(call.Parameter(1)); }};

API16(63, Dos16FindClose, FILE, In(HDIR), EndingExitRecord(ForgetSearch));
API32(263, Dos32FindClose, FILE, In(HDIR), EndingExitRecord(ForgetSearch));
API16(64, Dos16FindFirst, FILE,
      In(PSZ, PHDIR(PUShort), USHORT, PFILEFINDBUF, USHORT, PUSHORT(PUShort), ULONG),
      Out(p2 = PUShort, p4 = Pointer + FILEFINDBUFArray(*p6, 1).If(Rc(0, ERROR_BUFFER_OVERFLOW)),
          p6 = PUShort),
      EndingExitRecord(RememberStandardSearch));
API32(264, Dos32FindFirst, FILE,
      In(PSZ, PHDIR(PULong), ULONG, PVOID + EAOP2.If(p7 == 3), ULONG, PULONG(PULong), ULONG),
      Out(p2 = PULong,
          p4 = Pointer + FILEFINDBUFArray(*p6, p7).If(Rc(0, ERROR_BUFFER_OVERFLOW)) +
               FILEFINDBUFArray(1, 2).If(Rc(ERROR_EAS_DIDNT_FIT)),
          p6 = PULong),
      EndingExitRecord(RememberSearch));
API16(184, Dos16FindFirst2, FILE,
      In(PSZ, PHDIR(PUShort), USHORT, PVOID + EAOP.If(p7 == 3), USHORT, PUSHORT(PUShort), USHORT,
         ULONG),
      Out(p2 = PUShort,
          p4 = Pointer + FILEFINDBUFArray(*p6, p7).If(Rc(0, ERROR_BUFFER_OVERFLOW)) +
               FILEFINDBUFArray(1, 2).If(Rc(ERROR_EAS_DIDNT_FIT)),
          p6 = PUShort),
      EndingExitRecord(RememberSearch));
API16(65, Dos16FindNext, FILE,
      In(HDIR, PFILEFINDBUF + EAOP.If(RecordedLevel == 3), USHORT, PUSHORT(PUShort)),
      Out(p2 = Pointer + FILEFINDBUFArray(*p4, RecordedLevel).If(Rc(0, ERROR_BUFFER_OVERFLOW)) +
               FILEFINDBUFArray(1, 2).If(Rc(ERROR_EAS_DIDNT_FIT)),
          p4 = PUShort));
API32(265, Dos32FindNext, FILE,
      In(HDIR, PVOID + EAOP2.If(RecordedLevel == 3), ULONG, PULONG(PULong)),
      Out(p2 = Pointer + FILEFINDBUFArray(*p4, RecordedLevel).If(Rc(0, ERROR_BUFFER_OVERFLOW)) +
               FILEFINDBUFArray(1, 2).If(Rc(ERROR_EAS_DIDNT_FIT)),
          p4 = PULong));

} // namespace rows
