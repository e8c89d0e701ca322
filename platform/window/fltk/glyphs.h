// Characters that are scaled, turned and slanted, which FLTK cannot draw.
#pragma once

#include "platform/window/desktop.h"

// Empty when the font cannot be found.
Glyph RenderGlyph(unsigned code, const Transform& transform, bool hollow);
