#pragma once
// A form shown as a Qt dialog: one widget per template control, placed at its
// dialog-unit rectangle. User actions go to the form's User* methods, so its
// handlers run; the form's own changes come back through ControlObserver.
#include <exception>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QDialog>

#include "ui/backends/qt/dialog_units.h"
#include "ui/controls.h"

namespace koraie::ui {
class Form;
}

namespace koraie::ui::qt {

// The object name of a control's widget, "control-<id>".
QString ControlObjectName(int id);

class FormWindow : public QDialog, public ControlObserver {
 public:
  FormWindow(Form& form, QWidget* parent);
  ~FormWindow() override;
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // Shows the dialog and runs its modal loop until the form has ended. An
  // exception thrown by a handler ends the loop and leaves from here, never
  // through the toolkit's event handling.
  void RunModal();

  const BaseUnits& Units() const { return units_; }

  // ControlObserver
  void ControlChanged(int id) override;
  void TitleChanged() override;
  void FocusRequested(int id) override;

 protected:
  // Escape and the close box.
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Build();
  QWidget* MakeWidget(const ControlState& state);
  void Place(QWidget& widget, const ControlTemplate& control);
  // Runs one user action on the form, then brings the widgets up to date and
  // ends the loop when the form has ended.
  void Act(int id, const std::function<void()>& action);
  void SyncPending();
  void Sync(int id);
  void ApplyListSelection(int id, const std::vector<int>& rows);

  Form& form_;
  BaseUnits units_;
  std::map<int, QWidget*> widgets_;  // by control id; the form's state is per id
  std::set<int> pending_;            // controls the form changed since the last sync
  bool syncScheduled_ = false;
  bool syncing_ = false;
  std::function<void()> quitLoop_;
  std::exception_ptr failure_;  // what a handler threw
};

}  // namespace koraie::ui::qt
