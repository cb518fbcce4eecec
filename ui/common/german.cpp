/*
 * Makes German the default locale before trying Qt's translations, so the locale stays set even
 * when none can be loaded.
 */
#include "ui/common/german.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vantrosel {

QTranslator* InstallGermanQtTranslations(QCoreApplication& app) {
  const QLocale german(QLocale::German, QLocale::Germany);
  QLocale::setDefault(german);
  auto* translator = new QTranslator(&app);
  if (!translator->load(german, "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    // Deleting the translator also takes it off app's list of children, so app does not delete it
    // again.
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace vantrosel
