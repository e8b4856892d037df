#pragma once
// Values that a translator command carries in double quotes (part names,
// file names, folders, directives files) cannot themselves hold one.
#include <string>

namespace koraie::translation {

bool HoldsDoubleQuote(const std::string& value);

// The refusal of such a value; `what` names it ("VKT Part Name", ...).
std::string DoubleQuoteRefusalText(const std::string& what);

}  // namespace koraie::translation
