#pragma once
// The profile viewer: shows the values stored for one profile without loading them. Every
// show reads the profile named by ChosenProfileName afresh from the profile file.

#include <QDialog>
#include <memory>

#include "ui/common/program_state.h"
#include "ui/common/seams.h"

class QLabel;

namespace vantrosel {

class TForm3 : public QDialog {
  Q_OBJECT
 public:
  TForm3(ProgramState& state, Seams seams, QWidget* parent = nullptr);
  ~TForm3() override;

  // Event handlers, bound to the window and the "&Ende" button.
  void FormShow();
  void Button1Click();

  // Closing the window another way ends the run as "&Ende" does.
  void reject() override;

  // The controls are built on the first show, since the viewer waits hidden from program
  // start; FormShow builds them too when called earlier.
  void EnsureBuilt();
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                    int pixelSize, bool bold, const QColor* color = nullptr,
                    const QString& tip = QString());
  void SetValue(QLabel* label, const QString& text);
  void Centre(QLabel* label);

  ProgramState& state_;
  Seams seams_;

  // The controls; Ui() is the one way to them, and builds them on first use.
  struct Controls;
  Controls& Ui();
  void Build();
  std::unique_ptr<Controls> ui_;
};

}  // namespace vantrosel
