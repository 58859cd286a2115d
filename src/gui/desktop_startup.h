#pragma once
// What the desktop program does around its event loop: start-up, the windows on screen,
// the demo and the screenshot runs, and the orderly end.
#include <functional>
#include <memory>

#include "gui/gui_options.h"

namespace pk {

class DemoRun;
class GuiShell;
class QtPlatform;
struct Program;

// Gives the application a font with Chinese glyphs: WenQuanYi Zen Hei where it is
// installed (the offscreen platform finds no CJK font by itself).
void UseChineseFont();

// The application's name and version, which the help and version texts show; needs no
// window system.
void NameDesktopApplication();

// What every run of the desktop program sets on its QApplication: its name and version,
// an end only through the program's exit (the main window hides to the tray, so the
// last window closing is no end), the font and the program icon.
void PrepareDesktopApplication();

// One started desktop program: the program's start-up has run (after the demo's
// simulator, when asked for, so that start-up reads the simulator's bulletin), its
// windows are on screen and the main window is shown. The QApplication must exist.
class DesktopProgram {
 public:
  DesktopProgram(QtPlatform& platform, const GuiOptions& options);
  // Lets the program's jobs finish (answering what they still ask) before the program
  // and its windows go.
  ~DesktopProgram();
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

  Program& program() { return *program_; }
  GuiShell& shell() { return *shell_; }
  // False when start-up ended the program (a second instance).
  bool Started() const { return started_; }

 private:
  QtPlatform& platform_;
  std::unique_ptr<Program> program_;
  // Made before start-up and ended before the program, so that the simulator outlives
  // every job that reads it.
  std::unique_ptr<DemoRun> demo_;
  std::unique_ptr<GuiShell> shell_;
  bool started_ = false;
};

// Starts the program as the options say and runs the event loop until the program is
// ended through the platform; returns the process exit code. `started` runs once the
// windows are on screen, before the event loop (a probe's way in to act as the user).
int RunDesktopProgram(QtPlatform& platform, const GuiOptions& options,
                      const std::function<void(DesktopProgram&)>& started = {});

}  // namespace pk
