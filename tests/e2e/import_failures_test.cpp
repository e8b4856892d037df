// Every way a translation step can fail, for every import kind and both
// output forms: the results window shows the documented heading and lines,
// the browser stays open, nothing of the attempt is left in the work folder,
// and the source file is never changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_fixture.h"
#include "koraie/koraie.h"
#include "platform/files.h"

namespace koraie::test {
namespace {

constexpr const char* kErrorHeading = "TRANSLATOR ERROR OCCURED";
constexpr const char* kInterpreterHeading = "The Command Interpreter failed to execute a command.";
constexpr const char* kDoneHeading = "TRANSLATOR RESULTS";
constexpr const char* kNotGenerated = "VKT Part File not generated.......\r\n\r\n";

enum class Failure { Status, NoOutput, OutputThenStatus, Missing, ConverterFails };

struct Kind {
  const char* extension;
  int form;
  const char* program;  // the first program; the converter follows unless noted
};

const Kind kKinds[] = {
    {"igs", 2011, "igesin"},
    {"dxf", 2014, "roduvev"},
    {"vda", 2015, "zarizaro"},
    {"kpr", 2016, "zorero"},
};

std::string StatusLine(int status) {
  return "Translator returned status = " + std::to_string(status) + ".....\r\n\r\n";
}

class ImportFailures : public ImportTest {
 protected:
  struct Expected {
    std::string heading;
    std::string textEnd;  // the results text ends so
    std::size_t runs;
  };

  void ExpectOutcome(const Kind& kind, bool binary, Failure failure, const Expected& expected) {
    env.Unset("KORA_STANDIN_FAIL");
    env.Set("KORA_ACN", HostTree());
    const std::string fileName = std::string("source.") + kind.extension;
    const std::string source = incoming + "/" + fileName;
    if (!platform::PathExists(source)) {
      if (std::string(kind.extension) == "kpr") {
        WriteFile(source, ReadFile(HostPart(true, "HOUSING", 2)));
      } else {
        ExchangeFile(kind.extension, fileName);
      }
    }
    switch (failure) {
      case Failure::Status:
        env.Set("KORA_STANDIN_FAIL", std::string(kind.program) + "=status:5");
        break;
      case Failure::NoOutput:
        env.Set("KORA_STANDIN_FAIL", std::string(kind.program) + "=nooutput");
        break;
      case Failure::OutputThenStatus:
        env.Set("KORA_STANDIN_FAIL", std::string(kind.program) + "=output-status:6");
        break;
      case Failure::Missing:
        UseTreeWith(kind.program, "");
        break;
      case Failure::ConverterFails:
        env.Set("KORA_STANDIN_FAIL", "zorero=status:5");
        break;
    }
    const std::string original = ReadFile(source);
    // A name of its own for every case: an output left by one case must not
    // be refused as existing in the next.
    const std::string partName = "CASE" + std::to_string(++cases_);
    const bool done = expected.heading == kDoneHeading;
    const Outcome outcome = ImportPart(
        "dblclick 2047 " + fileName + "\nform " + std::to_string(kind.form) + "\n" +
            (binary ? "click 2062\n" : "click 2060\n") + "set 2033 " + partName +
            "\nclick 1\nform 2002\nclick 1\nform 2005\ncancel\n",
        exports);

    EXPECT_EQ(outcome.status, done ? KORAIE_RESULT_DONE : KORAIE_RESULT_CANCELLED);
    EXPECT_EQ(BrowserResult(), done ? 1 : 2);
    const std::vector<JsonValue> results = Opened(2002);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(ControlIn(results[0], 2056)["text"].string, expected.heading);
    const std::string text = ControlIn(results[0], 2054)["text"].string;
    ASSERT_GE(text.size(), expected.textEnd.size());
    EXPECT_EQ(text.substr(text.size() - expected.textEnd.size()), expected.textEnd) << text;
    if (!done) {
      EXPECT_NE(text.find("********COMMAND********\r\n"), std::string::npos);
    }
    EXPECT_EQ(Runs().size(), expected.runs);
    EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
    EXPECT_EQ(ReadFile(source), original) << "the source is never changed";
    EXPECT_TRUE(Events("error").empty());
  }

 private:
  int cases_ = 0;
};

TEST_F(ImportFailures, EveryStepFailsEveryWay) {
  for (const Kind& kind : kKinds) {
    const std::string extension = kind.extension;
    for (bool binary : {false, true}) {
      // An ASCII IGES import has no converter step; a part copy has nothing
      // but the converter.
      const bool converterStep = extension != "kpr" && (extension != "igs" || binary);
      const std::size_t all = converterStep ? 2 : 1;
      Expected converterFails = {kErrorHeading, StatusLine(5), all};
      if (!converterStep && extension == "igs") {
        converterFails = {kDoneHeading, "", 1};
      }
      const struct {
        Failure failure;
        const char* name;
        Expected expected;
      } cases[] = {
          {Failure::Status, "exits non-zero", {kErrorHeading, StatusLine(5), 1}},
          {Failure::NoOutput, "exits 0 without output", {kErrorHeading, kNotGenerated, 1}},
          {Failure::OutputThenStatus, "writes output and exits non-zero",
           {kErrorHeading, StatusLine(6), 1}},
          {Failure::Missing, "is missing", {kInterpreterHeading, "\r\n", 0}},
          {Failure::ConverterFails, "the converter step fails", converterFails},
      };
      for (const auto& c : cases) {
        SCOPED_TRACE(extension + (binary ? ", binary: " : ", ASCII: ") + kind.program + " " +
                     c.name);
        ExpectOutcome(kind, binary, c.failure, c.expected);
      }
    }
  }
}

// The converter step writes nothing although it says it did.
TEST_F(ImportFailures, ConverterWithoutOutput) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.extension);
    const std::string extension = kind.extension;
    if (extension == "kpr") continue;  // its only step is the table's
    const std::string fileName = std::string("quiet.") + kind.extension;
    ExchangeFile(kind.extension, fileName);
    env.Set("KORA_STANDIN_FAIL", "zorero=nooutput");
    const Outcome outcome =
        ImportPart("dblclick 2047 " + fileName + "\nclick 2062\nset 2033 QUIET" + extension +
                       "\nclick 1\nform 2002\nclick 1\ncancel\n",
                   exports);
    EXPECT_EQ(outcome.status, KORAIE_RESULT_CANCELLED);
    const std::string text = ControlIn(Opened(2002).at(0), 2054)["text"].string;
    EXPECT_EQ(text.substr(text.size() - std::string(kNotGenerated).size()), kNotGenerated);
    EXPECT_EQ(Runs().size(), 2u);
    EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
  }
}

}  // namespace
}  // namespace koraie::test
