// Case mapping, collating and country information.
#include "tracelibs/common/notation.h"

namespace rows {

API16(1, Dos16CaseMap, In(USHORT, PCOUNTRYCODE(COUNTRYCODE), PCHAR + HexDump(p1)),
      Out(p3 = Pointer + HexDump(p1).If(Rc(0))), Named);
API16(2, Dos16GetCollate, In(USHORT, PCOUNTRYCODE(COUNTRYCODE), PCHAR, PUSHORT),
      Out(p3 = Pointer + HexDump(*p4).If(Rc(0, ERROR_NLS_TABLE_TRUNCATED)), p4 = PUShort), Named);
API16(3, Dos16GetCtryInfo, In(USHORT, PCOUNTRYCODE(COUNTRYCODE), PCOUNTRYINFO, PUSHORT),
      Out(p3 = Pointer + COUNTRYINFO(*p4).If(Rc(0, ERROR_NLS_TABLE_TRUNCATED)), p4 = PUShort),
      Named);
API16(4, Dos16GetDBCSEv, In(USHORT, PCOUNTRYCODE(COUNTRYCODE), PCHAR),
      Out(p3 = Pointer + HexDump(p1).If(Rc(0, ERROR_NLS_TABLE_TRUNCATED))), Named);
API32(5, Dos32QueryCtryInfo, In(ULONG, PCOUNTRYCODE(COUNTRYCODE), PCOUNTRYINFO, PULONG),
      Out(p3 = Pointer + COUNTRYINFO(*p4).If(Rc(0, ERROR_NLS_TABLE_TRUNCATED)), p4 = PULong));
API32(6, Dos32QueryDBCSEnv, In(ULONG, PCOUNTRYCODE(COUNTRYCODE), PCHAR),
      Out(p3 = Pointer + HexDump(p1).If(Rc(0, ERROR_NLS_TABLE_TRUNCATED))));
API32(7, Dos32MapCase, In(ULONG, PCOUNTRYCODE(COUNTRYCODE), PCHAR + HexDump(p1)),
      Out(p3 = Pointer + HexDump(p1).If(Rc(0))));
API32(8, Dos32QueryCollate, In(ULONG, PCOUNTRYCODE(COUNTRYCODE), PCHAR, PULONG),
      Out(p3 = Pointer + HexDump(*p4).If(Rc(0, ERROR_NLS_TABLE_TRUNCATED)), p4 = PULong));

} // namespace rows
