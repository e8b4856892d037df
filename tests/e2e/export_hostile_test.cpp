// Values that a shell would act on, in part names, typed file names and
// folders: only the translator runs, and it receives exactly the intended
// words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export_fixture.h"
#include "koraie/koraie.h"
#include "partfile/part_info.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "support/hostile_values.h"
#include "support/vkt_part.h"

namespace koraie::test {
namespace {

// Each test feeds the values of kHostileValues, combined with the marker name, through one place
// the export takes text from, and checks that the translator received each value as one word and
// that no file with the marker name appeared in the current directory.
class ExportHostileValues : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    // The marker name is relative, so it is looked for in the current directory as it was at
    // SetUp.
    cwdMarker = platform::CurrentDirectory() + Native("/") + kMarker;
  }
  // Removed after each test so a marker created by one test cannot fail the tests after it.
  void TearDown() override { platform::RemoveFile(cwdMarker); }

  void ExpectNoMarker() const { EXPECT_FALSE(platform::PathExists(cwdMarker)); }

  // The log named in the run's words, which the driver chose.
  static std::string LogOf(const RecordedRun& run) { return Value(run, "l"); }

  // A relative marker keeps the values short enough for a part name.
  static constexpr const char* kMarker = "koraie-export-marker";
  std::string cwdMarker;
};

TEST_F(ExportHostileValues, InPartNamesFromThePartFile) {
  for (const std::string& pattern : kHostileValues) {
    const std::string name = WithMarker(pattern, kMarker);
    SCOPED_TRACE(name);
    // The binary form holds any byte of a name, line ends included.
    standin::VktPart part = standin::NewPart(name, 1);
    part.segments = {{0, 0, 1, 1}};
    const std::string source = parts + Native("/hostile.kpr");
    WriteFile(source, standin::BinaryPartBytes(part));
    partfile::PartInfo info;
    // The expected name comes from the part reader, not from the pattern, so the check compares
    // what was stored with what arrived.
    ASSERT_EQ(partfile::GetPartInfo(source, info), 0);

    EXPECT_EQ(Export(KORAIE_EXPORT_IGES, source, "set 2084 out\nclick 1\nform 2002\nclick 1\n"), 1);
    const std::vector<RecordedRun> runs = Runs();
    // A binary source first runs the conversion, so igesout is the second run.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].program, "igesout");
    // The form takes leading white space off the part name.
    const std::string expectedName = info.partName.substr(info.partName.find_first_not_of(" \t"));
    // Comparing the whole word list shows the name arrived as one word with nothing split off; i
    // and l are taken from the run itself because the driver chooses them.
    EXPECT_EQ(runs[1].args,
              (std::vector<std::string>{"i=" + Value(runs[1], "i"), "o=" + exports + Native("/out.igs"),
                                        "name=" + expectedName, "av=yes", "l=" + LogOf(runs[1])}));
    EXPECT_TRUE(platform::IsRegularFile(exports + Native("/out.igs")));
    // Removed so the next value does not meet the overwrite question for out.igs.
    platform::RemoveFile(exports + Native("/out.igs"));
    ExpectNoMarker();
  }
}

TEST_F(ExportHostileValues, InTypedFileNames) {
  for (const std::string& pattern : kHostileValues) {
    const std::string typed = WithMarker(pattern, kMarker);
    SCOPED_TRACE(typed);
    // Values that the file system here cannot hold as a name are skipped.
    if (!NameAllowedHere(typed)) continue;
    const std::string source = HostPart(false);
    EXPECT_EQ(Export(KORAIE_EXPORT_DXF, source,
                     "set 2084 " + AnswerValue(typed) + "\nclick 1\nform 2002\nclick 1\n"),
              1);
    const std::vector<JsonValue> closed = Events("close");
    ASSERT_FALSE(closed.empty());
    // The form completes the typed name, so the expected output is built from the text control
    // 2084 held when the form closed.
    const std::string completed = LibraryBytes(ControlIn(closed[0], 2084)["text"].string);
    const std::vector<RecordedRun> runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].args,
              (std::vector<std::string>{"tm=ad", "i=" + source, "o=" + exports + Native("/") + completed,
                                        "tr=n", "l=" + LogOf(runs[0])}));
    EXPECT_TRUE(platform::IsRegularFile(exports + Native("/") + completed));
    platform::RemoveFile(exports + Native("/") + completed);
    ExpectNoMarker();
  }
}

TEST_F(ExportHostileValues, InFolders) {
  for (const std::string& pattern : kHostileValues) {
    // The value is the destination folder's own name and the source lies inside it, so both the i=
    // and o= words carry it.
    const std::string destination = folder.File(WithMarker(pattern, kMarker));
    SCOPED_TRACE(destination);
    if (!NameAllowedHere(WithMarker(pattern, kMarker))) continue;
    ASSERT_EQ(platform::MakeFolder(destination), 0);
    const std::string sourceFolder = destination + Native("/src");
    ASSERT_EQ(platform::MakeFolder(sourceFolder), 0);
    standin::VktPart part = standin::NewPart("P", 1);
    part.segments = {{0, 0, 1, 1}};
    const std::string source = sourceFolder + Native("/in.kpr");
    WriteFile(source, standin::LegiblePartText(part));

    EXPECT_EQ(Export(KORAIE_EXPORT_VDA, source, "set 2084 out\nclick 1\nform 2002\nclick 1\n",
                     destination),
              1);
    const std::vector<RecordedRun> runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].args,
              (std::vector<std::string>{"i=" + source, "o=" + destination + Native("/out.vda"),
                                        "d=" + Value(runs[0], "d"), "l=" + LogOf(runs[0])}));
    EXPECT_TRUE(platform::IsRegularFile(destination + Native("/out.vda")));
    ExpectNoMarker();
  }
}

}  // namespace
}  // namespace koraie::test
