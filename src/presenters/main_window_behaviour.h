#pragma once
// The main window's own behaviour: the tip line, the flashing tray icon, the tray clicks,
// closing and minimising to the tray (or, on a desktop without a tray, to the task bar),
// the exit confirmation and the about window.
#include "presenters/main_window_controls.h"  // kTrayIcon, kTipTimer, kTrayFlashTimer

namespace pk {

struct Desk;

inline constexpr const char* kExitQuestion = "是否退出程序？";
inline constexpr const char* kExitTitle = "退出";

// Connects the handlers above to the main window's controls and menus.
void SetUpMainWindowBehaviour(Desk& desk);

// One tick of the tip timer: the next tip (wrapping to the first) in status bar part 1.
void ShowNextTip(Desk& desk);
// One tick of the flash timer: stops when the main window is visible, else alternates the
// program icon and the newest champion's icon.
void FlashTrayIcon(Desk& desk);
// A tray event (1 left click, 3 right click).
void HandleTrayEvent(Desk& desk, int code);
// Shows the main window in normal state in front, the program icon back, flashing stopped.
void RestoreMainWindow(Desk& desk);
// "退出": asks, and on Yes removes the tray icon and ends the program.
void AskExit(Desk& desk);

}  // namespace pk
