#pragma once
// Runs dialogs under the script backend: an answers file, a transcript, and
// the variables that choose them, all undone at the end.
#include <string>
#include <vector>

#include "support/json_value.h"
#include "support/test_support.h"

namespace koraie::test {

// `value` as the VALUE of an answer line: quoted, with every byte that the
// line could not carry as it is written as an escape.
std::string AnswerValue(const std::string& value);

class ScriptSession {
 public:
  // `answers` is the content of the answers file, one action a line.
  explicit ScriptSession(const std::string& answers);
  ~ScriptSession();

  const std::string& AnswersPath() const { return answersPath_; }
  const std::string& TranscriptPath() const { return transcriptPath_; }
  std::vector<JsonValue> Events() const { return ReadTranscript(transcriptPath_); }
  // Events of one kind ("open", "close", "message", "file", "cursor", "error").
  std::vector<JsonValue> Events(const std::string& kind) const;
  EnvGuard& Env() { return env_; }
  const TempFolder& Folder() const { return folder_; }

 private:
  TempFolder folder_;
  EnvGuard env_;
  CurrentDirectoryGuard directory_;
  std::string answersPath_;
  std::string transcriptPath_;
};

}  // namespace koraie::test
