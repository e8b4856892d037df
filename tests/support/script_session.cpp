#include "support/script_session.h"

#include <atomic>

#include "ui/backend.h"

namespace koraie::test {

std::string QuotedAnswer(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

ScriptSession::ScriptSession(const std::string& answers) {
  // A new name each time, so that a library loaded by path (which keeps its
  // own backend) also starts reading from the top.
  static std::atomic<int> counter{0};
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
  for (JsonValue& event : Events()) {
    if (event["event"].string == kind) matching.push_back(std::move(event));
  }
  return matching;
}

}  // namespace koraie::test
