#pragma once
// Pictures of the dialogs for review without a screen: with
// KORA_IE_SNAPSHOTS=DIR every dialog writes DIR/<name>-<n>.png when it opens,
// <name> being the template id of a form ("2001-1.png"), n counting from 1
// and skipping files that are already there.
#include <string>

class QWidget;

namespace koraie::ui::qt {

// The path written, or an empty text when no snapshot was asked for or it
// could not be written (then the transcript says why).
std::string SaveSnapshot(QWidget& window, const std::string& name);

}  // namespace koraie::ui::qt
