// The help text of VARNOK.
#pragma once

void PrintUsage();
