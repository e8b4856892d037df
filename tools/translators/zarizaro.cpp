// Stand-in VDA-FS translator, driven by a directives file whose "*FROM," and
// "*TO," lines give the direction ("KORA VKT" to "VDA" writes VDA-FS from a
// legible part, "VDA" to "KORA VKT" reads VDA-FS into a legible part without
// name and sheet). Directives that name no direction leave it to the input.
//   zarizaro i="IN" o="OUT" d=DIRECTIVES l="LOG"
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/standin.h"
#include "support/vkt_part.h"

namespace {

// Statement text fills columns 1 to 72; columns 73 to 80 hold the line's sequence identifier,
// which the reader cuts off.
constexpr std::size_t kDataColumns = 72;
// Number of KEY : value lines after the HEADER statement; the writer emits exactly this many, and
// the reader skips as many as the HEADER gives.
constexpr int kHeaderLines = 20;

enum class Direction { kUnknown, kToVda, kFromVda };

// Uses the text after the last "*FROM," line and the last "*TO," line. The match is exact, so
// trailing blanks, other letter case or a missing line all give kUnknown.
Direction DirectionOf(const std::string& directives) {
  std::string from, to;
  for (const std::string& line : standin::SplitLines(directives)) {
    if (line.compare(0, 6, "*FROM,") == 0) from = line.substr(6);
    if (line.compare(0, 4, "*TO,") == 0) to = line.substr(4);
  }
  if (from == "KORA VKT" && to == "VDA") return Direction::kToVda;
  if (from == "VDA" && to == "KORA VKT") return Direction::kFromVda;
  return Direction::kUnknown;
}

// The first line of a VDA-FS file: "HEADER", then after its first '=' and
// without blanks "HEADER/".
bool IsVdaHeaderLine(const std::string& line) {
  std::size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  std::string rest;
  // Blanks are dropped from the '=' onward, so "HEADER  = HEADER / 20" becomes "=HEADER/20"; what
  // comes before the '=' is not checked.
  for (char c : line.substr(eq)) {
    if (c != ' ') rest += c;
  }
  return rest.compare(0, 8, "=HEADER/") == 0;
}

class VdaWriter {
 public:
  // Each call makes one 80-column line: the data cut or padded to 72 columns, then VDA and a
  // five-digit count starting at 1, so the third line ends in VDA00003.
  void Line(const std::string& data) {
    ++count_;
    char ident[16];
    std::snprintf(ident, sizeof ident, "VDA%05d", count_);
    std::string field = data.substr(0, kDataColumns);
    field.resize(kDataColumns, ' ');
    text_ += field + ident + "\n";
  }
  const std::string& Text() const { return text_; }

 private:
  int count_ = 0;
  std::string text_;
};

std::string PartToVda(const standin::VktPart& part) {
  VdaWriter vda;
  // The HEADER parameter is the number of lines that follow it, which ReadStatements skips.
  vda.Line("HEADER  = HEADER / " + std::to_string(kHeaderLines));
  const char* keys[kHeaderLines] = {
      "SENDERFIRMA", "ANSPRECHPARTNER", "- TELEFON", "- ADRESSE", "ERZEUGENDES SYSTEM",
      "ERZEUGUNGSDATUM", "SENDER-DATEINAME", "PROJEKT", "OBJEKTKENNUNG", "VARIANTE",
      "VERTRAULICHKEIT", "GUELTIGKEITSDATUM", "EMPFAENGERFIRMA", "EMPFAENGERNAME",
      "- TELEFON", "- ADRESSE", "EMPFAENGER-DATEINAME", "TEILENAME", "BLATT", "ANMERKUNG"};
  for (const char* key : keys) {
    std::string value;
    if (std::string(key) == "SENDERFIRMA") value = "KORA";
    if (std::string(key) == "ERZEUGENDES SYSTEM") value = "KORA VKT";
    if (std::string(key) == "TEILENAME") value = part.name;
    if (std::string(key) == "BLATT") value = std::to_string(part.sheet);
    std::string line = key;
    // Keys are padded to 20 columns. With ": " added, that leaves 50 columns of value before the
    // 72-column cut, so a longer part name is shortened.
    line.resize(20, ' ');
    vda.Line(line + ": " + value);
  }
  vda.Line("SET0001 = BEGINSET");
  int number = 0;
  for (const standin::Segment& s : part.segments) {
    char name[16];
    std::snprintf(name, sizeof name, "L%07d", ++number);
    // Each segment becomes a one-segment curve with knots 0.0 and 1.0 and order 2. Each axis gets
    // a start value and the change to the end, x then y then z, with z zero. At u = 1 the end is
    // start plus change, which CurveToLines turns back into (x1, y1)-(x2, y2).
    vda.Line(std::string(name) + "= CURVE / 1, 0.0, 1.0, 2,");
    // Continuation lines begin with blanks, which is how ReadStatements joins them to the CURVE
    // statement.
    vda.Line("         " + standin::FormatReal(s.x1) + ", " + standin::FormatReal(s.x2 - s.x1) + ",");
    vda.Line("         " + standin::FormatReal(s.y1) + ", " + standin::FormatReal(s.y2 - s.y1) + ",");
    vda.Line("         0.0, 0.0");
  }
  vda.Line("SET0001 = ENDSET");
  vda.Line("END     = VDAEND");
  return vda.Text();
}

// One statement: "NAME = KEYWORD / parameters", continued on lines that
// begin with a blank.
struct Statement {
  std::string name, keyword, parameters;
};

bool ReadStatements(const std::string& text, std::vector<Statement>& statements, std::string& error) {
  std::vector<std::string> lines = standin::SplitLines(text);
  if (lines.empty() || !IsVdaHeaderLine(lines[0])) {
    error = "the first line is not a VDA-FS header";
    return false;
  }
  long headerLinesLeft = 0;
  // Copied by value so that the 72-column cut leaves lines untouched.
  for (std::string line : lines) {
    line = line.substr(0, kDataColumns);
    // Counted down even for blank lines, so the count covers exactly the lines that follow the
    // HEADER statement.
    if (headerLinesLeft > 0) {
      --headerLinesLeft;  // "KEY : value" lines, whatever the values hold
      continue;
    }
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    // A line starting with a blank continues the previous statement and is appended with its
    // leading blanks after one more blank. Before any statement exists, such a line is read as a
    // new statement.
    if (line[0] == ' ' && !statements.empty()) {
      statements.back().parameters += " " + line;
      continue;
    }
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) {
      error = "statement without '=': " + line;
      return false;
    }
    Statement statement;
    statement.name = line.substr(0, eq);
    std::string rest = line.substr(eq + 1);
    // The keyword is what lies between '=' and the first '/'; without a '/', the whole rest is the
    // keyword and the parameters stay empty. Name and keyword are trimmed of blanks below, but the
    // parameters are not.
    std::size_t slash = rest.find('/');
    statement.keyword = rest.substr(0, slash);
    if (slash != std::string::npos) statement.parameters = rest.substr(slash + 1);
    for (std::string* field : {&statement.name, &statement.keyword}) {
      std::size_t first = field->find_first_not_of(' ');
      std::size_t last = field->find_last_not_of(' ');
      *field = first == std::string::npos ? "" : field->substr(first, last - first + 1);
    }
    // strtol takes the leading integer of the parameters, so " 20" gives 20; parameters without a
    // number give 0, and no lines are skipped.
    if (statement.keyword == "HEADER") headerLinesLeft = std::strtol(statement.parameters.c_str(), nullptr, 10);
    statements.push_back(statement);
  }
  // Any non-blank text after VDAEND would become further statements, so VDAEND must be the last
  // one.
  if (statements.empty() || statements.back().keyword != "VDAEND") {
    error = "no VDAEND statement at the end";
    return false;
  }
  return true;
}

// A CURVE gives one part line per polynomial segment, from its start to its end.
bool CurveToLines(const Statement& curve, standin::VktPart& part, std::string& error) {
  std::vector<double> values;
  std::stringstream items(curve.parameters);
  std::string item;
  // The parameters, including the continuation text joined by ReadStatements, are split at each
  // comma, and every item must parse as a number.
  while (std::getline(items, item, ',')) {
    double value = 0;
    if (!standin::ParseReal(item, value)) {
      error = "bad number in curve " + curve.name;
      return false;
    }
    values.push_back(value);
  }
  std::size_t at = 0;
  auto next = [&](double& value) {
    if (at >= values.size()) return false;
    value = values[at++];
    return true;
  };
  // Layout: segment count n, then n+1 knots, then for each segment its order followed by that many
  // coefficients for x, then for y, then for z. Values left over after the last segment are
  // ignored.
  double count = 0;
  // A count outside 1 to 1000 is refused; a fractional count is truncated by the cast below.
  if (!next(count) || count < 1 || count > 1000) {
    error = "bad segment count in curve " + curve.name;
    return false;
  }
  auto segments = static_cast<std::size_t>(count);
  std::vector<double> knots(segments + 1);
  for (double& knot : knots) {
    if (!next(knot)) {
      error = "too few parameters in curve " + curve.name;
      return false;
    }
  }
  for (std::size_t k = 0; k < segments; ++k) {
    double order = 0;
    // The order must be 1 to 30 and is truncated, so 2.5 means two coefficients per axis.
    if (!next(order) || order < 1 || order > 30) {
      error = "bad order in curve " + curve.name;
      return false;
    }
    // Each segment's polynomial runs over its local parameter from 0 to the knot difference u.
    // Start is the constant term, and end is the sum of each coefficient times u to its power. For
    // 1, 0, 1, 2, 3, 4, 5, 6, 0, 0: u = 1, start is (3, 5) and end is (3+4, 5+6) = (7, 11).
    double u = knots[k + 1] - knots[k];
    double start[3] = {}, end[3] = {};
    for (int axis = 0; axis < 3; ++axis) {
      double power = 1;
      for (int c = 0; c < static_cast<int>(order); ++c) {
        double coefficient = 0;
        if (!next(coefficient)) {
          error = "too few coefficients in curve " + curve.name;
          return false;
        }
        if (c == 0) start[axis] = coefficient;
        end[axis] += coefficient * power;
        power *= u;
      }
    }
    // z is evaluated but dropped, since a part segment has only x and y.
    part.segments.push_back({start[0], start[1], end[0], end[1]});
  }
  return true;
}

int Convert(const standin::Arguments& args, standin::Log& log) {
  if (args.Get("i").empty() || args.Get("o").empty() || args.Get("d").empty()) {
    log.Line("zarizaro: input (i=), output (o=) and directives (d=) are required");
    return standin::kUsageError;
  }
  std::string directives;
  if (!standin::ReadWholeFile(args.Get("d"), directives)) {
    log.Line("zarizaro: cannot read directives file " + args.Get("d"));
    return standin::kInputError;
  }
  std::string input;
  if (!standin::ReadWholeFile(args.Get("i"), input)) {
    log.Line("zarizaro: cannot read " + args.Get("i"));
    return standin::kInputError;
  }
  // The directives decide first. Only when they name no direction does the input's first line
  // decide, and any input that does not start with a VDA-FS header is taken as a part.
  Direction direction = DirectionOf(directives);
  if (direction == Direction::kUnknown) {
    std::string first = input.substr(0, input.find('\n'));
    direction = IsVdaHeaderLine(first) ? Direction::kFromVda : Direction::kToVda;
  }
  std::string output;
  std::string error;
  standin::VktPart part;
  if (direction == Direction::kToVda) {
    // The part is read again from its path, not from input, so the refusal of binary parts in
    // ReadLegiblePartFile applies.
    if (!standin::ReadLegiblePartFile(args.Get("i"), part, error)) {
      log.Line("zarizaro: cannot read input part: " + error);
      return standin::kInputError;
    }
    output = PartToVda(part);
  } else {
    std::vector<Statement> statements;
    // A part read from VDA-FS gets an empty name, sheet 0 and the current date and time. Only
    // CURVE statements add segments; other statements are passed over.
    part = standin::NewPart("", 0);
    bool read = ReadStatements(input, statements, error);
    // Stops at the first curve that fails and keeps its error text.
    for (std::size_t i = 0; read && i < statements.size(); ++i) {
      if (statements[i].keyword == "CURVE") read = CurveToLines(statements[i], part, error);
    }
    if (!read) {
      log.Line("zarizaro: not a readable VDA-FS file: " + error);
      return standin::kInputError;
    }
    output = standin::LegiblePartText(part);
  }
  if (!standin::WriteWholeFile(args.Get("o"), output)) {
    // A partly written output file is removed before the failure is reported.
    std::remove(args.Get("o").c_str());
    log.Line("zarizaro: cannot write " + args.Get("o"));
    return standin::kOutputError;
  }
  log.Line(std::string("zarizaro: ") + (direction == Direction::kToVda ? "VKT to VDA-FS, " : "VDA-FS to VKT, ") +
           std::to_string(part.segments.size()) + " lines");
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return standin::RunStandIn("zarizaro", argc, argv, "l", Convert); }
