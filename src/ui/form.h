#pragma once
// Base of every modal form: a template, the live control state, field
// exchange, and handlers by control id and notification.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls.h"
#include "ui/template.h"

namespace koraie::ui {

class DataExchange;

class Form {
 public:
  explicit Form(const DialogTemplate& dialogTemplate);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Shows the form modally through the active backend; returns kResultOk,
  // kResultCancel or the value passed to EndDialog.
  int DoModal();

  const DialogTemplate& Template() const { return template_; }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);

  // --- control state, for the form's own logic --------------------------
  bool HasControl(int id) const;
  const ControlState& Control(int id) const;
  const std::vector<ControlState>& Controls() const { return controls_; }

  void SetText(int id, std::string text);
  const std::string& Text(int id) const;
  void SetLimit(int id, std::size_t limit);
  void SetChecked(int id, bool checked);
  bool IsChecked(int id) const;
  // Checks checkId and clears the other radio buttons of its group.
  void CheckRadio(int checkId);
  void Show(int id, bool visible);
  void Enable(int id, bool enabled);
  void Focus(int id);

  void ClearItems(int id);
  int AddItem(int id, std::string text, std::int64_t data = 0);
  // Puts an entry at `index` (clamped to the list) whatever the list's
  // sorting, as inserting at a position does; the selection stays on its
  // entry. Returns the index used.
  int InsertItem(int id, int index, std::string text, std::int64_t data = 0);
  // Removes entry `index`; a selection of it is cleared.
  void RemoveItem(int id, int index);
  void SelectItem(int id, int index);
  int SelectedItem(int id) const;
  std::int64_t ItemData(int id, int index) const;

  void SetColumns(int id, std::vector<ListColumn> columns);
  void SetColumnWidth(int id, int column, int width);
  void ClearRows(int id);
  int AddRow(int id, std::vector<std::string> cells, std::int64_t data = 0);
  void SetRows(int id, std::vector<ListRow> rows);
  void SelectRow(int id, int row, bool selected);
  // Marks the column a list view was last sorted by, and the direction of
  // that sort, for the header to show; -1 marks none.
  void SetSortIndicator(int id, int column, bool ascending);
  std::vector<int> SelectedRows(int id) const;

  // Ends the modal loop after the current handler returns.
  void EndDialog(int result);
  bool Ended() const { return ended_; }
  int Result() const { return result_; }

  // Moves the bound fields into the controls (false) or back, validating
  // them (true). Returns false when validation failed; the user has then
  // been told why.
  bool UpdateData(bool saveAndValidate);

  // --- user actions, called by backends ---------------------------------
  // Each applies the action as the user would make it, then runs the
  // matching notification handlers.
  void UserType(int id, const std::string& text);
  void UserClick(int id);
  void UserSelect(int id, int index);
  // A window's list view now has exactly `rows` selected: rows no longer
  // selected are cleared quietly, each newly selected row is a UserSelect.
  void UserSelectRows(int id, const std::vector<int>& rows);
  void UserDoubleClick(int id, const std::optional<std::string>& firstColumn);
  // A double click on row `row` of list view `id` (-1 or out of range: on
  // no row), told by the row's first column as above.
  void UserDoubleClickRow(int id, int row);
  void UserHeaderClick(int id, int column);
  void UserNavigate(int id, const std::string& path);
  void UserAccept(int id);
  void UserCancel();  // Escape or the close box

  // Filters text as typing into edit `id` would (digits only, capitals,
  // typing limit).
  std::string TypedText(int id, const std::string& text) const;

  void SetObserver(ControlObserver* observer) { observer_ = observer; }

 protected:
  // Called before the form is shown; the default moves fields into controls.
  virtual void OnInitDialog();
  // Default OK: validate and end with kResultOk.
  virtual void OnOK();
  // Default Cancel: end with kResultCancel.
  virtual void OnCancel();
  // Binds the form's fields to controls, in declaration order.
  virtual void DoDataExchange(DataExchange& exchange);

  using Handler = std::function<void(const Event&)>;
  // Registers the handler of control `id`'s notification `code`. An id the
  // template lacks is a programming error (std::logic_error); kIdOk and
  // kIdCancel are always taken, since Enter and Escape reach them even
  // without such buttons.
  void On(int id, Notify code, Handler handler);

 private:
  ControlState& Mutable(int id);
  void Changed(int id);
  void Dispatch(const Event& event);

  DialogTemplate template_;
  std::string title_;
  std::vector<ControlState> controls_;
  std::map<std::pair<int, Notify>, Handler> handlers_;
  ControlObserver* observer_ = nullptr;
  bool ended_ = false;
  int result_ = 0;
};

}  // namespace koraie::ui
