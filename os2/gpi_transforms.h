// Transforms: from world coordinates through model space and the page to the device.
#pragma once

#include "os2/gpi.h"

// Declares the PMGPI calls that set and query the transforms of a presentation space, convert
// points between its coordinate spaces and compute matrices. A computed matrix takes effect only
// when a caller hands it to one of the set calls. In both groups `options` says whether a new
// transform replaces the old one or is combined with it, and in which order.
inline constexpr LONG TRANSFORM_REPLACE = 0;
inline constexpr LONG TRANSFORM_ADD = 1;
inline constexpr LONG TRANSFORM_PREEMPT = 2;

inline constexpr LONG CVTC_WORLD = 1;
inline constexpr LONG CVTC_MODEL = 2;
inline constexpr LONG CVTC_DEFAULTPAGE = 3;
inline constexpr LONG CVTC_PAGE = 4;
inline constexpr LONG CVTC_DEVICE = 5;

// A full three by three matrix, for the `count` of the set and query calls.
inline constexpr LONG MatrixElements = 9;

ENTRY(PMGPI, 538)
BOOL GpiSetModelTransformMatrix(HPS space, LONG count, const MATRIXLF* matrix, LONG options);
ENTRY(PMGPI, 468) BOOL GpiQueryModelTransformMatrix(HPS space, LONG count, MATRIXLF* matrix);
ENTRY(PMGPI, 520)
BOOL GpiSetDefaultViewMatrix(HPS space, LONG count, const MATRIXLF* matrix, LONG options);
ENTRY(PMGPI, 443) BOOL GpiQueryDefaultViewMatrix(HPS space, LONG count, MATRIXLF* matrix);
ENTRY(PMGPI, 553)
BOOL GpiSetViewingTransformMatrix(HPS space, LONG count, const MATRIXLF* matrix, LONG options);
ENTRY(PMGPI, 491) BOOL GpiQueryViewingTransformMatrix(HPS space, LONG count, MATRIXLF* matrix);
ENTRY(PMGPI, 540) BOOL GpiSetPageViewport(HPS space, const RECTL* viewport);
ENTRY(PMGPI, 472) BOOL GpiQueryPageViewport(HPS space, RECTL* viewport);
// The points are converted in place, so keep a copy if the old coordinates are still needed.
ENTRY(PMGPI, 364) BOOL GpiConvert(HPS space, LONG from, LONG to, LONG count, POINTL* points);

// These only compute: they change no space.
ENTRY(PMGPI, 564)
BOOL GpiTranslate(HPS space, MATRIXLF* matrix, LONG options, const POINTL* offset);
// FIXED has 16 fraction bits: 0x18000 is a factor of 1.5.
ENTRY(PMGPI, 565)
BOOL GpiScale(HPS space, MATRIXLF* matrix, LONG options, const FIXED* factors,
              const POINTL* center);
ENTRY(PMGPI, 566)
BOOL GpiRotate(HPS space, MATRIXLF* matrix, LONG options, FIXED angle, const POINTL* center);
