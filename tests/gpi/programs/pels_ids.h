// The ids that PELS.EXE shares with its resources.
#pragma once

constexpr int Stripes = 5;
