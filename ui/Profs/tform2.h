#pragma once
// The profile dialog: load, save (with a new name) and edit (delete, view) profiles.
// One modal run per profile action; exec() gives kModalOk, or kModalCancel for any other close.

#include <QDialog>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/common/modal_results.h"
#include "ui/common/program_state.h"
#include "ui/common/seams.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace vantrosel {

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  TForm2(ProgramState& state, Seams seams, QWidget* parent = nullptr);
  ~TForm2() override;
  // The viewer that "&Schau an" shows modally.
  void SetViewer(QDialog* viewer);

  // Event handlers, bound to the controls as their names say.
  void FormShow();
  void FormHide();
  void ListBox1Click();
  void Button3Click();
  void Button2Click(QObject* sender);  // "&Ok" and "&Abbrechen", their Tags their results
  void Button4Click();
  void Button5Click();

  // Empties the list box and fills it from ProfileNames in alphabetical order; nothing is
  // selected afterwards.
  void RefillListBox();

  // The controls are built on the first show, since the dialog waits hidden from program
  // start; EnsureBuilt and the accessors build them when called earlier.
  void EnsureBuilt();
  QListWidget* ListBox1();
  QLineEdit* Edit1();
  QLabel* Label2();

  void setVisible(bool visible) override;

  // Closing by any other means than the buttons ends the run with Cancel's result and
  // leaves ChosenProfileName alone.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class QPushButton* MakeButton(const char* name, const QString& text, const QString& tip, int top);
  void AddSorted(const QString& name);
  void LeaveNewNameEntry();
  void LayOut();
  // The selected entry's text, or empty when nothing is selected.
  std::string SelectedName();
  // The typed name as the dialog takes it: at most 255 characters.
  std::string TypedName();

  ProgramState& state_;
  Seams seams_;
  QDialog* viewer_ = nullptr;

  // The controls; Ui() is the one way to them, and builds them on first use.
  struct Controls;
  Controls& Ui();
  void Build();
  std::unique_ptr<Controls> ui_;
};

}  // namespace vantrosel
