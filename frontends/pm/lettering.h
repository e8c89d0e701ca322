// The product's name, written along the diagonal as the background of the main window.
#pragma once

#include "os2/gpi.h"

// Where any step fails, or drawing is slow, there simply is no lettering.
void SetUpLettering();
void DropLettering();

// Draws into a bitmap, once for each size, so that painting is only a copy.
void DrawLettering(SIZEL size);

// False when there is none, and the caller must fill the background.
[[nodiscard]] bool PaintLettering(HPS target);
