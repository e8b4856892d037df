#pragma once
// The system's window, common-control and common-dialog headers, for the
// win32 backend only: its toolkit is the system's own window layer.
#include "platform/win32/windows_api.h"

#include <commctrl.h>
#include <commdlg.h>
