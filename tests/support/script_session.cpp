/*
 * Sets up the script UI backend for one test: a fresh answers file and transcript in a temporary
 * folder, and the three environment variables that name them. Members are built folder,
 * environment, directory and torn down in reverse, so the directory and variables come back before
 * the folder is removed; null goes to ui::OverrideBackend both at construction and destruction.
 */
#include "support/script_session.h"

#include <cstdio>

#include <atomic>

#include "ui/backend.h"

namespace koraie::test {

ScriptSession::ScriptSession(const std::string& answers) {
  // A new name each time, so that a library loaded by path (which keeps its
  // own backend) also starts reading from the top.
  static std::atomic<int> counter{0};
  // Pre-increment from zero makes the first session's files "answers1.txt" and
  // "transcript1.jsonl", the second's "answers2.txt".
  const std::string suffix = std::to_string(++counter);
  answersPath_ = folder_.File("answers" + suffix + ".txt");
  transcriptPath_ = folder_.File("transcript" + suffix + ".jsonl");
  WriteFile(answersPath_, answers);
  env_.Set("KORA_IE_UI", "script");
  env_.Set("KORA_IE_SCRIPT", answersPath_);
  env_.Set("KORA_IE_TRANSCRIPT", transcriptPath_);
  ui::OverrideBackend(nullptr);
}

ScriptSession::~ScriptSession() { ui::OverrideBackend(nullptr); }

std::vector<JsonValue> ScriptSession::Events(const std::string& kind) const {
  std::vector<JsonValue> matching;
  // Events() returns a fresh vector by value, so each matching event is moved out of that
  // temporary rather than copied.
  for (JsonValue& event : Events()) {
    if (event["event"].string == kind) matching.push_back(std::move(event));
  }
  return matching;
}

std::string AnswerValue(const std::string& value) {
  std::string text = "\"";
  for (char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"') {
      text += '\\';
      text += c;
    } else if (byte < 0x20 || byte >= 0x7f) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      text += escape;
    } else {
      text += c;
    }
  }
  return text + "\"";
}

}  // namespace koraie::test
