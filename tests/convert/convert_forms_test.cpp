// koraie-convert runs exactly what the forms run for the same choices: the
// forms' runs and the converter's, recorded by the stand-ins, compare equal
// word for word (work file keys and the time keys of formed names aside).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert_fixture.h"
#include "koraie/koraie.h"
#include "platform/files.h"

namespace koraie::test {
namespace {

constexpr const char* kResults = "form 2002\nclick 1\n";

void ExpectSameRuns(const std::vector<RecordedRun>& forms, const std::vector<RecordedRun>& batch) {
  ASSERT_EQ(forms.size(), batch.size());
  for (std::size_t i = 0; i < forms.size(); ++i) {
    EXPECT_EQ(forms[i].program, batch[i].program);
    EXPECT_EQ(forms[i].args, batch[i].args);
  }
}

class ConvertLikeForms : public ConvertTest {};

TEST_F(ConvertLikeForms, ExportsRunTheExportFormsWords) {
  const struct {
    int kind;
    int form;
    const char* answers;  // the form's, before OK
    const char* to;
    std::vector<std::string> options;
  } cases[] = {
      {KORAIE_EXPORT_IGES, 2010, "", "iges", {}},
      {KORAIE_EXPORT_PROE, 2020, "", "proe", {}},
      {KORAIE_EXPORT_DXF, 2012, "", "dxf", {}},
      {KORAIE_EXPORT_VDA, 2013, "", "vda", {}},
      {KORAIE_EXPORT_PART_COPY, 2017, "set 2033 COPY\n", "part", {"--part-name", "COPY"}},
      {KORAIE_EXPORT_IGES, 2010, "click 2083\n", "iges", {"--all-views", "no"}},
      {KORAIE_EXPORT_DXF, 2012, "click 2079\n", "dxf", {"--dxf-trace", "yes"}},
      {KORAIE_EXPORT_PART_COPY, 2017, "set 2033 COPY\nset 2036 12\nclick 2060\n", "part",
       {"--part-name", "COPY", "--sheet", "12", "--format", "ascii"}},
  };
  for (const auto& c : cases) {
    for (bool binary : {false, true}) {
      SCOPED_TRACE(std::string(c.to) + (binary ? " from binary" : " from ASCII") +
                   (c.options.empty() ? "" : " with options"));
      const std::string source = Native(HostPart(binary));
      ASSERT_EQ(Export(c.kind, source,
                       "form " + std::to_string(c.form) + "\n" + c.answers + "click 1\n" + kResults),
                1);
      const std::vector<RecordedRun> forms = Runs();
      ASSERT_FALSE(forms.empty());
      platform::RemoveFile(Value(forms.back(), "o"));

      HostPart(binary);  // the export took the host's file
      std::vector<std::string> args = {"export", "--to", c.to, source, "-o", exports};
      args.insert(args.end(), c.options.begin(), c.options.end());
      const Run run = Convert(args);
      EXPECT_EQ(run.status, 0) << run.out << run.err;
      ExpectSameRuns(Normalized(forms), Normalized(Runs()));
      const std::string output = Value(Runs().back(), "o");
      EXPECT_TRUE(platform::PathExists(output)) << output;
      platform::RemoveFile(output);
      EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
    }
  }
}

TEST_F(ConvertLikeForms, ImportsRunTheImportFormsWords) {
  const struct {
    const char* extension;
    int form;
  } kinds[] = {{"igs", 2011}, {"dxf", 2014}, {"vda", 2015}, {"kpr", 2016}};
  for (const auto& kind : kinds) {
    for (bool binary : {false, true}) {
      SCOPED_TRACE(std::string(kind.extension) + (binary ? " to binary" : " to ASCII"));
      const std::string fileName = std::string("in ") + kind.extension + "." + kind.extension;
      const std::string source = incoming + Native("/") + fileName;
      if (std::string(kind.extension) == "kpr") {
        WriteFile(source, ReadFile(HostPart(!binary, "HOUSING", 7)));
      } else {
        ExchangeFile(kind.extension, fileName);
      }
      const Outcome outcome = ImportPart(
          OpenAndConfirm(fileName, kind.form,
                         std::string(binary ? "click 2062\n" : "click 2060\n") +
                             "set 2033 NEW ONE\nset 2036 4\n"),
          exports);
      ASSERT_EQ(outcome.status, KORAIE_RESULT_DONE);
      const std::vector<RecordedRun> forms = Runs();
      platform::RemoveFile(Native(outcome.path));

      const Run run = Convert({"import", "--part-name", "NEW ONE", "--sheet", "4", "--format",
                               binary ? "binary" : "ascii", source, "-o", exports});
      EXPECT_EQ(run.status, 0) << run.out << run.err;
      ExpectSameRuns(Normalized(forms), Normalized(Runs()));
      const std::string output = Value(Runs().back(), "o");
      EXPECT_TRUE(platform::PathExists(output)) << output;
      platform::RemoveFile(output);
      EXPECT_EQ(LeftoverWorkFiles(), std::vector<std::string>());
    }
  }
}

}  // namespace
}  // namespace koraie::test
