/*
 * Drives the new-features window through the process-wide release notes record. On opening, it
 * reads the release index into the record, lists the labels and selects the first release.
 * Choosing a release makes that release's information file current and refills the feature titles.
 * Choosing a feature opens a text view of that feature's section. The counts kept in the record
 * bound every later selection, so UseRelease and FillFeatureButtons must run before OnFeature can
 * show anything. The startup checkbox mirrors a settings value that is read on opening and written
 * on each change.
 */
#include "releaseinfo/release_info_viewer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "forms/message_forms.h"
#include "forms/settings_not_saved.h"
#include "releaseinfo/release_notes.h"
#include "state/release_notes_state.h"
#include "state/user_settings.h"

namespace koraie::releaseinfo {

void ReleaseInfoViewer::OnInitDialog() {
  ui::Form::OnInitDialog();
  state::ReleaseNotesState& notes = state::ReleaseNotes();

  // The table keeps what an earlier opening put into it: an index that
  // cannot be read leaves the count at 0 and the entries as they were.
  const ReleaseIndex index = ReadReleaseIndex(IndexFilePath(ReleaseNotesFolder()));
  // The index holds at most kMaxReleases entries and the record's table may hold fewer. For
  // example, 5 entries and a 3-slot table give a count of 3, and slots past the count keep their
  // old values.
  notes.releaseCount = std::min(index.count(), notes.releases.size());
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < notes.releaseCount; ++i) {
    notes.releases[i] = {index.entries[i].label, index.entries[i].fileName};
    labels.push_back(notes.releases[i].label);
  }
  SetReleases(labels);
  UseRelease(0);

  // Only a stored 1 ticks the box; a missing value reads as the default 0.
  const bool stored = state::UserSettings().GetProfileInt(state::kImportExportSection,
                                                          kNoStartupValue, 0) == 1;
  SetChecked(kStartupCheckBox, stored);
}

void ReleaseInfoViewer::OnReleaseSelected(std::int64_t release) {
  // List positions are 0-based. A negative position, or one at or past releaseCount, is ignored,
  // so no slot beyond the count is used.
  if (release < 0 || static_cast<std::size_t>(release) >= state::ReleaseNotes().releaseCount) return;
  UseRelease(static_cast<std::size_t>(release));
}

void ReleaseInfoViewer::UseRelease(std::size_t release) {
  state::ReleaseNotesState& notes = state::ReleaseNotes();
  notes.currentInformationFile =
      NotesFilePath(ReleaseNotesFolder(), notes.releases[release].fileName);
  FillFeatureButtons();
}

void ReleaseInfoViewer::FillFeatureButtons() {
  state::ReleaseNotesState& notes = state::ReleaseNotes();
  const std::vector<std::string> titles = ReadFeatureTitles(notes.currentInformationFile);
  // ReadFeatureTitles already stops at kMaxFeatures; this also caps the count at the record's own
  // table size.
  notes.titleCount = std::min(titles.size(), notes.titles.size());
  for (std::size_t i = 0; i < notes.titleCount; ++i) notes.titles[i] = titles[i];
  ShowFeatureTitles(std::vector<std::string>(titles.begin(), titles.begin() + notes.titleCount));
}

void ReleaseInfoViewer::OnFeature(int feature) {
  const state::ReleaseNotesState& notes = state::ReleaseNotes();
  // Feature numbers start at 1, matching the "##1", "##2" section keys, so feature n takes its
  // title from slot n - 1.
  if (feature < 1 || static_cast<std::size_t>(feature) > notes.titleCount) return;
  forms::TextViewDialog view;
  view.text = ReadFeatureText(notes.currentInformationFile, feature);
  view.title = notes.titles[static_cast<std::size_t>(feature) - 1];
  view.DoModal();
}

void ReleaseInfoViewer::OnStartupChoice(bool doNotShow) {
  platform::SettingsStore store = state::UserSettings();
  forms::TellIfSettingsNotSaved(
      store, store.WriteProfileInt(state::kImportExportSection, kNoStartupValue, doNotShow ? 1 : 0));
}

}  // namespace koraie::releaseinfo
