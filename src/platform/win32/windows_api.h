#pragma once
// <windows.h> for our own code: its macros that take the names of our
// functions (GetProfileString and the like name the settings store's
// members) are taken back.
#include <windows.h>

#undef GetProfileString
#undef GetProfileInt
#undef WriteProfileString
#undef GetEnvironmentVariable
#undef min
#undef max
