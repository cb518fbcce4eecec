#include "ui/common/system_seams.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace vantrosel {

QDateTime SystemClock::Now() const { return QDateTime::currentDateTime(); }

std::filesystem::path SystemPlaces::ExecutablePath() const {
  return QCoreApplication::applicationFilePath().toStdString();
}

std::filesystem::path SystemPlaces::WindowsDirectory() const {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
}

std::filesystem::path SystemPlaces::BesideDirectory() const {
  return QCoreApplication::applicationDirPath().toStdString();
}

}  // namespace vantrosel
