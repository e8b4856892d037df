/*
 * Turns the header that IdentifyPartFile recognises into the fields of a VKT Part: ReadPartHeader
 * cuts the name, sheet, date, time and form out of the recognised result as fixed-width fields,
 * and GetPartInfo trims those fields into the texts of PartInfo.
 */
#include "partfile/part_info.h"

#include <cstdlib>

#include "naming/fields.h"
#include "partfile/codes_and_dates.h"
#include "partfile/fixed_fields.h"
#include "partfile/header_recognition.h"

namespace koraie::partfile {

int ReadPartHeader(std::string_view pathField, PartHeaderFields& fields) {
  RecognitionResult found = IdentifyPartFile(pathField.substr(0, kRecognisedPathWidth));
  if (found.status != kRecognised) return found.status;
  // Every other kind, including the all-blank code of an unknown file, is refused with -1.
  if (found.kind != KindCode("VKT PART")) return kUnreadable;

  fields.name = naming::PadWithBlanks(found.name, kNameWidth);
  fields.sheet = IntegerToText(found.sheet, 4, Placement::kLeft);
  // The description holds the date in columns 0 to 7, the time in columns 8 to 12, and the form
  // letter in its last column, 31.
  fields.date = DateWithCentury(found.description.substr(0, 8));
  fields.time = found.description.substr(8, 5);
  fields.form = found.description.substr(31, 1);
  return kRecognised;
}

int SheetNumberOf(const std::string& text) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // "12" gives 12, while "12a" and "12 " stop before the text's end and give 0.
  if (text.empty() || end == text.c_str() || *end != '\0') return 0;
  return static_cast<int>(value);
}

int GetPartInfo(const std::string& path, PartInfo& info) {
  PartHeaderFields fields;
  // The path is padded to 512 columns here, and ReadPartHeader hands only the first 256 to the
  // recogniser.
  int status = ReadPartHeader(naming::PadWithBlanks(path, kPartInfoPathWidth), fields);
  if (status != kRecognised) return status;
  info.partName = ToCString(fields.name, fields.name.size(), false);
  info.sheet = ToCString(fields.sheet, fields.sheet.size(), false);
  info.date = ToCString(fields.date, fields.date.size(), false);
  info.time = ToCString(fields.time, fields.time.size(), false);
  // Every form letter other than "A" is reported as "Binary".
  info.format = fields.form == "A" ? "ASCII " : "Binary";
  return status;
}

}  // namespace koraie::partfile
