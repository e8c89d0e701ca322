/*
 * Fixes as constants the numbers of a dialog, its parts and a bitmap.
 */
#pragma once

constexpr int AskDialog = 1;
constexpr int Caption = 10;
constexpr int Name = 11;
constexpr int Names = 12;
constexpr int Add = 13;
constexpr int Logo = 14;
constexpr int Swatch = 15;
constexpr int LogoBitmap = 2;
