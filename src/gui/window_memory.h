#pragma once
// The main window's size, place and open page of "总选择夹", kept in the data folder's
// settings file, so that the program opens as the user left it.
#include <string>

namespace pk {

struct Program;

inline constexpr const char* kWindowSection = "MainWindow";

// Puts what the settings file remembers into the main window's models, before the
// window shows. A place off the screen, a size below the window's own or a page that
// does not exist is left out.
void RestoreMainWindowPlace(Program& program);

// Writes the main window's models' size, place and page to the settings file.
void RememberMainWindowPlace(Program& program);

}  // namespace pk
