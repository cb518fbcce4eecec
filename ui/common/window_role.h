#pragma once
// How screen readers meet the program's own windows.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1String>
#include <QObject>
#include <QString>
#include <QWidget>

namespace vantrosel {

namespace window_role_detail {
template <class Window>
QAccessibleInterface* WindowFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(Window::staticMetaObject.className()) && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  return nullptr;
}
}  // namespace window_role_detail

// Screen readers meet each window of this class as a frame with its title, as they meet the
// main window: not as an anonymous panel, nor as a dialog, whose every text Orca reads before
// each announcement. Installed once per class, at the first window made.
template <class Window>
void ShowAsWindowToScreenReaders() {
  static const bool installed = [] {
    QAccessible::installFactory(window_role_detail::WindowFactory<Window>);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace vantrosel
