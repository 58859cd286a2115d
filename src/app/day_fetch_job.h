#pragma once
// The day fetch ("获取") in a program: the click, the worker's run that rebuilds the
// history and runs the full pass, its cancel, and automatic mode's recovery over a gap.
#include "acquire/day_fetch.h"
#include "app/program.h"

namespace pk {

// The click on "按钮_获取数据": refuses while automatic mode runs and while the date box
// holds text that is no real date, disables both acquisition buttons, empties the
// results box and starts the worker.
void ClickDayFetch(Program& program);

// The worker's run (takes the draw lock): empties the history, loads the day answer and
// runs the full pass. Part 0 of the status bar names the source being tried. An answer
// that holds no complete draw, or any malformed draw, is not loaded; when neither source
// gives a usable one the user is told in one message ("获取数据失败，请重新获取！") and
// part 0 of the status bar names each source and why it failed. A cancelled fetch loads
// nothing and asks nothing.
void RunDayFetch(Program& program);

// The click on "按钮_取消获取" (shown while a fetch runs): the reads in flight end within
// about a second, no further source is tried, and the buttons come back.
void CancelDayFetch(Program& program);

// Automatic mode's way over a gap that the bulletin page cannot bridge (a long outage, a
// computer that slept), taking the draw lock: the day fetch's answer from the bulletin
// pages (the draw page's failure would be a message box) continues the history
// from its newest draw, followed by the incremental pass; an answer that no longer reaches
// back to that draw rebuilds the history with the full pass, as a day fetch does. Automatic
// mode goes on either way; part 0 of the status bar says what was done. Without an answer
// nothing changes and the next step tries again.
void RecoverGap(Program& program);

// Connects "按钮_获取数据" and its cancel.
void SetUpDayFetch(Program& program);

}  // namespace pk
