/*
 * Turns a MessageBoxRequest into system message box flags, shows the box and turns its return
 * value back into an Answer.
 */
#include "ui/backends/win32/message_box.h"

#include "platform/win32/wide_text.h"
#include "ui/backends/win32/snapshot.h"

namespace koraie::ui::win32 {

// Icon::None adds no icon flag; the button set is always one of three.
UINT MessageBoxFlags(const MessageBoxRequest& message) {
  UINT flags = 0;
  switch (message.icon) {
    case Icon::Stop: flags |= MB_ICONHAND; break;
    case Icon::Info: flags |= MB_ICONASTERISK; break;
    case Icon::Warning: flags |= MB_ICONEXCLAMATION; break;
    case Icon::Question: flags |= MB_ICONQUESTION; break;
    case Icon::None: break;
  }
  switch (message.buttons) {
    case Buttons::Ok: flags |= MB_OK; break;
    case Buttons::OkCancel: flags |= MB_OKCANCEL; break;
    case Buttons::YesNo: flags |= MB_YESNO; break;
  }
  return flags;
}

Answer AnswerOf(int boxResult, Buttons buttons) {
  switch (boxResult) {
    case IDOK: return Answer::Ok;
    // Escape or the close box on an OK-only box returns IDCANCEL, which counts as Ok.
    case IDCANCEL: return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    case IDYES: return Answer::Yes;
    case IDNO: return Answer::No;
    // Zero, returned when the box could not be shown, or any other value gets the default.
    default: return DefaultAnswer(buttons);
  }
}

Answer ShowMessageBox(const MessageBoxRequest& message, HWND owner) {
  // The snapshot object lives until the box has closed.
  SnapshotOfNextDialog snapshot("message");
  // Without an owner the box still keeps the whole thread waiting.
  const UINT modality = owner ? MB_APPLMODAL : MB_TASKMODAL;
  const int result = ::MessageBoxW(owner, platform::win32::Widen(message.text).c_str(),
                                   platform::win32::Widen(message.caption).c_str(),
                                   MessageBoxFlags(message) | modality);
  return AnswerOf(result, message.buttons);
}

}  // namespace koraie::ui::win32
