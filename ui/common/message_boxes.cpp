#include "ui/common/message_boxes.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ui/common/related_label_accessible.h"

namespace vantrosel {
namespace {

// What screen readers see of a box's text: the text as it stands, which labels the box's
// default button. Orca 48 reads an alert's description but no text of fewer than three words
// that labels nothing ("falscher Wert"); Orca 43 reads both. So the text is also the box's
// description, and this tie keeps either from reading it twice. A buddy would make the same
// tie, but would turn an "&" in the text (a profile "R&D") into an access key.
class MessageTextAccessible final : public RelatedLabelAccessible {
 public:
  explicit MessageTextAccessible(QLabel* label)
      : RelatedLabelAccessible(label, QAccessible::Labelled) {}

 protected:
  QString Name() const override { return static_cast<const QLabel*>(widget())->text(); }
  QWidget* Related() const override {
    const auto* box = qobject_cast<const QMessageBox*>(widget()->window());
    return box != nullptr ? box->defaultButton() : nullptr;
  }
};

QAccessibleInterface* MessageTextFactory(const QString&, QObject* object) {
  auto* label = qobject_cast<QLabel*>(object);
  if (label == nullptr || label->objectName() != QLatin1String("qt_msgbox_label") ||
      dynamic_cast<CentredMessageBox*>(label->window()) == nullptr) {
    return nullptr;
  }
  return new MessageTextAccessible(label);
}

// The window a new box belongs to. Asked for before the box and its label are made, it first
// installs the factory, which has to be in place before Qt makes the label's interface.
QWidget* ParentOfANewBox() {
  static const bool installed = [] {
    QAccessible::installFactory(MessageTextFactory);
    return true;
  }();
  Q_UNUSED(installed);
  return QApplication::activeWindow();
}

}  // namespace

// The box stays above the window it interrupts; its place is the screen's centre anyway.
CentredMessageBox::CentredMessageBox(QMessageBox::Icon icon, const QString& text)
    : QMessageBox(ParentOfANewBox()) {
  setObjectName("MessageBox");
  setIcon(icon);
  setWindowTitle(MessageBoxTitle());
  setText(text);
  setTextFormat(Qt::PlainText);  // names typed by users are never markup
  setWindowModality(Qt::ApplicationModal);
  setAccessibleDescription(text);  // for screen readers: see MessageTextAccessible
}

void CentredMessageBox::showEvent(QShowEvent* event) {
  // Qt leaves 50 pixels beside the title, less than a frame's icon and buttons take: under
  // Openbox the title of a short message ("falscher Wert") showed as "...". The box sizes itself
  // to its layout each time that changes, so the room is kept in the layout, under the rest.
  if (auto* grid = qobject_cast<QGridLayout*>(layout()); grid != nullptr && !titleRoomKept_) {
    titleRoomKept_ = true;
    QFont titleFont = font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const QMargins margins = grid->contentsMargins();
    const int room = title.horizontalAdvance(windowTitle()) + 8 * title.height() + 16 -
                     margins.left() - margins.right();
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0, 1,
                  grid->columnCount());
  }
  QMessageBox::showEvent(event);  // settles the box's final size
  QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame = frameGeometry();
  frame.moveCenter(screen->geometry().center());
  move(frame.topLeft());
}

void ShowWithOk(QMessageBox::Icon icon, const QString& text) {
  CentredMessageBox box(icon, text);
  QPushButton* ok = box.addButton("&OK", QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

QString MessageBoxTitle() {
  // Qt finds no file path where the folder's name is not UTF-8; the name run is the same file's.
  const QString path = QCoreApplication::applicationFilePath();
  return QFileInfo(path.isEmpty() ? QCoreApplication::arguments().value(0) : path).fileName();
}

}  // namespace vantrosel
