#pragma once

class QCoreApplication;

namespace tremolas {

// Installs Qt's own translations (standard buttons, the print dialog, the
// context menus of the fields) for the system's language, or Spanish where
// Qt has none for it, as the program's own texts are Spanish.
void InstallQtTranslations(QCoreApplication& application);

}  // namespace tremolas
