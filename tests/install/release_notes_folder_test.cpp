/*
 * Checks that a library built in its own tree reports the source tree's release notes folder, as
 * an absolute path holding the release index file.
 */
#include "releaseinfo/release_notes_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(ReleaseNotesFolder, BuildTreeLibraryReadsTheProjectsNotes) {
  const std::string folder = koraie::releaseinfo::BuiltInReleaseNotesFolder();
  EXPECT_EQ(folder, KORAIE_SOURCE_RELEASE_NOTES);
  EXPECT_TRUE(std::filesystem::path(folder).is_absolute()) << folder;
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(folder) / "rel_info_files"))
      << folder << " holds no release index";
}

}  // namespace
