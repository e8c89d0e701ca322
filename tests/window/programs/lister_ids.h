/*
 * Numbers the dialog and popup menu of lister.cpp, and their parts.
 */
#pragma once

constexpr int ListDialog = 1;
constexpr int Fruit = 10;
constexpr int Choice = 11;
constexpr int Slider = 12;
constexpr int Swatch = 13;
constexpr int PopupMenu = 2;
constexpr int FirstItem = 21;
constexpr int SecondItem = 22;
