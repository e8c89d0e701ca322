// Profiles and the program list.
#include "tracelibs/common/notation.h"

namespace rows {

API16(4, Win16WriteProfileString, In(HAB, PSZ, PSZ, PSZ), Returns(BOOL), Named);
API16(7, Win16WriteProfileData, In(HAB, PSZ, PSZ, PVOID + HexDump(p5), USHORT), Returns(BOOL),
      Named);
API16(3, Win16QueryProfileString, In(HAB, PSZ, PSZ, PSZ, PVOID, USHORT), Returns(USHORT),
      Out(p5 = Pointer + HexDump(rc).If(rc != 0)), Named);
API16(5, Win16QueryProfileSize, In(HAB, PSZ, PSZ, PUSHORT), Returns(USHORT), Out(p4 = PUShort),
      Named);
API16(2, Win16QueryProfileInt, In(HAB, PSZ, PSZ, SHORT), Returns(SHORT), Named);
API16(6, Win16QueryProfileData, In(HAB, PSZ, PSZ, PVOID, PUSHORT(PUShort)), Returns(BOOL),
      Out(p4 = Pointer + HexDump(*p5).If(rc != 0), p5 = PUShort), Named);
API16(12, Win16AddProgram, In(HAB, PPIBSTRUCT + PIBSTRUCT(478), HPROGRAM), Returns(HPROGRAM),
      Named);
API16(15, Win16QueryDefinition, In(HAB, HPROGRAM, PPIBSTRUCT, USHORT), Returns(USHORT),
      Out(p3 = Pointer + PIBSTRUCT(p4).If(p4 != 0 && rc != 0)), Named);
API16(16, Win16QueryProgramTitles, In(HAB, HPROGRAM, PPROGRAMENTRY, USHORT, PUSHORT), Returns(BOOL),
      Out(p3 = PROGRAMENTRYArray(*p5).If(p4 != 0 && rc != 0).Else(Pointer), p5 = PUShort), Named);
API16(17, Win16CreateGroup, In(HAB, PSZ, UCHAR, ULONG, ULONG), Returns(HPROGRAM), Named);
API16(38, Prf16OpenProfile, In(HAB, PSZ), Returns(HINI), Named);
API32(102, Prf32OpenProfile, In(HAB, PSZ), Returns(HINI), NamedWithForm);
API16(39, Prf16CloseProfile, In(HINI), Returns(BOOL), Named);
API32(103, Prf32CloseProfile, In(HINI), Returns(BOOL), NamedWithForm);
API16(43, Prf16QueryProfile, In(HAB, PPRFPROFILE(PRFPROFILE)), Returns(BOOL),
      Out(p2 = PRFPROFILE.If(rc != 0).Else(Pointer)), Named);
API32(107, Prf32QueryProfile, In(HAB, PPRFPROFILE(PRFPROFILE)), Returns(BOOL),
      Out(p2 = PRFPROFILE.If(rc != 0).Else(Pointer)), NamedWithForm);
API16(42, Prf16Reset, In(HAB, PPRFPROFILE(PRFPROFILE)), Returns(BOOL), Named);
API32(108, Prf32Reset, In(HAB, PPRFPROFILE(PRFPROFILE)), Returns(BOOL), NamedWithForm);
API16(33, Prf16QueryProfileString, In(HINI, PSZ, PSZ, PSZ, PVOID, ULONG), Returns(ULONG),
      Out(p5 = Pointer + HexDump(rc).If(rc != 0)), Named);
API32(115, Prf32QueryProfileString, In(HINI, PSZ, PSZ, PSZ, PVOID, ULONG), Returns(ULONG),
      Out(p5 = Pointer + HexDump(rc).If(rc != 0)), NamedWithForm);
API16(32, Prf16QueryProfileInt, In(HINI, PSZ, PSZ, SHORT), Returns(SHORT), Named);
API32(114, Prf32QueryProfileInt, In(HINI, PSZ, PSZ, LONG), Returns(LONG), NamedWithForm);
API16(35, Prf16QueryProfileSize, In(HINI, PSZ, PSZ, PULONG), Returns(BOOL), Out(p4 = PULong),
      Named);
API32(101, Prf32QueryProfileSize, In(HINI, PSZ, PSZ, PULONG), Returns(BOOL), Out(p4 = PULong),
      NamedWithForm);
API16(36, Prf16QueryProfileData, In(HINI, PSZ, PSZ, PVOID, PULONG(PULong)), Returns(BOOL),
      Out(p4 = Pointer + HexDump(*p5).If(rc != 0), p5 = PULong), Named);
API32(117, Prf32QueryProfileData, In(HINI, PSZ, PSZ, PVOID, PULONG(PULong)), Returns(BOOL),
      Out(p4 = Pointer + HexDump(*p5).If(rc != 0), p5 = PULong), NamedWithForm);
API16(34, Prf16WriteProfileString, In(HINI, PSZ, PSZ, PSZ), Returns(BOOL), Named);
API32(116, Prf32WriteProfileString, In(HINI, PSZ, PSZ, PSZ), Returns(BOOL), NamedWithForm);
API16(37, Prf16WriteProfileData, In(HINI, PSZ, PSZ, PVOID + HexDump(p5), ULONG), Returns(BOOL),
      Named);
API32(118, Prf32WriteProfileData, In(HINI, PSZ, PSZ, PVOID + HexDump(p5), ULONG), Returns(BOOL),
      NamedWithForm);
API16(50, Prf16AddProgram, In(HINI, PPROGDETAILS(PROGDETAILS), HPROGRAM), Returns(HPROGRAM), Named);
API32(109, Prf32AddProgram, In(HINI, PPROGDETAILS(PROGDETAILS), HPROGRAM), Returns(HPROGRAM),
      NamedWithForm);
API16(52, Prf16ChangeProgram, In(HINI, HPROGRAM, PPROGDETAILS(PROGDETAILS)), Returns(BOOL), Named);
API32(110, Prf32ChangeProgram, In(HINI, HPROGRAM, PPROGDETAILS(PROGDETAILS)), Returns(BOOL),
      NamedWithForm);
API16(51, Prf16RemoveProgram, In(HINI, HPROGRAM), Returns(BOOL), Named);
API32(104, Prf32RemoveProgram, In(HINI, HPROGRAM), Returns(BOOL), NamedWithForm);
API16(53, Prf16QueryDefinition, In(HINI, HPROGRAM, PPROGDETAILS, ULONG), Returns(ULONG),
      Out(p3 = PROGDETAILS.If(p4 != 0 && rc != 0).Else(Pointer)), Named);
API32(111, Prf32QueryDefinition, In(HINI, HPROGRAM, PPROGDETAILS, ULONG), Returns(ULONG),
      Out(p3 = PROGDETAILS.If(p4 != 0 && rc != 0).Else(Pointer)), NamedWithForm);
API16(54, Prf16QueryProgramTitles, In(HINI, HPROGRAM, PPROGTITLE, ULONG, PULONG), Returns(ULONG),
      Out(p3 = PROGTITLEArray(*p5).If(p4 != 0 && rc != 0).Else(Pointer), p5 = PULong), Named);
API32(113, Prf32QueryProgramTitles, In(HINI, HPROGRAM, PPROGTITLE, ULONG, PULONG), Returns(ULONG),
      Out(p3 = PROGTITLEArray(*p5).If(p4 != 0 && rc != 0).Else(Pointer), p5 = PULong),
      NamedWithForm);
API16(58, Prf16QueryProgramHandle, In(HINI, PSZ, PHPROGARRAY, ULONG, PULONG), Returns(ULONG),
      Out(p3 = HPROGARRAY(*p5).If(rc != 0).Else(Pointer), p5 = PULong), Named);
API16(59, Prf16QueryProgramCategory, In(HINI, PSZ), Returns(PROGCATEGORY, Always), Named);
API16(55, Prf16CreateGroup, In(HINI, PSZ, UCHAR), Returns(HPROGRAM), Named);
API16(60, Prf16DestroyGroup, In(HINI, HPROGRAM), Returns(BOOL), Named);
API32(106, Prf32DestroyGroup, In(HINI, HPROGRAM), Returns(BOOL), NamedWithForm);

} // namespace rows
