#include "ui/common/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vantrosel {
namespace {

// Never drawn and never focused: it exists only as what screen readers see.
class Announcer final : public QWidget {
 public:
  explicit Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName("Announcement");
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }
};

class AnnouncerAccessible final : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Notification) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = false;
    state.offscreen = false;
    return state;
  }
};

QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object) {
  if (auto* announcer = dynamic_cast<Announcer*>(object)) return new AnnouncerAccessible(announcer);
  return nullptr;
}

}  // namespace

void Announce(QWidget* window, const QString& text) {
  if (window == nullptr || !QAccessible::isActive()) return;
  static const bool installed = [] {
    QAccessible::installFactory(AnnouncerFactory);
    return true;
  }();
  Q_UNUSED(installed);
  QWidget* announcer = window->findChild<QWidget*>("Announcement", Qt::FindDirectChildrenOnly);
  if (dynamic_cast<Announcer*>(announcer) == nullptr) announcer = new Announcer(window);
  announcer->setAccessibleName(text);
  // Screen readers speak a notification when it is shown, as the new name it carries.
  QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace vantrosel
