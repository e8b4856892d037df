/*
 * Carries out the backend's calls with Qt. MakeQtBackend returns a backend only when the Qt
 * application can be ensured. RunModal shows a form in a FormWindow, and ShowMessage and
 * ShowFileDialog map requests onto a QMessageBox and a non-native QFileDialog, then translate the
 * answers back. SetWaitCursor pairs override cursors with a depth count. Both dialogs schedule a
 * snapshot that is taken once their loop is running.
 */
#include "ui/backends/qt/qt_backend.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include "ui/backends/qt/application.h"
#include "ui/backends/qt/file_filter.h"
#include "ui/backends/qt/form_window.h"
#include "ui/backends/qt/snapshot.h"
#include "ui/backends/qt/text_conversion.h"
#include "ui/form.h"

namespace koraie::ui {

std::unique_ptr<Backend> MakeQtBackend() {
  // Null when EnsureApplication fails.
  if (!qt::EnsureApplication()) return nullptr;
  return std::make_unique<qt::QtBackend>();
}

namespace qt {

namespace {

// Icon::None, and any value the switch does not match, gives no icon.
QMessageBox::Icon BoxIcon(Icon icon) {
  switch (icon) {
    case Icon::Stop: return QMessageBox::Critical;
    case Icon::Info: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

bool HasOption(const FileDialogRequest& dialog, const char* word) {
  return std::find(dialog.options.begin(), dialog.options.end(), word) != dialog.options.end();
}

}  // namespace

// The exhausted flag is not touched here or in the two dialogs.
void QtBackend::RunModal(Form& form, bool&) {
  FormWindow window(form, DialogParent());
  window.RunModal();
}

Answer QtBackend::ShowMessage(const MessageBoxRequest& message, bool&) {
  QMessageBox box(BoxIcon(message.icon), ToQt(message.caption), ToQt(message.text),
                  QMessageBox::NoButton, DialogParent());
  box.setObjectName(QStringLiteral("message-box"));
  box.setTextFormat(Qt::PlainText);
  // The first button is the default one; Escape answers Cancel or, with OK
  // alone, OK; a Yes/No box has no Escape, as on the classic desktop.
  switch (message.buttons) {
    case Buttons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case Buttons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case Buttons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      break;
  }
  // The zero-delay timer fires once exec's loop is running, so the picture shows the box as
  // displayed; it is owned by the box and cannot outlive it.
  QTimer::singleShot(0, &box, [&box] { SaveSnapshot(box, "message"); });
  switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Any other result falls back to DefaultAnswer for the request's buttons.
    default: return DefaultAnswer(message.buttons);
  }
}

std::optional<std::string> QtBackend::ShowFileDialog(const FileDialogRequest& dialog, bool&) {
  QFileDialog chooser(DialogParent(), ToQt(dialog.title), PathToQt(dialog.folder));
  chooser.setObjectName(QStringLiteral("file-dialog"));
  // Qt's own dialog: the same on every desktop, and it works without one.
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  chooser.setOption(QFileDialog::HideNameFilterDetails);
  chooser.setAcceptMode(dialog.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The file must exist only when opening and when the options list "filemustexist"; saving always
  // accepts new names.
  const bool mustExist = !dialog.save && HasOption(dialog, "filemustexist");
  chooser.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // Qt asks before overwriting only when "overwriteprompt" is among the options.
  chooser.setOption(QFileDialog::DontConfirmOverwrite, !HasOption(dialog, "overwriteprompt"));
  const QStringList filters = NameFilters(ParseFilter(dialog.filter));
  if (!filters.isEmpty()) chooser.setNameFilters(filters);
  if (!dialog.defaultExtension.empty()) chooser.setDefaultSuffix(ToQt(dialog.defaultExtension));
  if (!dialog.name.empty()) chooser.selectFile(PathToQt(dialog.name));
  const std::string picture = dialog.save ? "save" : "open";
  QTimer::singleShot(0, &chooser, [&chooser, picture] { SaveSnapshot(chooser, picture); });
  // Cancelling, or accepting with no selection, gives nullopt; otherwise the first selected file,
  // converted back to a local path.
  if (chooser.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = chooser.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return PathFromQt(chosen.front());
}

// Each on pushes one override cursor, and each off pops one only while waitDepth_ is positive. For
// example, on, on, off leaves a wait cursor and a depth of 1, and an extra off is ignored.
void QtBackend::SetWaitCursor(bool on) {
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++waitDepth_;
  } else if (waitDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --waitDepth_;
  }
}

}  // namespace qt
}  // namespace koraie::ui
