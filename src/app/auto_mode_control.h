#pragma once
// Automatic mode in a program: the button "按钮_自动" that starts and stops it and the
// one-second timer "时钟_倒计时" whose countdown starts a live feed step after each draw.
#include "acquire/auto_mode.h"
#include "app/program.h"

namespace pk {

// Recomputes the countdown from the server clock; withBulletin first reads the online
// bulletin, which refreshes that clock. Without any server time yet the countdown stays.
void ScheduleNextDraw(Program& program, bool withBulletin);

// The click on "按钮_自动": starts or stops automatic mode.
void ToggleAutoMode(Program& program);

// One tick of the timer "时钟_倒计时": counts down and shows the seconds, or at zero
// starts a live feed step and waits 299 seconds unless the step reads a server time.
void CountdownTick(Program& program);

// Connects the button and the timer of the main window.
void SetUpAutoMode(Program& program);

}  // namespace pk
