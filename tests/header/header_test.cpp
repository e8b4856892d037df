// koraie.h as a host, the library and the static library's users include it:
// KORAIE_API imports, exports or does neither on Windows and keeps default
// visibility elsewhere, and the named values are the ones hosts are built
// with, in C as in C++.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "header_view.h"
#include "koraie/koraie.h"

namespace {

constexpr bool SameText(const char* a, const char* b) {
  return *a == *b && (*a == '\0' || SameText(a + 1, b + 1));
}

#if defined(_WIN32)
constexpr const char* kHostApi = KORAIE_SPELLING(__declspec(dllimport));
constexpr const char* kLibraryApi = KORAIE_SPELLING(__declspec(dllexport));
constexpr const char* kStaticLinkApi = "";
#else
constexpr const char* kHostApi = KORAIE_SPELLING(__attribute__((visibility("default"))));
constexpr const char* kLibraryApi = kHostApi;
constexpr const char* kStaticLinkApi = kHostApi;
#endif

// This file includes the header as a host does.
static_assert(SameText(KORAIE_SPELLING(KORAIE_API), kHostApi),
              "a host must see the entry points as imported");

struct ViewCase {
  const char* name;
  HeaderView view;
};

std::vector<ViewCase> Views() {
  return {{"host", HostView()}, {"library", LibraryView()}, {"static", StaticLinkView()}};
}

TEST(Header, ApiMarksTheEntryPointsForWhoIncludesIt) {
  const char* const expected[] = {kHostApi, kLibraryApi, kStaticLinkApi};
  const std::vector<ViewCase> views = Views();
  ASSERT_EQ(views.size(), std::size(expected));
  for (std::size_t i = 0; i < views.size(); ++i) {
    EXPECT_STREQ(views[i].view.api, expected[i]) << views[i].name;
  }
}

// Hosts built against the header pass and expect these values: they never
// change.
TEST(Header, NamedValuesAreTheOnesHostsAreBuiltWith) {
  const struct {
    const char* name;
    int value;
    int expected;
  } cases[] = {
      {"KORAIE_PART_NAME_SIZE", KORAIE_PART_NAME_SIZE, 71},
      {"KORAIE_PATH_SIZE", KORAIE_PATH_SIZE, 260},
      {"KORAIE_PROMPT_VALUE_SIZE", KORAIE_PROMPT_VALUE_SIZE, 9},
      {"KORAIE_EXPORT_IGES", KORAIE_EXPORT_IGES, 2},
      {"KORAIE_EXPORT_DXF", KORAIE_EXPORT_DXF, 3},
      {"KORAIE_EXPORT_VDA", KORAIE_EXPORT_VDA, 4},
      {"KORAIE_EXPORT_PART_COPY", KORAIE_EXPORT_PART_COPY, 5},
      {"KORAIE_EXPORT_PROE", KORAIE_EXPORT_PROE, 11},
      {"KORAIE_RESULT_CANCELLED", KORAIE_RESULT_CANCELLED, -1},
      {"KORAIE_RESULT_FAILED", KORAIE_RESULT_FAILED, -1},
      {"KORAIE_RESULT_CHOSEN", KORAIE_RESULT_CHOSEN, 0},
      {"KORAIE_RESULT_MADE", KORAIE_RESULT_MADE, 0},
      {"KORAIE_RESULT_DONE", KORAIE_RESULT_DONE, 1},
      {"KORAIE_RESULT_SAT_CHOSEN", KORAIE_RESULT_SAT_CHOSEN, 3},
      {"KORAIE_PROMPT_QUIT", KORAIE_PROMPT_QUIT, 0},
      {"KORAIE_PROMPT_FILE", KORAIE_PROMPT_FILE, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST(Header, CSeesTheSameValuesWhoeverIncludesIt) {
  for (const ViewCase& c : Views()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.view.partNameSize, KORAIE_PART_NAME_SIZE);
    EXPECT_EQ(c.view.pathSize, KORAIE_PATH_SIZE);
    EXPECT_EQ(c.view.promptValueSize, KORAIE_PROMPT_VALUE_SIZE);
    const int kinds[] = {KORAIE_EXPORT_IGES, KORAIE_EXPORT_DXF, KORAIE_EXPORT_VDA,
                         KORAIE_EXPORT_PART_COPY, KORAIE_EXPORT_PROE};
    for (std::size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(c.view.exportKinds[i], kinds[i]);
  }
}

}  // namespace
