#pragma once

constexpr int ListDialog = 1;
constexpr int Fruit = 10;
constexpr int Choice = 11;
constexpr int Slider = 12;
constexpr int Swatch = 13;
