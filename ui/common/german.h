#pragma once
// German for Qt's own texts (the print dialog, standard buttons) and German as the default
// locale, whatever the system's language.

class QCoreApplication;
class QTranslator;

namespace vantrosel {

// Installs Qt's German translations (qtbase_de.qm of the system) into app. Returns the
// translator, owned by app, or nullptr when the system has none.
QTranslator* InstallGermanQtTranslations(QCoreApplication& app);

}  // namespace vantrosel
