#include "ui/common/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QListWidget>
#include <QTimer>

namespace vantrosel {
namespace {

// Never drawn and never focused: it exists only as what screen readers see, for a few seconds
// after each announcement; after that a screen reader's review of the window no longer finds
// an old message in it.
class Announcer final : public QWidget {
 public:
  explicit Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName("Announcement");
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    withdraw_.setSingleShot(true);
    withdraw_.setInterval(3000);
    connect(&withdraw_, &QTimer::timeout, this, [this] {
      QAccessibleEvent hidden(this, QAccessible::ObjectHide);
      showing_ = false;
      QAccessible::updateAccessibility(&hidden);
      setAccessibleName(QString());
    });
  }

  void Tell(const QString& text) {
    setAccessibleName(text);
    showing_ = true;
    withdraw_.start();
    // Screen readers speak a notification when it is shown, as the new name it carries.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
  bool Showing() const { return showing_; }

 private:
  QTimer withdraw_;
  bool showing_ = false;
};

class AnnouncerAccessible final : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Notification) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const bool showing = static_cast<const Announcer*>(widget())->Showing();
    state.invisible = !showing;
    state.offscreen = !showing;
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
  auto* announcer = dynamic_cast<Announcer*>(
      window->findChild<QWidget*>("Announcement", Qt::FindDirectChildrenOnly));
  if (announcer == nullptr) announcer = new Announcer(window);
  announcer->Tell(text);
}

void TellCurrentEntrySoon(QListWidget* list) {
  if (list == nullptr || !QAccessible::isActive()) return;
  QTimer::singleShot(0, list, [list] {
    if (!list->hasFocus()) return;
    QAccessibleEvent focus(list, QAccessible::Focus);
    if (const int row = list->currentRow(); row >= 0) focus.setChild(row);
    QAccessible::updateAccessibility(&focus);
  });
}

}  // namespace vantrosel
