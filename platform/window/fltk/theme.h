// The colors and the drawing that all views share.
#pragma once

#include <FL/Enumerations.H>

#include "platform/window/desktop.h"

inline constexpr Fl_Color DialogColor = 0xF4F5F700;
inline constexpr Fl_Color FieldColor = 0xFFFFFF00;
inline constexpr Fl_Color TextColor = 0x1D232B00;
inline constexpr Fl_Color DisabledColor = 0xA4AAB300;
inline constexpr Fl_Color BorderColor = 0xC2C7CF00;
inline constexpr Fl_Color OutlineColor = 0x7B838F00;
inline constexpr Fl_Color AccentColor = 0x2563C900;
inline constexpr Fl_Color HighlightColor = 0xD9E6FA00;
inline constexpr Fl_Color WarningColor = 0xE0920000;
inline constexpr Fl_Color ErrorColor = 0xD1343800;

void InstallTheme();

// A filled box with a thin border and softened corners.
void DrawPlate(Box box, Fl_Color fill, Fl_Color border);

// One character, centered. The font has the round shapes that X cannot draw smoothly.
void DrawMark(const char* mark, int size, Box box, Fl_Color color);

// Text in which "&" marks the mnemonic.
void DrawLabel(const char* label, Box box, Fl_Align align, Fl_Color color);
