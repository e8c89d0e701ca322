// Laying a module out as an LX file.
#pragma once

#include "toolchain/link/module.h"

Bytes WriteLx(const Module& module);
