// How long the qt list view takes to show the import browser's 10,000 rows
// offscreen, against a plain tree widget filled with the same texts in the
// same run. Prints the best of several passes and their ratio.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QTreeWidget>

#include "ui/backends/qt/list_view.h"
#include "ui/controls.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs `run` the given number of times and returns the shortest pass in milliseconds. The 1e300
// start makes sure the first pass always replaces it.
double Best(int passes, const std::function<void()>& run) {
  double best = 1e300;
  for (int pass = 0; pass < passes; ++pass) {
    const Clock::time_point start = Clock::now();
    run();
    best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return best;
}

// Builds a multi-select list view state shaped like the import browser's: five columns of a name,
// width and flag, and `rows` rows of five cells each.
koraie::ui::ControlState BrowserList(int rows) {
  koraie::ui::ControlState state;
  state.kind = koraie::ui::ControlKind::ListView;
  state.style = koraie::ui::kStyleMultiSelect;
  state.columns = {{"File Name", 140, false}, {"Size", 60, true}, {"Type", 100, false},
                   {"Modified", 140, false}, {"VKT Part Name/Sheet", 700, false}};
  for (int i = 0; i < rows; ++i) {
    // The size cell cycles through 1KB to 900KB: row 0 gives "1KB", row 899 "900KB", row 901
    // "2KB".
    state.rows.push_back({{"part" + std::to_string(i) + ".kpr", std::to_string(i % 900 + 1) + "KB",
                           "KoraVKT Part", "03/05/2024 00:30 PM", "PART" + std::to_string(i) + "/1"},
                          i, false});
  }
  return state;
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform must be set before QApplication is built, so both views can be shown
  // with no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const koraie::ui::ControlState state = BrowserList(10000);

  // Each pass builds, shows and destroys a fresh view, so setup, the first layout and paint from
  // processEvents, and teardown are all in the time.
  const double list = Best(5, [&] {
    koraie::ui::qt::ListView view(state, {}, nullptr);
    view.resize(760, 380);
    view.show();
    QApplication::processEvents();
  });
  // The floor fills a stock QTreeWidget with the same cell texts; the widget takes the items added
  // in one addTopLevelItems call and deletes them with itself.
  const double floor = Best(5, [&] {
    QTreeWidget view;
    view.setColumnCount(5);
    QList<QTreeWidgetItem*> items;
    for (const koraie::ui::ListRow& row : state.rows) {
      auto* item = new QTreeWidgetItem;
      // The cells are plain ASCII text, so a Latin-1 conversion keeps them as they are.
      for (int c = 0; c < 5; ++c) item->setText(c, QString::fromLatin1(row.cells[c].c_str()));
      items.push_back(item);
    }
    view.addTopLevelItems(items);
    view.resize(760, 380);
    view.show();
    QApplication::processEvents();
  });
  // A ratio above 1 means the list view took longer than the plain tree widget.
  std::printf("qt list of 10000 rows: %.1f ms, plain tree widget %.1f ms, ratio %.2f\n", list, floor,
              list / floor);
  return 0;
}
