#pragma once
// Qt's own Chinese texts for its standard buttons and dialogs (确定, 是, 否, 保存, the
// file dialog), so that they speak the program's language whatever the system locale.
class QCoreApplication;

namespace pk {

// Installs Qt's Simplified Chinese translations; false when none are on the system.
bool LoadQtTranslations(QCoreApplication& app);

}  // namespace pk
