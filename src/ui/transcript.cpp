/*
 * Turns form, message box, file dialog, cursor and error events into one JSON object per line and
 * appends each line to the transcript file. The ordered Json type keeps each object's keys in the
 * order they are written here. A form is recorded with the state of all its controls when it opens
 * and again when it closes. Append reads the environment and reopens the file for each line.
 */
#include "ui/transcript.h"

#include <cstdio>

#include "platform/environment.h"
#include "ui/form.h"
#include "ui/json.h"

namespace koraie::ui {

namespace {

// Every control gets id, kind, text, visible and enabled; only the kinds handled below add fields,
// so edits, labels, buttons and folder browsers get nothing more.
Json ControlJson(const ControlState& control) {
  Json object = {{"id", control.id},
                 {"kind", KindName(static_cast<int>(control.kind))},
                 {"text", JsonText(control.text)},
                 {"visible", control.visible},
                 {"enabled", control.enabled}};
  switch (control.kind) {
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
      object["checked"] = control.checked;
      break;
    case ControlKind::DropDownList: {
      Json items = Json::array();
      for (const ListItem& item : control.items) items.push_back(JsonText(item.text));
      object["items"] = std::move(items);
      // For a drop-down this is the control's single selected index, while for a list view it is
      // an array of row indexes.
      object["selected"] = control.selected;
      break;
    }
    case ControlKind::ListView: {
      Json columns = Json::array();
      for (const ListColumn& column : control.columns) {
        columns.push_back({{"title", JsonText(column.title)}, {"width", column.width}});
      }
      Json rows = Json::array();
      Json selected = Json::array();
      // Selected row indexes are collected in row order; for example, rows 0 and 2 selected give
      // "selected":[0,2].
      for (std::size_t i = 0; i < control.rows.size(); ++i) {
        Json cells = Json::array();
        for (const std::string& cell : control.rows[i].cells) cells.push_back(JsonText(cell));
        rows.push_back(std::move(cells));
        if (control.rows[i].selected) selected.push_back(i);
      }
      object["columns"] = std::move(columns);
      object["rows"] = std::move(rows);
      object["selected"] = std::move(selected);
      break;
    }
    default:
      break;
  }
  return object;
}

Json ControlsArray(const Form& form) {
  Json controls = Json::array();
  for (const ControlState& control : form.Controls()) controls.push_back(ControlJson(control));
  return controls;
}

}  // namespace

const char* KindName(int kind) {
  // Because the int is cast back, a value outside ControlKind falls through the switch to
  // "unknown".
  switch (static_cast<ControlKind>(kind)) {
    case ControlKind::PushButton: return "button";
    case ControlKind::IconButton: return "iconbutton";
    case ControlKind::Label: return "label";
    case ControlKind::GroupBox: return "group";
    case ControlKind::Edit: return "edit";
    case ControlKind::RadioButton: return "radio";
    case ControlKind::CheckBox: return "check";
    case ControlKind::DropDownList: return "dropdown";
    case ControlKind::ListView: return "listview";
    case ControlKind::FolderBrowser: return "folderbrowser";
  }
  return "unknown";
}

const char* IconName(Icon icon) {
  switch (icon) {
    case Icon::Stop: return "stop";
    case Icon::Info: return "info";
    case Icon::Warning: return "warning";
    case Icon::Question: return "question";
    case Icon::None: break;
  }
  return "none";
}

const char* ButtonsName(Buttons buttons) {
  switch (buttons) {
    case Buttons::OkCancel: return "okcancel";
    case Buttons::YesNo: return "yesno";
    case Buttons::Ok: break;
  }
  return "ok";
}

const char* AnswerName(Answer answer) {
  switch (answer) {
    case Answer::Cancel: return "Cancel";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    // Answers are written capitalised, unlike the other names, and Ok and any value outside the
    // enum both give "OK".
    case Answer::Ok: break;
  }
  return "OK";
}

std::string ControlsJson(const Form& form) { return JsonLine(ControlsArray(form)); }

void Transcript::FormOpened(const Form& form) {
  Append(JsonLine({{"event", "open"},
                   {"template", form.Template().id},
                   {"title", JsonText(form.Title())},
                   {"controls", ControlsArray(form)}}));
}

void Transcript::FormClosed(const Form& form, bool exhausted) {
  Json event = {{"event", "close"},
                {"template", form.Template().id},
                {"result", form.Result()},
                {"controls", ControlsArray(form)}};
  // The "exhausted" key appears only when it is true, so a reader must treat its absence as false.
  if (exhausted) event["exhausted"] = true;
  Append(JsonLine(event));
}

void Transcript::Message(const MessageBoxRequest& message, Answer answer, bool exhausted) {
  Json event = {{"event", "message"},
                {"caption", JsonText(message.caption)},
                {"text", JsonText(message.text)},
                {"icon", IconName(message.icon)},
                {"buttons", ButtonsName(message.buttons)},
                {"answer", AnswerName(answer)}};
  if (exhausted) event["exhausted"] = true;
  Append(JsonLine(event));
}

void Transcript::File(const FileDialogRequest& dialog, const std::optional<std::string>& answer,
                      bool exhausted) {
  Json options = Json::array();
  for (const std::string& option : dialog.options) options.push_back(JsonText(option));
  // With no answer, "answer" is written as JSON null, which keeps it distinct from an empty
  // string.
  Json event = {{"event", "file"},
                {"mode", dialog.save ? "save" : "open"},
                {"title", JsonText(dialog.title)},
                {"folder", JsonText(dialog.folder)},
                {"name", JsonText(dialog.name)},
                {"filter", JsonText(dialog.filter)},
                {"ext", JsonText(dialog.defaultExtension)},
                {"options", std::move(options)},
                {"answer", answer ? JsonText(*answer) : Json(nullptr)}};
  if (exhausted) event["exhausted"] = true;
  Append(JsonLine(event));
}

void Transcript::Cursor(bool wait) { Append(JsonLine({{"event", "cursor"}, {"wait", wait}})); }

void Transcript::Error(const std::string& text) {
  // Goes to standard error before Append, so the message is shown even when the variable is unset
  // or the file cannot be opened.
  std::fprintf(stderr, "koraie: %s\n", text.c_str());
  Append(JsonLine({{"event", "error"}, {"text", JsonText(text)}}));
}

void Transcript::Append(const std::string& line) {
  auto path = platform::GetEnv("KORA_IE_TRANSCRIPT");
  // When the variable is unset or empty, every event is a no-op.
  if (!path || path->empty()) return;
  // Binary append mode keeps the earlier lines and writes each newline as a single byte.
  std::FILE* file = std::fopen(path->c_str(), "ab");
  if (!file) {
    // Reports a failing path only when it differs from the last one reported, so a lasting failure
    // prints one message instead of one per event.
    if (failedPath_ != *path) {
      failedPath_ = *path;
      std::fprintf(stderr, "koraie: cannot write the transcript %s\n", path->c_str());
    }
    return;
  }
  std::fwrite(line.data(), 1, line.size(), file);
  std::fputc('\n', file);
  // Closing after each line flushes it, so the file holds every event written so far.
  std::fclose(file);
}

Transcript& ActiveTranscript() {
  // A function-local static gives all callers one transcript, created on first use, so failedPath_
  // is shared by all of them.
  static Transcript transcript;
  return transcript;
}

}  // namespace koraie::ui
