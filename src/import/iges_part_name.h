#pragma once
// The VKT Part name an IGES file proposes: the third line of its Start
// section, when that line is Start-section line 3.
#include <string>

namespace koraie::import {

// The proposed name in the IGES file at `path`: columns 1 to 72 of its third
// line without trailing blanks, when columns 73 on read "S" and the number
// 3. Empty when the file cannot be read, is shorter, or proposes nothing.
std::string IgesPartNameOf(const std::string& path);

}  // namespace koraie::import
