/*
 * Changes the state of the mouse pointer under the screen's lock and leaves the drawing to the
 * moment the lock is let go. Position, permission, excluded area and masks are kept apart, so a
 * hidden pointer can still be moved and reshaped.
 */
#include "platform/screen/pointer.h"

#include "platform/screen/screen.h"

namespace {

bool IsOnScreen(const Screen& screen, PointerPlace place) {
    return place.row < screen.grid.rows && place.column < screen.grid.columns;
}

// A program that has not drawn on the screen keeps the terminal as it is: the pointer shows once
// the screen does.
void ShowIfDrawn(ScreenAccess& screen) {
    if (screen->isDrawn)
        screen.Show();
}

} // namespace

// The edges of the excluded area belong to it, so a pointer exactly on one is hidden. Moving it
// out shows it again without another call.
bool MousePointer::IsShown() const {
    const bool isExcluded = excluded && row >= excluded->top && row <= excluded->bottom &&
                            column >= excluded->left && column <= excluded->right;
    return isAllowed && !isDisabled && !isExcluded;
}

PointerPlace PointerPosition() {
    ScreenAccess screen;
    return {screen->pointer.row, screen->pointer.column};
}

bool PlacePointer(PointerPlace place) {
    ScreenAccess screen;
    if (!IsOnScreen(*screen, place))
        return false;
    screen->pointer.row = place.row;
    screen->pointer.column = place.column;
    ShowIfDrawn(screen);
    return true;
}

void HidePointer() {
    ScreenAccess screen;
    screen->pointer.isAllowed = false;
    ShowIfDrawn(screen);
}

void AllowPointer() {
    ScreenAccess screen;
    screen->pointer.isAllowed = true;
    // Only this lifts the excluded area; hiding or disabling the pointer leaves it in place.
    screen->pointer.excluded.reset();
    ShowIfDrawn(screen);
}

bool KeepPointerOutOf(Area area) {
    ScreenAccess screen;
    // With the corners in order, the bottom right one being on the screen proves that the whole
    // area is. A refused area leaves the earlier one in force.
    if (area.top > area.bottom || area.left > area.right ||
        !IsOnScreen(*screen, {area.bottom, area.right}))
        return false;
    screen->pointer.excluded = area;
    ShowIfDrawn(screen);
    return true;
}

void DisablePointer(bool isDisabled) {
    ScreenAccess screen;
    screen->pointer.isDisabled = isDisabled;
    ShowIfDrawn(screen);
}

PointerShape CurrentPointerShape() {
    ScreenAccess screen;
    return {screen->pointer.andMask, screen->pointer.xorMask};
}

void ShapePointer(PointerShape shape) {
    ScreenAccess screen;
    screen->pointer.andMask = shape.andMask;
    screen->pointer.xorMask = shape.xorMask;
    ShowIfDrawn(screen);
}
