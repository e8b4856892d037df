/*
 * Finds any double quote in a value and builds a two-line refusal naming the value, with each line
 * ending in a newline.
 */
#include "translation/quoted_values.h"

namespace koraie::translation {

bool HoldsDoubleQuote(const std::string& value) { return value.find('"') != std::string::npos; }

std::string DoubleQuoteRefusalText(const std::string& what) {
  return "The " + what + " cannot contain a double quote (\").\n" +
         "The translator could not be given it as it stands.\n";
}

}  // namespace koraie::translation
