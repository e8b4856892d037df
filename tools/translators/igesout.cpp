// Stand-in IGES writer: a legible VKT Part to a fixed-column IGES file, one
// line entity (type 110) per part line. The trailing switch "dd" writes the
// exchange variant.
//   igesout i="IN" o="OUT" name="NAME" av=yes|no l="LOG" [dd] [d=DIRECTIVES]
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "portable.h"
#include "support/standin.h"
#include "support/vkt_part.h"

namespace {

// Width of the data part of every record; the section letter and a 7-digit sequence number follow,
// giving 80 columns.
constexpr std::size_t kDataColumns = 72;

// IGES Hollerith string: character count, H, then the text, so "PART" becomes "4HPART".
std::string Hollerith(const std::string& text) { return std::to_string(text.size()) + "H" + text; }

// Aligns text in exactly width columns and cuts anything longer; Field("110", 8, true) is five
// blanks then 110.
std::string Field(const std::string& text, std::size_t width, bool right) {
  std::string field = text.substr(0, width);
  std::string pad(width - field.size(), ' ');
  return right ? pad + field : field + pad;
}

// Builds the five sections; each record is 72 data columns, the section
// letter and a 7-digit sequence number.
class IgesWriter {
 public:
  // Sequence numbers run separately per section from 1, so the first G record is number 1 even
  // after three S records; section must be one of S, G, D, P, T.
  void Record(char section, const std::string& data) {
    int& count = counts_[Index(section)];
    ++count;
    text_ += Field(data, kDataColumns, false) + section + Field(std::to_string(count), 7, true) + "\n";
  }

  // Parameters of the global or parameter section, wrapped at delimiters
  // where they fit and split where a single one is longer than a record.
  void Parameters(char section, const std::vector<std::string>& items, std::size_t width,
                  const std::string& suffix) {
    std::string line;
    for (const std::string& item : items) {
      // A new record starts only when the next item would overflow a non-empty line, so delimiters
      // end records; each finished line is padded to width before the suffix.
      if (line.size() + item.size() > width && !line.empty()) {
        Record(section, Field(line, width, false) + suffix);
        line.clear();
      }
      std::string rest = item;
      // An item longer than width is cut into width-sized records and its rest starts the next
      // line.
      while (rest.size() > width) {
        Record(section, rest.substr(0, width) + suffix);
        rest = rest.substr(width);
      }
      line += rest;
    }
    if (!line.empty()) Record(section, Field(line, width, false) + suffix);
  }

  int Count(char section) const { return counts_[Index(section)]; }
  const std::string& Text() const { return text_; }

 private:
  // The position in "SGDPT" picks the counter for the section.
  static int Index(char section) {
    const std::string letters = "SGDPT";
    return static_cast<int>(letters.find(section));
  }
  int counts_[5] = {};
  std::string text_;
};

// Local time as YYYYMMDD.HHMMSS, 15 characters, written twice into the global section.
std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  const std::tm local = portable::LocalTime(now);
  char text[20];
  std::strftime(text, sizeof text, "%Y%m%d.%H%M%S", &local);
  return text;
}

// Only '/' separates folders here; a path without one is returned whole.
std::string BaseName(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Record appends in call order, so sections come out as S, G, D, P, T; the D records need each
// entity's parameter line count and the T record the final counts of the others, hence the
// parameter texts are built first and the terminate record last.
std::string WriteIges(const standin::VktPart& part, const std::string& name,
                      const std::string& outputPath, bool exchange, bool allViews) {
  IgesWriter iges;
  iges.Record('S', exchange ? "KORA VKT part, exchange variant (dd)" : "KORA VKT part");
  iges.Record('S', std::string("All views: ") + (allViews ? "yes" : "no"));
  iges.Record('S', name);

  std::string stamp = Timestamp();
  // The first two items declare ',' as parameter and ';' as record delimiter; the last item ends
  // the section with ';'.
  std::vector<std::string> global = {
      "1H,,", "1H;,", Hollerith(name) + ",", Hollerith(BaseName(outputPath)) + ",",
      Hollerith("KORA VKT") + ",", Hollerith("stand-in 1.0") + ",", "32,", "38,", "6,", "308,",
      "15,", Hollerith(name) + ",", "1.0,", "2,", "2HMM,", "1,", "1.0,", Hollerith(stamp) + ",",
      "0.001,", "100000.0,", Hollerith("KORA") + ",", Hollerith("KORA Technologies") + ",",
      "11,", "0,", Hollerith(stamp) + ";"};
  iges.Parameters('G', global, kDataColumns, "");

  // Directory entries first need the parameter lines each entity takes.
  std::vector<std::vector<std::string>> parameters;
  for (const standin::Segment& s : part.segments) {
    parameters.push_back({"110,", standin::FormatReal(s.x1) + ",", standin::FormatReal(s.y1) + ",",
                          "0.0,", standin::FormatReal(s.x2) + ",", standin::FormatReal(s.y2) + ",",
                          "0.0;"});
  }
  // The 1-based P record where each entity's parameters begin: an entity taking 2 records from 1
  // moves the next to 3.
  int pointer = 1;
  std::vector<int> directoryLine;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    std::size_t length = 0;
    for (const std::string& item : parameters[i]) length += item.size();
    // Records at 64 columns each, rounded up: items of 100 characters give (100 + 63) / 64 = 2.
    int lines = static_cast<int>((length + 63) / 64);
    // Each entity takes two D records, so entity i's first one has sequence number 2i+1; its P
    // records point back to it.
    int entry = static_cast<int>(2 * i + 1);
    directoryLine.push_back(entry);
    auto f = [](const std::string& text) { return Field(text, 8, true); };
    iges.Record('D', f("110") + f(std::to_string(pointer)) + f("0") + f("0") + f("0") + f("0") +
                         f("0") + f("0") + f("00000000"));
    // The fourth field of this record carries the parameter line count, the field igesin reads
    // from columns 25-32.
    iges.Record('D', f("110") + f("0") + f("0") + f(std::to_string(lines)) + f("0") + f("") +
                         f("") + f("LINE") + f("0"));
    pointer += lines;
  }
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    // Width 64 plus a blank and the 7-column back pointer fills the 72 data columns.
    iges.Parameters('P', parameters[i], 64, " " + Field(std::to_string(directoryLine[i]), 7, true));
  }
  // Each section letter followed by its record count in 7 columns, e.g. "S      3" for the three
  // start records.
  char terminate[40];
  std::snprintf(terminate, sizeof terminate, "S%7dG%7dD%7dP%7d", iges.Count('S'), iges.Count('G'),
                iges.Count('D'), iges.Count('P'));
  iges.Record('T', terminate);
  return iges.Text();
}

// Validates the arguments, reads the legible part and writes its IGES text to o=; dd, a word
// without '=', selects the exchange variant of the start section.
int Convert(const standin::Arguments& args, standin::Log& log) {
  if (args.Get("i").empty() || args.Get("o").empty() || !args.Has("name")) {
    log.Line("igesout: input (i=), output (o=) and name= are required");
    return standin::kUsageError;
  }
  std::string views = args.Get("av");
  if (views != "yes" && views != "no") {
    log.Line("igesout: av= must be yes or no");
    return standin::kUsageError;
  }
  if (!standin::DirectivesReadable(args, "igesout", log)) return standin::kInputError;
  standin::VktPart part;
  std::string error;
  if (!standin::ReadLegiblePartFile(args.Get("i"), part, error)) {
    log.Line("igesout: cannot read input part: " + error);
    return standin::kInputError;
  }
  bool exchange = args.HasSwitch("dd");
  std::string name = standin::CleanPartName(args.Get("name"));
  if (!standin::WriteWholeFile(args.Get("o"),
                               WriteIges(part, name, args.Get("o"), exchange, views == "yes"))) {
    // A failed write removes whatever o= holds, so no partial IGES file is left.
    std::remove(args.Get("o").c_str());
    log.Line("igesout: cannot write " + args.Get("o"));
    return standin::kOutputError;
  }
  log.Line(std::string("igesout: ") + (exchange ? "exchange file" : "IGES file") + " with " +
           std::to_string(part.segments.size()) + " line entities written");
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return standin::RunStandIn("igesout", argc, argv, "l", Convert); }
