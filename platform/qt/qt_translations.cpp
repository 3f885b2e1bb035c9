#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tremolas {
namespace {

constexpr const char* kFallbackLanguage = "es";

}  // namespace

void InstallQtTranslations(QCoreApplication& application) {
  // The translator lives as long as the application, which deletes it.
  auto* translator = new QTranslator(&application);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (translator->load(QLocale::system(), "qtbase", "_", folder) ||
      translator->load(QLocale(kFallbackLanguage), "qtbase", "_", folder)) {
    QCoreApplication::installTranslator(translator);
  }
}

}  // namespace tremolas
