// Every way a translator can fail, for every kind and both source forms: the
// results window shows the documented heading and lines, nothing of the run
// is left in the work folder, and the source is never changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export_fixture.h"
#include "koraie/koraie.h"
#include "platform/files.h"

namespace koraie::test {
namespace {

constexpr const char* kErrorHeading = "TRANSLATOR ERROR OCCURED";
constexpr const char* kInterpreterHeading = "The Command Interpreter failed to execute a command.";

enum class Failure { Status, NoOutput, OutputThenStatus, Missing, DestinationUnwritable };

struct Kind {
  int kind;
  const char* answers;
  const char* program;
  const char* word;
};

const Kind kKinds[] = {
    {KORAIE_EXPORT_IGES, "click 1\n", "igesout", "IGES"},
    {KORAIE_EXPORT_PROE, "click 1\n", "igesout", "Pro/ENGINEER"},
    {KORAIE_EXPORT_DXF, "click 1\n", "roduvev", "DXF"},
    {KORAIE_EXPORT_VDA, "click 1\n", "zarizaro", "VDA"},
    {KORAIE_EXPORT_PART_COPY, "set 2033 COPY\nclick 1\n", "zorero", "VKT Part"},
};

class ExportFailures : public ExportTest {
 protected:
  struct Expected {
    std::string heading;
    std::string textEnd;  // the results text ends so
    std::size_t runs;
  };

  // Makes `program` fail as `failure` and exports; checks the outcome.
  void ExpectFailure(const Kind& kind, bool binary, const std::string& program, Failure failure,
                     const Expected& expected) {
    // Outputs of earlier cases would raise the overwrite question.
    std::filesystem::remove_all(exports);
    platform::MakeFolder(exports);
    std::string destination = exports;
    env.Unset("KORA_STANDIN_FAIL");
    env.Set("KORA_ACN", HostTree());
    switch (failure) {
      case Failure::Status:
        env.Set("KORA_STANDIN_FAIL", program + "=status:5");
        break;
      case Failure::NoOutput:
        env.Set("KORA_STANDIN_FAIL", program + "=nooutput");
        break;
      case Failure::OutputThenStatus:
        env.Set("KORA_STANDIN_FAIL", program + "=output-status:6");
        break;
      case Failure::Missing:
        UseTreeWith(program, "");
        break;
      case Failure::DestinationUnwritable:
        // A file stands where the folder's parent should be: nothing can be
        // created below it, whoever runs the test.
        WriteFile(folder.File("plain file"), "x");
        destination = folder.File("plain file") + "/out";
        break;
    }
    const std::string source = HostPart(binary);
    const std::string original = ReadFile(source);
    const std::string keep = folder.File("keep");
    platform::RemoveFile(keep);
    std::filesystem::create_hard_link(source, keep);

    EXPECT_EQ(Export(kind.kind, source, std::string(kind.answers) + "form 2002\nclick 1\n",
                     destination),
              1);
    const std::vector<JsonValue> opened = Events("open");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(ControlIn(opened[1], 2056)["text"].string, expected.heading);
    const std::string text = ControlIn(opened[1], 2054)["text"].string;
    ASSERT_GE(text.size(), expected.textEnd.size());
    EXPECT_EQ(text.substr(text.size() - expected.textEnd.size()), expected.textEnd) << text;
    EXPECT_NE(text.find("********COMMAND********\r\n"), std::string::npos);
    if (failure == Failure::Missing && expected.runs == 0) {
      // A translator that never started, with nothing run before it, wrote
      // no log.
      EXPECT_EQ(text.rfind("No Translator Log File generated\r\n\r\n", 0), 0u) << text;
    }
    EXPECT_EQ(Runs().size(), expected.runs);
    EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
    EXPECT_EQ(ReadFile(keep), original) << "the source is never changed";
    EXPECT_FALSE(platform::PathExists(source));
  }

  static std::string StatusLine(int status) {
    return "Translator returned status = " + std::to_string(status) + ".....\r\n\r\n";
  }
};

TEST_F(ExportFailures, TranslatorFailsEveryWay) {
  for (const Kind& kind : kKinds) {
    for (bool binary : {false, true}) {
      // The conversion to ASCII runs first for a binary source, except for a
      // part copy, whose only run is the converter itself.
      const std::size_t before = binary && kind.kind != KORAIE_EXPORT_PART_COPY ? 1 : 0;
      const struct {
        Failure failure;
        const char* name;
        Expected expected;
      } cases[] = {
          {Failure::Status, "exits non-zero", {kErrorHeading, StatusLine(5), before + 1}},
          {Failure::NoOutput, "exits 0 without output",
           {kErrorHeading, std::string(kind.word) + " File not generated.......\r\n\r\n",
            before + 1}},
          {Failure::OutputThenStatus, "writes output and exits non-zero",
           {kErrorHeading, StatusLine(6), before + 1}},
          {Failure::Missing, "is missing", {kInterpreterHeading, "\r\n", before}},
          {Failure::DestinationUnwritable, "destination unwritable",
           {kErrorHeading, StatusLine(4), before + 1}},
      };
      for (const auto& c : cases) {
        SCOPED_TRACE(std::string(kind.word) + (binary ? ", binary: " : ", ASCII: ") + c.name);
        ExpectFailure(kind, binary, kind.program, c.failure, c.expected);
      }
    }
  }
}

// The conversion of a binary source fails before the translator.
TEST_F(ExportFailures, ConversionToAsciiFails) {
  for (const Kind& kind : kKinds) {
    if (kind.kind == KORAIE_EXPORT_PART_COPY) continue;
    const struct {
      Failure failure;
      const char* name;
      Expected expected;
    } cases[] = {
        {Failure::Status, "exits non-zero", {kErrorHeading, StatusLine(5), 1}},
        {Failure::OutputThenStatus, "writes output and exits non-zero",
         {kErrorHeading, StatusLine(6), 1}},
        {Failure::Missing, "is missing", {kInterpreterHeading, "\r\n", 0}},
        // The translator then finds no input and says so with its own status.
        {Failure::NoOutput, "exits 0 without output", {kErrorHeading, StatusLine(3), 2}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(kind.word) + ": converter " + c.name);
      ExpectFailure(kind, true, "zorero", c.failure, c.expected);
    }
  }
}

}  // namespace
}  // namespace koraie::test
