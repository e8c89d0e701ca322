// Metafiles: pictures kept as data, loaded from files and saved to them.
#pragma once

#include "os2/gpi.h"

// Loads, saves, copies and plays pictures through an HMF handle. To get the bytes, ask for the
// length first and then copy them out in one or more pieces, with offset plus length staying
// within it.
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
