#include "ui/Profs/tform2.h"

#include <QCollator>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "core/text.h"
#include "profiles/profile_names.h"
#include "profiles/profile_words.h"
#include "profiles/text_encoding.h"
#include "ui/Profs/delete_profile.h"
#include "ui/common/profile_access.h"
#include "ui/common/widget_parts.h"

namespace vantrosel {
namespace {

constexpr int kPanel2Width = 121;
constexpr int kItemHeight = 16;

// The file's own letter fold, held to ASCII: a byte of a UTF-8 sequence stays as it is.
char FoldAZ(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x80 ? static_cast<char>(FoldWindows1252Byte(byte)) : c;
}

bool SameNameAZ(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return FoldAZ(x) == FoldAZ(y); });
}

// Names as the file keeps them are what decides whether two names are one profile.
int IndexOfStoredName(const std::vector<std::string>& names, std::string_view stored) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (SameNameAZ(StoredProfileName(names[i]), stored)) return static_cast<int>(i);
  }
  return -1;
}

// The list's alphabetical order: German collation, ties broken by the code units so that
// the order never depends on the order of insertion.
bool ListsBefore(const QCollator& collator, const QString& a, const QString& b) {
  const int order = collator.compare(a, b);
  return order != 0 ? order < 0 : a < b;
}

QCollator ListCollator() { return QCollator(QLocale(QLocale::German, QLocale::Germany)); }

// A list box that, like the platform's own, has no current entry until the user picks one:
// the first arrow key then selects the first entry instead of the second.
class ProfileList final : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QListWidget::focusInEvent(event);
    if (selectedItems().isEmpty()) {
      selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
  }
};

QString Quoted(const std::string& name) { return '"' + QString::fromStdString(name) + '"'; }

}  // namespace

int IndexOfProfileName(const std::vector<std::string>& names, std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (SameNameAZ(names[i], name)) return static_cast<int>(i);
  }
  return -1;
}

TForm2::TForm2(ProgramState& state, Seams seams, QWidget* parent)
    : QDialog(parent), state_(state), seams_(seams) {
  setObjectName("Form2");
  setWindowTitle("x");
  // Maximise box only: no system menu and so no close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMaximizeButtonHint);
  setFont(SystemFont(false));
  move(33, 153);
  resize(215 + kPanel2Width, 233);
}

void TForm2::EnsureBuilt() {
  if (panel2_ != nullptr) return;
  panel2_ = MakePanel(this, "Panel2");
  button1_ = MakeButton("Button1", "&Ok", "jetzt aber", 12);
  button1_->setProperty("Tag", kModalOk);
  button2_ = MakeButton("Button2", "&Abbrechen", "nix machen", 52);
  button2_->setProperty("Tag", kModalCancel);
  button5_ = MakeButton("Button5", "&Schau an", QString(), 108);
  button3_ = MakeButton("Button3", "&Neu", "neues Profil erzeugen", 148);
  button4_ = MakeButton("Button4", "&Löschen", "Profil löschen", 188);

  panel3_ = MakePanel(this, "Panel3");
  panel1_ = MakePanel(panel3_, "Panel1");
  label1_ = new QLabel("Profil:", panel1_);
  label1_->setObjectName("Label1");
  label1_->move(8, 12);
  label1_->adjustSize();
  label2_ = new QLabel("Label2", panel1_);
  label2_->setObjectName("Label2");
  label2_->setTextFormat(Qt::PlainText);  // a profile name is never markup
  label2_->setToolTip("ausgewähltes Profil");
  label2_->move(64, 12);
  label2_->adjustSize();
  edit1_ = new QLineEdit("Edit1", panel1_);
  edit1_->setObjectName("Edit1");
  edit1_->setToolTip("Name des neuen Profils");
  edit1_->setAccessibleName("Profil:");
  edit1_->setGeometry(52, 8, 153, 24);
  IgnoreAltLetters(edit1_);
  edit1_->hide();
  listBox1_ = new ProfileList(panel3_);
  listBox1_->setObjectName("ListBox1");
  listBox1_->setAccessibleName("Profile");
  listBox1_->setSelectionMode(QAbstractItemView::SingleSelection);
  listBox1_->setUniformItemSizes(true);

  setTabOrder(button1_, button2_);
  setTabOrder(button2_, button3_);
  setTabOrder(button3_, button4_);
  setTabOrder(button4_, button5_);
  setTabOrder(button5_, edit1_);
  setTabOrder(edit1_, listBox1_);

  connect(button1_, &QPushButton::clicked, this, [this] { Button2Click(button1_); });
  connect(button2_, &QPushButton::clicked, this, [this] { Button2Click(button2_); });
  connect(button3_, &QPushButton::clicked, this, &TForm2::Button3Click);
  connect(button4_, &QPushButton::clicked, this, &TForm2::Button4Click);
  connect(button5_, &QPushButton::clicked, this, &TForm2::Button5Click);
  connect(listBox1_, &QListWidget::itemSelectionChanged, this, &TForm2::ListBox1Click);
  // A click on the entry that is already selected also leaves new-name entry.
  connect(listBox1_, &QListWidget::itemClicked, this, &TForm2::ListBox1Click);

  LayOut();
}

void TForm2::setVisible(bool visible) {
  // Before Qt shows the children, so that they appear with the dialog.
  if (visible) EnsureBuilt();
  QDialog::setVisible(visible);
}

QPushButton* TForm2::MakeButton(const char* name, const QString& text, const QString& tip,
                                int top) {
  auto* button = new QPushButton(text, panel2_);
  button->setObjectName(name);
  button->setToolTip(tip);
  // Enter means nothing in this dialog: no button becomes the default.
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setGeometry(16, top, 89, 33);
  return button;
}

void TForm2::SetViewer(QDialog* viewer) { viewer_ = viewer; }

void TForm2::FormShow() {
  EnsureBuilt();
  button3_->hide();
  button4_->hide();
  edit1_->clear();
  edit1_->hide();
  label2_->clear();
  label2_->adjustSize();
  RefillListBox();
  switch (state_.ProfileDialogMode) {
    case kProfileLoad:
      setWindowTitle("Profil laden");
      break;
    case kProfileSave:
      setWindowTitle("Profil speichern");
      button3_->show();
      break;
    case kProfileEdit:
      setWindowTitle("Profil bearbeiten");
      button4_->show();
      break;
    default:
      break;
  }
}

void TForm2::FormHide() {
  EnsureBuilt();
  button3_->hide();
  button4_->hide();
  listBox1_->clear();
}

void TForm2::ListBox1Click() {
  EnsureBuilt();
  const std::string selected = SelectedName();
  if (selected.empty()) return;
  label2_->setText(QString::fromStdString(selected));
  label2_->adjustSize();
  LeaveNewNameEntry();
}

void TForm2::Button3Click() {
  EnsureBuilt();
  label2_->clear();
  label2_->adjustSize();
  edit1_->clear();
  edit1_->show();
  edit1_->setFocus();
}

void TForm2::Button2Click(QObject* sender) {
  EnsureBuilt();
  const int tag = sender != nullptr ? sender->property("Tag").toInt() : kModalOk;
  if (tag == kModalCancel) {
    state_.ChosenProfileName.clear();
    done(kModalCancel);
    return;
  }
  if (state_.ProfileDialogMode == kProfileEdit) {
    done(kModalOk);
    return;
  }
  const std::string selected = SelectedName();
  Messages& messages = seams_.messages;
  if (edit1_->isHidden() && !selected.empty()) {
    // A hand-edited index may list its own section; saving there would wreck the index.
    if (state_.ProfileDialogMode == kProfileSave && IsIndexSectionName(selected)) {
      messages.Inform(QString::fromStdString(ProfileNameProblem(selected)));
      return;
    }
    state_.ChosenProfileName = selected;
    done(kModalOk);
    return;
  }
  // A new name is checked and kept in the form the file stores it, so that it can neither
  // land on a listed profile nor be stored under a name that does not read back.
  const std::string typed = TypedName();
  const std::string name = StoredProfileName(typed);
  if (name.empty() || state_.ProfileDialogMode != kProfileSave) {
    messages.Inform("nicht ausgewählt");
    return;
  }
  // What the name may hold depends on the file: a UTF-8 file holds every character.
  const FileEncoding encoding = OpenProfileFile(state_, seams_.places).Encoding();
  if (const std::string problem = ProfileNameProblem(typed, encoding); !problem.empty()) {
    // The typed text stays, so the user can correct it.
    messages.Inform(QString::fromStdString(problem));
    edit1_->setFocus();
    return;
  }
  // Whatever the file would take for a listed name is that profile, umlauts in either case
  // included: creating it would overwrite the listed one.
  if (IndexOfNameInFile(state_.ProfileNames, name) >= 0) {
    messages.Inform(Quoted(name) + " existiert bereits");
    LeaveNewNameEntry();
    return;
  }
  if (!messages.Confirm("Profil " + Quoted(name) + "\nwird angelegt")) {
    LeaveNewNameEntry();
    return;
  }
  AddSorted(QString::fromStdString(name));
  state_.ProfileNames.push_back(name);
  state_.ChosenProfileName = name;
  done(kModalOk);
}

void TForm2::Button4Click() {
  EnsureBuilt();
  state_.ChosenProfileName = SelectedName();
  if (state_.ChosenProfileName.empty()) {
    seams_.messages.Inform("Keine Auswahl getroffen");
    return;
  }
  if (state_.ChosenProfileName == kDefaultProfile) {
    seams_.messages.Inform("Standard kann nicht gelöscht werden");
    state_.ChosenProfileName.clear();
    return;
  }
  DeleteProfile(state_.ChosenProfileName, *this);
}

void TForm2::Button5Click() {
  EnsureBuilt();
  state_.ChosenProfileName.clear();
  if (edit1_->isVisible()) {
    const std::string name = StoredProfileName(TypedName());
    if (!name.empty() && IndexOfStoredName(state_.ProfileNames, name) >= 0) {
      state_.ChosenProfileName = name;
    }
  }
  if (state_.ChosenProfileName.empty()) state_.ChosenProfileName = SelectedName();
  if (state_.ChosenProfileName.empty()) {
    seams_.messages.Inform("was wolln wir denn anschaun?");
    return;
  }
  if (viewer_ != nullptr) viewer_->exec();
}

void TForm2::RefillListBox() {
  EnsureBuilt();
  listBox1_->clear();
  QStringList names;
  for (const std::string& name : state_.ProfileNames) names << QString::fromStdString(name);
  const QCollator collator = ListCollator();
  std::stable_sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
    return ListsBefore(collator, a, b);
  });
  for (const QString& name : names) {
    auto* item = new QListWidgetItem(name, listBox1_);
    item->setSizeHint(QSize(0, kItemHeight));
  }
}

void TForm2::AddSorted(const QString& name) {
  const QCollator collator = ListCollator();
  int row = 0;
  while (row < listBox1_->count() && !ListsBefore(collator, name, listBox1_->item(row)->text())) {
    ++row;
  }
  auto* item = new QListWidgetItem(name);
  item->setSizeHint(QSize(0, kItemHeight));
  listBox1_->insertItem(row, item);
}

void TForm2::LeaveNewNameEntry() {
  edit1_->clear();
  edit1_->hide();
}

std::string TForm2::SelectedName() const {
  const QList<QListWidgetItem*> selected = listBox1_->selectedItems();
  return selected.isEmpty() ? std::string() : selected.first()->text().toStdString();
}

std::string TForm2::TypedName() const {
  return CutToCharacters(edit1_->text().toStdString(), kMaxTextCharacters);
}

void TForm2::reject() { done(kModalCancel); }

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // restored from the task bar: not a new run
  setResult(kModalCancel);
  FormShow();
}

void TForm2::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  if (event->spontaneous()) return;
  FormHide();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  // No default and no cancel button: Enter and Escape mean nothing here.
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->ignore();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void TForm2::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayOut();
}

void TForm2::LayOut() {
  if (panel2_ == nullptr) return;  // nothing to place before the first show
  // Panel2 keeps its width at the right edge; Panel3 and the list box take the rest.
  const int left = std::max(0, width() - kPanel2Width);
  panel2_->setGeometry(left, 0, kPanel2Width, height());
  panel3_->setGeometry(0, 0, left, height());
  panel1_->setGeometry(1, 1, std::max(0, left - 2), 44);
  listBox1_->setGeometry(1, 45, std::max(0, left - 2), std::max(0, height() - 46));
}

}  // namespace vantrosel
