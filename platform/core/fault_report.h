// What the user is told of an exception that ends the process.
#pragma once

#include "os2/exceptions.h"

void PrintFaultReport(const EXCEPTIONREPORTRECORD& report, const CONTEXTRECORD& context);
