#pragma once
// The program's message boxes: centred on the screen, titled with the executable's file name,
// plain text. Shared by the production seams and the printing module.

#include <QMessageBox>
#include <QString>

namespace vantrosel {

// A message box that places itself in the middle of the screen, whatever window is active.
class CentredMessageBox final : public QMessageBox {
 public:
  CentredMessageBox(QMessageBox::Icon icon, const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool titleRoomKept_ = false;
};

// A box with the one button "&OK", which Enter and Escape press too.
void ShowWithOk(QMessageBox::Icon icon, const QString& text);

// The title of every message box: the executable's file name with its extension.
QString MessageBoxTitle();

}  // namespace vantrosel
