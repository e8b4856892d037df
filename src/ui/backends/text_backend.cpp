/*
 * Drives forms, message boxes and file dialogs from lines of text instead of windows. A
 * LineSource, either a file or standard input, yields raw lines, and NextAction parses them into
 * AnswerLine values, reporting and skipping any line that fails to parse. RunModal loops until the
 * form ends, checking each action with Usable before Apply forwards it to the form's User* calls.
 * When the source runs dry, each entry point sets `exhausted` and falls back: the form is
 * cancelled, a message box gets its default answer, and a file dialog returns nothing. Interactive
 * sources also get a printed picture of what is open.
 */
#include "ui/backends/text_backend.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "ui/form.h"
#include "ui/transcript.h"

namespace koraie::ui {

namespace {

// A line carries an action unless it is blank (only spaces, tabs or a carriage return) or its
// first other character is '#'; for example "  # note" is skipped and "click 1" is kept.
bool IsActionLine(const std::string& line) {
  std::size_t first = line.find_first_not_of(" \t\r");
  return first != std::string::npos && line[first] != '#';
}

class FileSource : public LineSource {
 public:
  // The whole file is read here, in binary, so a trailing "\r" stays on each line and IsActionLine
  // counts it as blank space. When the file cannot be opened, an error is reported and lines_
  // stays empty, so the first Next returns nothing.
  explicit FileSource(const std::string& path) : path_(path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      ActiveTranscript().Error("cannot read the answers file " + path);
      return;
    }
    std::string line;
    while (std::getline(in, line)) lines_.push_back(line);
  }

  // The prompt is ignored because nobody reads it. next_ moves past every line read, skipped ones
  // included, so returning the line at index 2 leaves next_ at 3.
  std::optional<std::string> Next(const std::string&) override {
    while (next_ < lines_.size()) {
      const std::string& line = lines_[next_++];
      if (IsActionLine(line)) return line;
    }
    return std::nullopt;
  }

  std::string Where() const override {
    return path_ + " line " + std::to_string(next_);
  }

  bool Interactive() const override { return false; }

 private:
  std::string path_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

class ConsoleSource : public LineSource {
 public:
  // Prompts again for each blank or comment line; returns nothing at end of input or when the read
  // fails.
  std::optional<std::string> Next(const std::string& prompt) override {
    std::string line;
    for (;;) {
      std::fputs(prompt.c_str(), stdout);
      std::fflush(stdout);
      if (!std::getline(std::cin, line)) return std::nullopt;
      // Every line read is counted, skipped ones too, so Where matches the lines as typed.
      ++count_;
      if (IsActionLine(line)) return line;
    }
  }
  std::string Where() const override { return "input line " + std::to_string(count_); }
  bool Interactive() const override { return true; }

 private:
  int count_ = 0;
};

// The control kinds each action may act on.
bool Accepts(Verb verb, ControlKind kind) {
  // Answer and File belong to dialogs, and Form and Cancel need no control, so these fall to false
  // here; Usable settles them before asking.
  switch (verb) {
    case Verb::Set: return kind == ControlKind::Edit;
    case Verb::Click: return IsPressable(kind);
    case Verb::Select: return kind == ControlKind::DropDownList || kind == ControlKind::ListView;
    case Verb::DoubleClick:
    case Verb::Header: return kind == ControlKind::ListView;
    case Verb::Navigate:
    case Verb::Accept: return kind == ControlKind::FolderBrowser;
    default: return false;
  }
}

bool ActsOnForm(Verb verb) {
  return verb != Verb::Answer && verb != Verb::File;
}

}  // namespace

std::unique_ptr<LineSource> MakeFileSource(const std::string& path) {
  return std::make_unique<FileSource>(path);
}

std::unique_ptr<LineSource> MakeConsoleSource() { return std::make_unique<ConsoleSource>(); }

TextBackend::TextBackend(const char* name, std::unique_ptr<LineSource> source)
    : name_(name), source_(std::move(source)) {}

void TextBackend::Reject(const std::string& why) {
  ActiveTranscript().Error(source_->Where() + ": " + why);
}

// Keeps reading past lines that fail to parse, reporting each with where it came from, until one
// parses or the source ends.
std::optional<AnswerLine> TextBackend::NextAction(const std::string& prompt) {
  for (;;) {
    std::optional<std::string> line = source_->Next(prompt);
    if (!line) return std::nullopt;
    std::string why;
    if (auto action = ParseAnswerLine(*line, why)) return action;
    Reject(why);
  }
}

// The rules are checked in order, so the message names the first one broken: the verb must act on
// a form, then the control must exist, accept the verb, take user actions and, for Set, not be
// read-only.
bool TextBackend::Usable(const Form& form, const AnswerLine& action, std::string& why) const {
  if (!ActsOnForm(action.verb)) {
    why = "this line does not act on a form (form " + std::to_string(form.Template().id) +
          " is open)";
    return false;
  }
  if (action.verb == Verb::Form || action.verb == Verb::Cancel) return true;
  if (!form.HasControl(action.id)) {
    why = "form " + std::to_string(form.Template().id) + " has no control " +
          std::to_string(action.id);
    return false;
  }
  const ControlState& control = form.Control(action.id);
  if (!Accepts(action.verb, control.kind)) {
    why = "control " + std::to_string(action.id) + " is a " +
          KindName(static_cast<int>(control.kind)) + " and cannot take this action";
    return false;
  }
  // Every action needs a control that takes them; for a click of a
  // pressable kind this is CanBePressed, as the window backends have it.
  if (!TakesUserActions(control)) {
    // A visible control that does not take actions is reported as disabled, any other as hidden.
    why = "control " + std::to_string(action.id) + " is " +
          (control.visible ? "disabled" : "hidden");
    return false;
  }
  if (action.verb == Verb::Set && control.Has(kStyleReadOnly)) {
    why = "control " + std::to_string(action.id) + " is read-only";
    return false;
  }
  return true;
}

// Called only after Usable passed, so the control exists and fits the verb; entry and column
// ranges are checked here, and an out-of-range number is rejected with nothing applied.
void TextBackend::Apply(Form& form, const AnswerLine& action) {
  switch (action.verb) {
    case Verb::Form:
      // The line names the form it expects; on a mismatch the open form ends with Cancel, so that
      // lines written for another form are not applied to this one's controls.
      if (action.id != form.Template().id) {
        Reject("expected form " + std::to_string(action.id) + " but form " +
               std::to_string(form.Template().id) + " is open");
        form.EndDialog(kResultCancel);
      }
      break;
    case Verb::Set: form.UserType(action.id, action.value.value_or("")); break;
    case Verb::Click: form.UserClick(action.id); break;
    case Verb::Select: {
      const ControlState& control = form.Control(action.id);
      // List views count rows and drop-down lists count items; with 3 entries, 0 to 2 are taken
      // and 3 is rejected. A negative number becomes a huge size_t and is rejected too.
      std::size_t count = control.kind == ControlKind::ListView ? control.rows.size()
                                                                : control.items.size();
      if (static_cast<std::size_t>(action.number) >= count) {
        Reject("list " + std::to_string(action.id) + " has no entry " +
               std::to_string(action.number));
        break;
      }
      form.UserSelect(action.id, action.number);
      break;
    }
    case Verb::DoubleClick: form.UserDoubleClick(action.id, action.value); break;
    case Verb::Header: {
      if (static_cast<std::size_t>(action.number) >= form.Control(action.id).columns.size()) {
        Reject("list " + std::to_string(action.id) + " has no column " +
               std::to_string(action.number));
        break;
      }
      form.UserHeaderClick(action.id, action.number);
      break;
    }
    case Verb::Navigate: form.UserNavigate(action.id, action.value.value_or("")); break;
    case Verb::Accept: form.UserAccept(action.id); break;
    case Verb::Cancel: form.UserCancel(); break;
    // Usable rejects these before Apply runs; they are listed so that the switch names every verb.
    case Verb::Answer:
    case Verb::File: break;
  }
}

void TextBackend::RunModal(Form& form, bool& exhausted) {
  // For form 101 the prompt is "[101]> ".
  const std::string prompt = "[" + std::to_string(form.Template().id) + "]> ";
  while (!form.Ended()) {
    // The form is described again before each action, so a person sees the effect of the previous
    // one.
    if (source_->Interactive()) std::fputs(DescribeForm(form).c_str(), stdout);
    std::optional<AnswerLine> action = NextAction(prompt);
    if (!action) {
      // Nobody answers: the form ends as if Escape were pressed, and with
      // Cancel if its handler keeps it open.
      exhausted = true;
      form.UserCancel();
      // If the cancel handler keeps the form open, EndDialog closes it, so RunModal returns with
      // the form ended.
      if (!form.Ended()) form.EndDialog(kResultCancel);
      return;
    }
    std::string why;
    // An unusable action is reported and another line is read; the form is left as it was.
    if (!Usable(form, *action, why)) {
      Reject(why);
      continue;
    }
    Apply(form, *action);
  }
}

Answer TextBackend::ShowMessage(const MessageBoxRequest& message, bool& exhausted) {
  if (source_->Interactive()) {
    std::printf("\n-- %s --\n%s\n(%s)\n", message.caption.c_str(), message.text.c_str(),
                ButtonsName(message.buttons));
  }
  for (;;) {
    std::optional<AnswerLine> action = NextAction("answer> ");
    if (!action) {
      exhausted = true;
      // With no lines left, the box takes DefaultAnswer for its buttons.
      return DefaultAnswer(message.buttons);
    }
    if (action->verb != Verb::Answer) {
      Reject("a message box is open; expected 'answer BUTTON'");
      continue;
    }
    const std::string& word = *action->value;
    // Words must match exactly, case included. Every button set except YesNo takes "OK"; "Cancel"
    // is taken only by OkCancel; "Yes" and "No" only by YesNo. For an OkCancel box, "Yes" is
    // rejected and read again.
    const bool ok = message.buttons != Buttons::YesNo;
    if (ok && word == "OK") return Answer::Ok;
    if (message.buttons == Buttons::OkCancel && word == "Cancel") return Answer::Cancel;
    if (!ok && word == "Yes") return Answer::Yes;
    if (!ok && word == "No") return Answer::No;
    Reject("the message box has no button '" + word + "'");
  }
}

std::optional<std::string> TextBackend::ShowFileDialog(const FileDialogRequest& dialog,
                                                       bool& exhausted) {
  if (source_->Interactive()) {
    std::printf("\n-- %s (%s file) --\nfolder: %s\nname: %s\nfilter: %s\n", dialog.title.c_str(),
                dialog.save ? "save" : "open", dialog.folder.c_str(), dialog.name.c_str(),
                dialog.filter.c_str());
  }
  for (;;) {
    std::optional<AnswerLine> action = NextAction("file> ");
    if (!action) {
      exhausted = true;
      return std::nullopt;
    }
    // The path is returned exactly as written. Cancel returns nothing, the same result as running
    // out of lines, but without setting `exhausted`.
    if (action->verb == Verb::File) return action->value;
    if (action->verb == Verb::Cancel) return std::nullopt;
    Reject("a file dialog is open; expected 'file PATH' or 'cancel'");
  }
}

void TextBackend::SetWaitCursor(bool on) {
  // Only the start of waiting is announced, and only to a person; turning it off prints nothing.
  if (source_->Interactive() && on) std::fputs("(working...)\n", stdout);
}

// Hidden controls are left out. Each visible one gets a line with its id, its kind, a check mark
// for radio and check boxes, its quoted text and a disabled note. Its entries or rows follow,
// numbered from 0, with "> " marking the selected ones.
std::string DescribeForm(const Form& form) {
  std::string out = "\n== " + form.Title() + " [form " + std::to_string(form.Template().id) + "]\n";
  for (const ControlState& control : form.Controls()) {
    if (!control.visible) continue;
    char head[64];
    // The id is right-aligned in 6 columns and the kind padded to 13, so lines up in columns; head
    // holds at most 63 characters.
    std::snprintf(head, sizeof head, "%6d %-13s", control.id,
                  KindName(static_cast<int>(control.kind)));
    out += head;
    if (control.kind == ControlKind::RadioButton || control.kind == ControlKind::CheckBox) {
      out += control.checked ? "(x) " : "( ) ";
    }
    out += "\"" + control.text + "\"";
    if (!control.enabled) out += " (disabled)";
    out += "\n";
    for (std::size_t i = 0; i < control.items.size(); ++i) {
      // These numbers are the ones a select line takes.
      out += std::string(static_cast<int>(i) == control.selected ? "      > " : "        ") +
             std::to_string(i) + " " + control.items[i].text + "\n";
    }
    for (std::size_t i = 0; i < control.rows.size(); ++i) {
      out += std::string(control.rows[i].selected ? "      > " : "        ") + std::to_string(i);
      for (const std::string& cell : control.rows[i].cells) out += " | " + cell;
      out += "\n";
    }
  }
  return out;
}

}  // namespace koraie::ui
