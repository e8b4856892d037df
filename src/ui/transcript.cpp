#include "ui/transcript.h"

#include <cstdio>

#include "platform/environment.h"
#include "ui/form.h"
#include "ui/json.h"

namespace koraie::ui {

namespace {

std::string ControlJson(const ControlState& control) {
  JsonObject object;
  object.Number("id", control.id)
      .Text("kind", KindName(static_cast<int>(control.kind)))
      .Text("text", control.text)
      .Bool("visible", control.visible)
      .Bool("enabled", control.enabled);
  switch (control.kind) {
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
      object.Bool("checked", control.checked);
      break;
    case ControlKind::DropDownList: {
      std::string items = "[";
      for (const ListItem& item : control.items) {
        if (items.size() > 1) items += ",";
        items += JsonString(item.text);
      }
      object.Raw("items", items + "]").Number("selected", control.selected);
      break;
    }
    case ControlKind::ListView: {
      std::string columns = "[";
      for (const ListColumn& column : control.columns) {
        if (columns.size() > 1) columns += ",";
        columns += JsonObject().Text("title", column.title).Number("width", column.width).Close();
      }
      std::string rows = "[";
      std::string selected = "[";
      for (std::size_t i = 0; i < control.rows.size(); ++i) {
        if (rows.size() > 1) rows += ",";
        std::string cells = "[";
        for (const std::string& cell : control.rows[i].cells) {
          if (cells.size() > 1) cells += ",";
          cells += JsonString(cell);
        }
        rows += cells + "]";
        if (control.rows[i].selected) {
          if (selected.size() > 1) selected += ",";
          selected += std::to_string(i);
        }
      }
      object.Raw("columns", columns + "]").Raw("rows", rows + "]").Raw("selected", selected + "]");
      break;
    }
    default:
      break;
  }
  return object.Close();
}

}  // namespace

const char* KindName(int kind) {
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
    case Answer::Ok: break;
  }
  return "OK";
}

std::string ControlsJson(const Form& form) {
  std::string json = "[";
  for (const ControlState& control : form.Controls()) {
    if (json.size() > 1) json += ",";
    json += ControlJson(control);
  }
  return json + "]";
}

void Transcript::FormOpened(const Form& form) {
  Append(JsonObject()
             .Text("event", "open")
             .Number("template", form.Template().id)
             .Text("title", form.Title())
             .Raw("controls", ControlsJson(form))
             .Close());
}

void Transcript::FormClosed(const Form& form, bool exhausted) {
  JsonObject object;
  object.Text("event", "close")
      .Number("template", form.Template().id)
      .Number("result", form.Result())
      .Raw("controls", ControlsJson(form));
  if (exhausted) object.Bool("exhausted", true);
  Append(object.Close());
}

void Transcript::Message(const MessageBoxRequest& message, Answer answer, bool exhausted) {
  JsonObject object;
  object.Text("event", "message")
      .Text("caption", message.caption)
      .Text("text", message.text)
      .Text("icon", IconName(message.icon))
      .Text("buttons", ButtonsName(message.buttons))
      .Text("answer", AnswerName(answer));
  if (exhausted) object.Bool("exhausted", true);
  Append(object.Close());
}

void Transcript::File(const FileDialogRequest& dialog, const std::optional<std::string>& answer,
                      bool exhausted) {
  std::string options = "[";
  for (const std::string& option : dialog.options) {
    if (options.size() > 1) options += ",";
    options += JsonString(option);
  }
  JsonObject object;
  object.Text("event", "file")
      .Text("mode", dialog.save ? "save" : "open")
      .Text("title", dialog.title)
      .Text("folder", dialog.folder)
      .Text("name", dialog.name)
      .Text("filter", dialog.filter)
      .Text("ext", dialog.defaultExtension)
      .Raw("options", options + "]")
      .Raw("answer", answer ? JsonString(*answer) : "null");
  if (exhausted) object.Bool("exhausted", true);
  Append(object.Close());
}

void Transcript::Cursor(bool wait) {
  Append(JsonObject().Text("event", "cursor").Bool("wait", wait).Close());
}

void Transcript::Error(const std::string& text) {
  std::fprintf(stderr, "koraie: %s\n", text.c_str());
  Append(JsonObject().Text("event", "error").Text("text", text).Close());
}

void Transcript::Append(const std::string& line) {
  auto path = platform::GetEnv("KORA_IE_TRANSCRIPT");
  if (!path || path->empty()) return;
  std::FILE* file = std::fopen(path->c_str(), "ab");
  if (!file) {
    if (failedPath_ != *path) {
      failedPath_ = *path;
      std::fprintf(stderr, "koraie: cannot write the transcript %s\n", path->c_str());
    }
    return;
  }
  std::fwrite(line.data(), 1, line.size(), file);
  std::fputc('\n', file);
  std::fclose(file);
}

Transcript& ActiveTranscript() {
  static Transcript transcript;
  return transcript;
}

}  // namespace koraie::ui
