#include <memory>
#include <string>

#include "platform/environment.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/backend.h"
#include "ui/backends/text_backend.h"
#include "ui/transcript.h"

namespace koraie::ui {

namespace {

struct Choice {
  std::unique_ptr<Backend> overridden;
  std::unique_ptr<Backend> current;
  std::string key;  // the variables the current backend was made from
};

Choice& State() {
  static Choice choice;
  return choice;
}

std::unique_ptr<Backend> MakeScript(const std::string& answers) {
  // No answers file: every form is cancelled, every box gets its default.
  auto source = answers.empty() ? MakeFileSource(platform::kNullDevice) : MakeFileSource(answers);
  return std::make_unique<TextBackend>("script", std::move(source));
}

std::unique_ptr<Backend> MakeQt() {
#ifdef KORAIE_HAVE_QT
  return MakeQtBackend();
#else
  return nullptr;
#endif
}

std::unique_ptr<Backend> Make(const std::string& name, const std::string& answers) {
  if (name == "script") return MakeScript(answers);
  if (name == "console") return std::make_unique<TextBackend>("console", MakeConsoleSource());
  if (name == "qt") {
    if (!platform::DisplayAvailable()) {
      ActiveTranscript().Error("KORA_IE_UI=qt, but no display can be reached");
    } else if (auto qt = MakeQt()) {
      return qt;
    } else {
      ActiveTranscript().Error("KORA_IE_UI=qt, but the Qt interface is not available here");
    }
  } else if (!name.empty()) {
    ActiveTranscript().Error("KORA_IE_UI=" + name + " is not one of script, console, qt");
  }
  if (platform::DisplayAvailable()) {
    if (auto qt = MakeQt()) return qt;
  }
  if (platform::StdinIsTerminal()) {
    return std::make_unique<TextBackend>("console", MakeConsoleSource());
  }
  return MakeScript(answers);
}

}  // namespace

Backend& ActiveBackend() {
  Choice& choice = State();
  if (choice.overridden) return *choice.overridden;
  const std::string name = platform::GetEnv("KORA_IE_UI").value_or("");
  const std::string answers = platform::GetEnv("KORA_IE_SCRIPT").value_or("");
  const std::string key = name + '\n' + answers;
  if (!choice.current || key != choice.key) {
    choice.key = key;
    choice.current.reset();
    choice.current = Make(name, answers);
  }
  return *choice.current;
}

void OverrideBackend(std::unique_ptr<Backend> backend) {
  Choice& choice = State();
  choice.overridden = std::move(backend);
  choice.current.reset();
  choice.key.clear();
}

}  // namespace koraie::ui
