#pragma once

constexpr int Greeting = 1;
