// Qt's own dialogs and buttons speak German like the program.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "ui/common/german.h"

namespace vantrosel {
namespace {

TEST(GermanQtTexts, ThePrintDialogAndTheStandardButtonsAreTranslated) {
  // A default-constructed QLocale copies the current default, kept here for the last line to put
  // back.
  const QLocale before;
  QTranslator* translator = InstallGermanQtTranslations(*QCoreApplication::instance());
  ASSERT_NE(translator, nullptr) << "qtbase_de.qm (qt6-translations-l10n) is missing";
  EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Drucken");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
  EXPECT_EQ(QLocale().language(), QLocale::German);
  // The translator and the default locale apply to the whole process and would otherwise carry
  // over into later tests of the same run.
  QCoreApplication::removeTranslator(translator);
  delete translator;
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace vantrosel
