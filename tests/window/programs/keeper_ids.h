/*
 * Numbers the two strings and the message that keeper.cpp loads.
 */
#pragma once

constexpr int Greeting = 1;
constexpr int Farewell = 17;
constexpr int Warning = 3;
