// Stand-in STL to TOVE PLX translator. Its messages go to standard output,
// which the command redirects to the log.
//   zozodav -v [-ascii] -StlToPlx STL PLX
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "support/standin.h"

namespace {

struct Triangle {
  float v[9];
};

bool ReadAsciiStl(const std::string& text, std::vector<Triangle>& triangles, std::string& error) {
  std::istringstream words(text);
  std::string word;
  // The text must start with the word solid. After that, only vertex words and endsolid matter;
  // other words, such as facet, normal and the normal's numbers, are passed over.
  if (!(words >> word) || word != "solid") {
    error = "an ASCII STL file begins with \"solid\"";
    return false;
  }
  std::vector<float> vertices;
  bool ended = false;
  while (words >> word) {
    // Words after endsolid are not read.
    if (word == "endsolid") {
      ended = true;
      break;
    }
    if (word != "vertex") continue;
    for (int axis = 0; axis < 3; ++axis) {
      std::string number;
      double value = 0;
      if (!(words >> number) || !standin::ParseReal(number, value)) {
        error = "bad vertex coordinate";
        return false;
      }
      vertices.push_back(static_cast<float>(value));
    }
  }
  // Vertices are grouped nine floats, or three points, at a time in order of appearance, so only
  // the total count is checked against whole triangles.
  if (!ended || vertices.size() % 9 != 0) {
    error = ended ? "a facet without three vertices" : "no endsolid";
    return false;
  }
  for (std::size_t i = 0; i < vertices.size(); i += 9) {
    Triangle t;
    std::memcpy(t.v, &vertices[i], sizeof t.v);
    triangles.push_back(t);
  }
  return true;
}

// Little-endian 32-bit float at offset; the bits are copied into the float, not converted.
float FloatAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t bits = 0;
  for (int b = 3; b >= 0; --b) bits = (bits << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(b)]);
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

bool ReadBinaryStl(const std::string& bytes, std::vector<Triangle>& triangles, std::string& error) {
  // 84 bytes are an 80-byte header plus a 32-bit little-endian triangle count at byte 80.
  if (bytes.size() < 84) {
    error = "shorter than a binary STL header";
    return false;
  }
  std::uint32_t count = 0;
  for (int b = 3; b >= 0; --b) count = (count << 8) | static_cast<unsigned char>(bytes[80 + static_cast<std::size_t>(b)]);
  // Each triangle takes 50 bytes. Dividing the space that is left, rather than multiplying the
  // count, keeps the test from overflowing: 184 bytes have room for (184-84)/50 = 2 triangles.
  // Bytes past the counted triangles are ignored.
  if ((bytes.size() - 84) / 50 < count) {
    error = "the file holds fewer triangles than its header says";
    return false;
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    Triangle t;
    // A record is 12 bytes of normal, 36 bytes for three vertices and 2 trailing bytes; only the
    // vertices are kept.
    std::size_t at = 84 + static_cast<std::size_t>(i) * 50 + 12;  // after the normal
    for (int k = 0; k < 9; ++k) t.v[k] = FloatAt(bytes, at + 4 * static_cast<std::size_t>(k));
    triangles.push_back(t);
  }
  return true;
}

int Convert(const standin::Arguments& args, standin::Log& log) {
  bool ascii = false;
  bool verbose = false;
  std::vector<std::string> files;
  bool seenMode = false;
  // Switches come before -StlToPlx; every word after it is a file name, even one starting with a
  // dash.
  for (const std::string& word : args.Words()) {
    if (seenMode) {
      files.push_back(word);
    } else if (word == "-StlToPlx") {
      seenMode = true;
    } else if (word == "-ascii") {
      ascii = true;
    } else if (word == "-v") {
      verbose = true;
    } else {
      log.Line("zozodav: unknown switch " + word);
      return standin::kUsageError;
    }
  }
  // There must be exactly two files: the STL input and the PLX output.
  if (!seenMode || files.size() != 2) {
    log.Line("zozodav: usage: zozodav -v [-ascii] -StlToPlx STL PLX");
    return standin::kUsageError;
  }
  std::string bytes;
  if (!standin::ReadWholeFile(files[0], bytes)) {
    log.Line("zozodav: cannot read " + files[0]);
    return standin::kInputError;
  }
  std::vector<Triangle> triangles;
  std::string error;
  bool read = ascii ? ReadAsciiStl(bytes, triangles, error) : ReadBinaryStl(bytes, triangles, error);
  if (!read) {
    log.Line(std::string("zozodav: not a readable ") + (ascii ? "ASCII" : "binary") + " STL file: " + error);
    return standin::kInputError;
  }
  double low[3], high[3];
  for (int axis = 0; axis < 3; ++axis) {
    // With no triangles, the bounds are all zero; otherwise they start at the extremes so that the
    // first vertex sets them.
    low[axis] = triangles.empty() ? 0 : std::numeric_limits<double>::max();
    high[axis] = triangles.empty() ? 0 : std::numeric_limits<double>::lowest();
  }
  std::string body;
  for (const Triangle& t : triangles) {
    body += "T";
    for (int k = 0; k < 9; ++k) {
      double value = t.v[k];
      // Rejects NaN, the only value unequal to itself, and any magnitude beyond 3.0e38, which
      // takes in both infinities; the function returns before any output is written.
      if (!(value == value) || value > 3.0e38 || value < -3.0e38) {
        log.Line("zozodav: a vertex coordinate is not a finite number");
        return standin::kInputError;
      }
      // k % 3 is the axis, since the nine floats are x, y, z of each of the three points.
      low[k % 3] = value < low[k % 3] ? value : low[k % 3];
      high[k % 3] = value > high[k % 3] ? value : high[k % 3];
      body += " " + standin::FormatReal(value);
    }
    body += "\n";
  }
  std::string bounds;
  for (int axis = 0; axis < 3; ++axis) bounds += " " + standin::FormatReal(low[axis]);
  for (int axis = 0; axis < 3; ++axis) bounds += " " + standin::FormatReal(high[axis]);
  // Output layout: a version line, the triangle count, six bounds (lows then highs), one T line of
  // nine reals per triangle, and END.
  std::string plx = "TOVE PLX 1\nTRIANGLES " + std::to_string(triangles.size()) + "\nBOUNDS" + bounds +
                    "\n" + body + "END\n";
  if (!standin::WriteWholeFile(files[1], plx)) {
    std::remove(files[1].c_str());
    log.Line("zozodav: cannot write " + files[1]);
    return standin::kOutputError;
  }
  if (verbose) log.Line("zozodav: " + files[0] + " -> " + files[1]);
  // Count and bounds are logged whether or not -v was given; -v only adds the file names.
  log.Line("Triangles: " + std::to_string(triangles.size()));
  log.Line("Bounds:" + bounds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return standin::RunStandIn("zozodav", argc, argv, "", Convert, false); }
