#include "ui/common/message_boxes.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace vantrosel {

// The box stays above the window it interrupts; its place is the screen's centre anyway.
CentredMessageBox::CentredMessageBox(QMessageBox::Icon icon, const QString& text)
    : QMessageBox(QApplication::activeWindow()) {
  setObjectName("MessageBox");
  setIcon(icon);
  setWindowTitle(MessageBoxTitle());
  setText(text);
  setTextFormat(Qt::PlainText);  // names typed by users are never markup
  setWindowModality(Qt::ApplicationModal);
  // Orca 48 reads an alert's description, but no text of fewer than three words that labels
  // nothing ("falscher Wert"); Orca 43 reads both. So the text is the box's description, and
  // its label is tied to the default button, which keeps either from reading it twice.
  setAccessibleDescription(text);
}

void CentredMessageBox::showEvent(QShowEvent* event) {
  if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      label != nullptr && defaultButton() != nullptr) {
    label->setBuddy(defaultButton());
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
