#pragma once
// The main window's pages and lists that nothing in this version fills say so in one
// line, so that a blank page is not taken for a fault. Their controls stay as they are.
#include <QString>

class QWidget;

namespace pk {

class WindowView;

inline const QString kEmptyPageNote = QStringLiteral("本版本中此页暂无内容。");
inline const QString kEmptyListNote = QStringLiteral("本版本暂无内容");

// Puts the note at the top of each such page and over each such list while it is empty.
void NoteEmptyPages(WindowView& main);

}  // namespace pk
