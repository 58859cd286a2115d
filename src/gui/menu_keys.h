#pragma once
// The keyboard's way into the menus, as in any Qt program: Alt plus the letter after a
// menu's title, and shortcuts for the items used most. The captions themselves stay the
// program's own; only what Qt shows gets the mnemonic.
#include <QKeySequence>
#include <QString>
#include <string>

namespace pk {

// "文件" → "文件(&F)"; a caption without a letter of its own is shown as it is.
QString MenuTitle(const std::string& caption);

// The shortcut of a menu item; empty for items without one.
QKeySequence MenuItemShortcut(const std::string& item);

}  // namespace pk
