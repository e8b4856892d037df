#pragma once
// A form shown as a Qt dialog: one widget per template control, placed at its
// dialog-unit rectangle. The window session takes the user's actions to the
// form and brings the form's changes back; this class is the Qt steps.
#include <functional>
#include <map>
#include <string>

#include <QDialog>

#include "ui/backends/qt/dialog_units.h"
#include "ui/backends/window_session.h"
#include "ui/controls.h"

namespace koraie::ui {
class Form;
}

namespace koraie::ui::qt {

// The object name of a control's widget, "control-<id>".
QString ControlObjectName(int id);

class FormWindow : public QDialog, private WindowToolkit {
 public:
  FormWindow(Form& form, QWidget* parent);
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // Shows the dialog and runs its modal loop until the form has ended. An
  // exception thrown by a handler ends the loop and leaves from here, never
  // through the toolkit's event handling.
  void RunModal();

  const BaseUnits& Units() const { return units_; }

 protected:
  // Escape and the close box.
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Build();
  QWidget* MakeWidget(const ControlState& state);
  void Place(QWidget& widget, const ControlTemplate& control);

  // WindowToolkit
  bool RunLoop() override;
  void EndLoop(int result) override;
  bool ScheduleSync() override;
  void WriteControl(const ControlState& state) override;
  void WriteTitle(const std::string& title) override;
  void FocusControl(int id) override;
  void SaveSnapshot(const std::string& name) override;

  Form& form_;
  WindowSession session_;
  BaseUnits units_;
  std::map<int, QWidget*> widgets_;  // by control id; the form's state is per id
  std::function<void()> quitLoop_;
};

}  // namespace koraie::ui::qt
