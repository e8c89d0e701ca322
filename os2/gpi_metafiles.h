// Metafiles: pictures kept as data, loaded from files and saved to them.
#pragma once

#include "os2/gpi.h"

// The places in the options of GpiPlayMetaFile, and what each may hold.
inline constexpr LONG PMF_SEGBASE = 0;
inline constexpr LONG PMF_LOADTYPE = 1;
inline constexpr LONG PMF_RESOLVE = 2;
inline constexpr LONG PMF_LCIDS = 3;
inline constexpr LONG PMF_RESET = 4;
inline constexpr LONG PMF_SUPPRESS = 5;
inline constexpr LONG PMF_COLORTABLES = 6;
inline constexpr LONG PMF_COLORREALIZABLE = 7;
inline constexpr LONG PMF_DEFAULTS = 8;
inline constexpr LONG PMF_DELETEOBJECTS = 9;

inline constexpr LONG LT_DEFAULT = 0;
inline constexpr LONG LT_NOMODIFY = 1;
inline constexpr LONG LT_ORIGINALVIEW = 4;
inline constexpr LONG RS_DEFAULT = 0;
inline constexpr LONG RS_NODISCARD = 1;
inline constexpr LONG RES_DEFAULT = 0;
inline constexpr LONG RES_NORESET = 1;
inline constexpr LONG RES_RESET = 2;
inline constexpr LONG SUP_DEFAULT = 0;
inline constexpr LONG SUP_NOSUPPRESS = 1;
inline constexpr LONG SUP_SUPPRESS = 2;
inline constexpr LONG CTAB_DEFAULT = 0;
inline constexpr LONG CTAB_NOMODIFY = 1;
inline constexpr LONG CTAB_REPLACE = 3;
inline constexpr LONG CTAB_REPLACEPALETTE = 4;
inline constexpr LONG CREA_DEFAULT = 0;
inline constexpr LONG CREA_REALIZE = 1;
inline constexpr LONG CREA_NOREALIZE = 2;
inline constexpr LONG DDEF_DEFAULT = 0;
inline constexpr LONG DDEF_IGNORE = 1;
inline constexpr LONG DDEF_LOADDISC = 3;

ENTRY(PMGPI, 401) HMF GpiLoadMetaFile(HAB anchor, PCSZ file);
ENTRY(PMGPI, 500) BOOL GpiSaveMetaFile(HMF metafile, PCSZ file);
ENTRY(PMGPI, 375) BOOL GpiDeleteMetaFile(HMF metafile);
ENTRY(PMGPI, 466) LONG GpiQueryMetaFileLength(HMF metafile);
ENTRY(PMGPI, 465) BOOL GpiQueryMetaFileBits(HMF metafile, LONG offset, LONG length, BYTE* data);
ENTRY(PMGPI, 536)
BOOL GpiSetMetaFileBits(HMF metafile, LONG offset, LONG length, const BYTE* data);
ENTRY(PMGPI, 411)
LONG GpiPlayMetaFile(HPS space, HMF metafile, LONG count, const LONG* options, LONG* segments,
                     LONG descriptionSize, PSZ description);
