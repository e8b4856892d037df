/*
 * Picks the process-wide dialog backend and caches it. ActiveBackend rebuilds through Make only
 * when KORA_IE_UI or KORA_IE_SCRIPT differs from the values the cached backend came from, and a
 * backend installed by OverrideBackend takes precedence over both. Make tries the named backend
 * first. It then tries any buildable window backend when a display is reachable, then the console
 * on a terminal, and finally the script backend.
 */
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

// A window backend: its name, what it is called in messages, and its
// factory when this build has it.
struct WindowBackend {
  const char* name;
  const char* description;
  std::unique_ptr<Backend> (*make)();
};

#ifdef KORAIE_HAVE_QT
constexpr std::unique_ptr<Backend> (*kMakeQt)() = &MakeQtBackend;
#else
// Without Qt in the build the entry stays in the table with no factory, so naming qt is still
// recognised and reported as unavailable rather than as unknown.
constexpr std::unique_ptr<Backend> (*kMakeQt)() = nullptr;
#endif

#ifdef _WIN32
constexpr const char* kBackendNames = "script, console, qt, win32";
#else
constexpr const char* kBackendNames = "script, console, qt";
#endif

// In the order of preference when KORA_IE_UI leaves the choice open.
const WindowBackend kWindowBackends[] = {
#ifdef _WIN32
    {"win32", "the native dialog interface", &MakeWin32Backend},
#endif
    {"qt", "the Qt interface", kMakeQt},
};

std::unique_ptr<Backend> MakeWindowBackend(const WindowBackend& backend) {
  return backend.make ? backend.make() : nullptr;
}

std::unique_ptr<Backend> Make(const std::string& name, const std::string& answers) {
  if (name == "script") return MakeScript(answers);
  if (name == "console") return std::make_unique<TextBackend>("console", MakeConsoleSource());
  // An empty name counts as known, so leaving KORA_IE_UI unset reports nothing and goes straight
  // to the fallbacks.
  bool known = name.empty();
  for (const WindowBackend& backend : kWindowBackends) {
    if (name != backend.name) continue;
    known = true;
    // A named window backend that cannot be made is reported, and the search then falls through to
    // the same fallbacks as an open choice.
    if (!platform::DisplayAvailable()) {
      ActiveTranscript().Error("KORA_IE_UI=" + name + ", but no display can be reached");
    } else if (auto made = MakeWindowBackend(backend)) {
      return made;
    } else {
      ActiveTranscript().Error("KORA_IE_UI=" + name + ", but " + backend.description +
                               " is not available here");
    }
  }
  if (!known) {
    ActiveTranscript().Error("KORA_IE_UI=" + name + " is not one of " + kBackendNames);
  }
  if (platform::DisplayAvailable()) {
    for (const WindowBackend& backend : kWindowBackends) {
      if (auto made = MakeWindowBackend(backend)) return made;
    }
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
  // Changing either variable between calls, for example pointing KORA_IE_SCRIPT at another file,
  // gives a new key and so a freshly made backend.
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
  // Clearing the cache means that after passing nullptr, the next ActiveBackend call rebuilds from
  // the environment instead of reusing a backend made before the override.
  choice.current.reset();
  choice.key.clear();
}

}  // namespace koraie::ui
