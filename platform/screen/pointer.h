// The mouse pointer on the screen, for MOUCALLS to move, show and hide.
#pragma once

#include "platform/screen/cells.h"

struct PointerPlace {
    USHORT row;
    USHORT column;
};

PointerPlace PointerPosition();

// False for a place off the screen, which leaves the pointer where it was.
bool PlacePointer(PointerPlace place);

// MouOpen hides the pointer until MouDrawPtr lets it show, anywhere on the screen.
void HidePointer();
void AllowPointer();

// False for an area that does not lie on the screen or whose corners are the wrong way round.
bool KeepPointerOutOf(Area area);

// A program that draws its own pointer turns the system's off.
void DisablePointer(bool isDisabled);

// The masks of a text-mode pointer.
struct PointerShape {
    USHORT andMask;
    USHORT xorMask;
};

PointerShape CurrentPointerShape();
void ShapePointer(PointerShape shape);
