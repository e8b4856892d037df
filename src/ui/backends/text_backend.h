#pragma once
// Backends that take the user's actions as lines of the answers grammar:
// `script` reads them from a file, `console` from a terminal.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/backend.h"
#include "ui/backends/answer_line.h"

namespace koraie::ui {

// Where the lines come from.
class LineSource {
 public:
  virtual ~LineSource() = default;
  // The next line that carries an action, or nothing when there are no more.
  // `prompt` is shown to a person before reading.
  virtual std::optional<std::string> Next(const std::string& prompt) = 0;
  // Where that line came from, for messages ("answers line 3").
  virtual std::string Where() const = 0;
  // Whether a person reads what the backend prints.
  virtual bool Interactive() const = 0;
};

// The lines of an answers file; a missing file gives an error and no lines.
std::unique_ptr<LineSource> MakeFileSource(const std::string& path);
// Lines typed on standard input.
std::unique_ptr<LineSource> MakeConsoleSource();

class TextBackend : public Backend {
 public:
  TextBackend(const char* name, std::unique_ptr<LineSource> source);
  const char* Name() const override { return name_; }
  void RunModal(Form& form, bool& exhausted) override;
  Answer ShowMessage(const MessageBoxRequest& message, bool& exhausted) override;
  std::optional<std::string> ShowFileDialog(const FileDialogRequest& dialog,
                                            bool& exhausted) override;
  void SetWaitCursor(bool on) override;

 private:
  // The next action that parses; bad lines are reported and skipped.
  std::optional<AnswerLine> NextAction(const std::string& prompt);
  void Apply(Form& form, const AnswerLine& action);
  bool Usable(const Form& form, const AnswerLine& action, std::string& why) const;
  void Reject(const std::string& why);

  const char* name_;
  std::unique_ptr<LineSource> source_;
};

// A printable picture of a form, for the console.
std::string DescribeForm(const Form& form);

}  // namespace koraie::ui
