/*
 * Maps menu captions to Qt mnemonic titles and menu items to shortcuts, both by exact caption
 * text.
 */
#include "gui/menu_keys.h"

#include <map>

#include "qt_controls/qt_text.h"

namespace pk {

QString MenuTitle(const std::string& caption) {
  static const std::map<std::string, char> kLetters = {
      {"文件", 'F'}, {"查看", 'V'}, {"操作", 'O'}, {"帮助", 'H'}, {"更新", 'U'},
  };
  auto found = kLetters.find(caption);
  // A caption outside the table is returned unchanged, with no "(&…)" suffix.
  if (found == kLetters.end()) return ToQString(caption);
  return ToQString(caption) + QStringLiteral("(&") + QChar(found->second) + QChar(')');
}

QKeySequence MenuItemShortcut(const std::string& item) {
  if (item == "退出") return QKeySequence(Qt::CTRL | Qt::Key_Q);
  if (item == "使用帮助") return QKeySequence(Qt::Key_F1);
  if (item == "锁定") return QKeySequence(Qt::CTRL | Qt::Key_L);
  if (item == "日志记录") return QKeySequence(Qt::CTRL | Qt::Key_G);
  if (item == "配置选项") return QKeySequence(Qt::CTRL | Qt::Key_Comma);
  // Any other item, including an unknown one, gets an empty sequence.
  return {};
}

}  // namespace pk
