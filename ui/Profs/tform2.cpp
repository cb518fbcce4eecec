#include "ui/Profs/tform2.h"

#include <QCollator>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "core/text.h"
#include "profiles/profile_names.h"
#include "profiles/profile_words.h"
#include "profiles/text_encoding.h"
#include "ui/Profs/delete_profile.h"
#include "ui/Sg/profile_messages.h"
#include "ui/common/accessible_text.h"
#include "ui/common/announcement.h"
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

// Whether a typed name is in the dialog's list: the letters A-Z match in either case, every
// other character (umlauts included) exactly, as the list has always looked names up. This
// stays narrower than the file's own fold (IndexOfNameInFile, which folds Ä/ä too and decides
// whether a save would overwrite a listed profile). Names are compared as the file keeps them,
// so that blanks around a typed name do not count.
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

// Like the platform's own list box, the list has no current entry until the user picks one:
// the first arrow key then selects the first entry instead of the second. Qt's list makes its
// first entry current as it takes the focus; this lets it, then takes that back. A filter
// rather than a list class of the program's own, whose table of Qt's list functions every
// start of the program would link.
class NoCurrentEntryOnFocus final : public QObject {
 public:
  explicit NoCurrentEntryOnFocus(QListWidget* list) : QObject(list), list_(list) {
    list->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != list_ || event->type() != QEvent::FocusIn) return false;
    // The list's own handling first, as a list class would call it.
    static_cast<QObject*>(list_)->event(event);
    if (list_->selectedItems().isEmpty()) {
      list_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    TellCurrentEntrySoon(list_);
    return true;
  }

 private:
  QListWidget* list_;
};

QString Quoted(const std::string& name) { return '"' + QString::fromStdString(name) + '"'; }

}  // namespace

TForm2::TForm2(ProgramState& state, Seams seams, QWidget* parent)
    : QDialog(parent), state_(state), seams_(seams) {
  InstallEditAccessibility();
  setObjectName("Form2");
  setWindowTitle("x");
  // Maximise box only: no system menu and so no close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMaximizeButtonHint);
  setFont(SystemFont(false));
  move(33, 153);
  resize(215 + kPanel2Width, 233);
}

struct TForm2::Controls {
  QFrame* panel2 = nullptr;
  QFrame* panel3 = nullptr;
  QFrame* panel1 = nullptr;
  QPushButton* button1 = nullptr;
  QPushButton* button2 = nullptr;
  QPushButton* button3 = nullptr;
  QPushButton* button4 = nullptr;
  QPushButton* button5 = nullptr;
  QLabel* label1 = nullptr;
  QLabel* label2 = nullptr;
  QLineEdit* edit1 = nullptr;
  QListWidget* listBox1 = nullptr;
};

TForm2::~TForm2() = default;

TForm2::Controls& TForm2::Ui() {
  if (ui_ == nullptr) Build();
  return *ui_;
}

void TForm2::EnsureBuilt() { Ui(); }
QListWidget* TForm2::ListBox1() { return Ui().listBox1; }
QLineEdit* TForm2::Edit1() { return Ui().edit1; }
QLabel* TForm2::Label2() { return Ui().label2; }

void TForm2::Build() {
  ui_ = std::make_unique<Controls>();
  Controls& ui = *ui_;
  ui.panel2 = MakePanel(this, "Panel2");
  ui.button1 = MakeButton("Button1", "&Ok", "jetzt aber", 12);
  ui.button1->setProperty("Tag", kModalOk);
  ui.button2 = MakeButton("Button2", "&Abbrechen", "nix machen", 52);
  ui.button2->setProperty("Tag", kModalCancel);
  ui.button5 = MakeButton("Button5", "&Schau an", QString(), 108);
  ui.button3 = MakeButton("Button3", "&Neu", "neues Profil erzeugen", 148);
  ui.button4 = MakeButton("Button4", "&Löschen", "Profil löschen", 188);

  ui.panel3 = MakePanel(this, "Panel3");
  ui.panel1 = MakePanel(ui.panel3, "Panel1");
  ui.label1 = new QLabel("Profil:", ui.panel1);
  ui.label1->setObjectName("Label1");
  ui.label1->move(8, 12);
  ui.label1->adjustSize();
  ui.label2 = new QLabel("Label2", ui.panel1);
  ui.label2->setObjectName("Label2");
  ui.label2->setTextFormat(Qt::PlainText);  // a profile name is never markup
  ui.label2->setToolTip("ausgewähltes Profil");
  ui.label2->move(64, 12);
  ui.label2->adjustSize();
  ui.edit1 = new QLineEdit("Edit1", ui.panel1);
  ui.edit1->setObjectName("Edit1");
  ui.edit1->setToolTip("Name des neuen Profils");
  ui.edit1->setAccessibleName("Profil:");
  ui.edit1->setGeometry(52, 8, 153, 24);
  IgnoreAltLetters(ui.edit1);
  ui.edit1->hide();
  ui.listBox1 = new QListWidget(ui.panel3);
  new NoCurrentEntryOnFocus(ui.listBox1);
  ui.listBox1->setObjectName("ListBox1");
  ui.listBox1->setAccessibleName("Profile");
  ui.listBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ui.listBox1->setUniformItemSizes(true);

  setTabOrder(ui.button1, ui.button2);
  setTabOrder(ui.button2, ui.button3);
  setTabOrder(ui.button3, ui.button4);
  setTabOrder(ui.button4, ui.button5);
  setTabOrder(ui.button5, ui.edit1);
  setTabOrder(ui.edit1, ui.listBox1);

  connect(ui.button1, &QPushButton::clicked, this,
          [this, button = ui.button1] { Button2Click(button); });
  connect(ui.button2, &QPushButton::clicked, this,
          [this, button = ui.button2] { Button2Click(button); });
  connect(ui.button3, &QPushButton::clicked, this, &TForm2::Button3Click);
  connect(ui.button4, &QPushButton::clicked, this, &TForm2::Button4Click);
  connect(ui.button5, &QPushButton::clicked, this, &TForm2::Button5Click);
  connect(ui.listBox1, &QListWidget::itemSelectionChanged, this, &TForm2::ListBox1Click);
  // A click on the entry that is already selected also leaves new-name entry.
  connect(ui.listBox1, &QListWidget::itemClicked, this, &TForm2::ListBox1Click);

  LayOut();
}

void TForm2::setVisible(bool visible) {
  // Before Qt shows the children, so that they appear with the dialog.
  if (visible) EnsureBuilt();
  QDialog::setVisible(visible);
}

QPushButton* TForm2::MakeButton(const char* name, const QString& text, const QString& tip,
                                int top) {
  auto* button = new QPushButton(text, ui_->panel2);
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
  Controls& ui = Ui();
  ui.button3->hide();
  ui.button4->hide();
  ui.edit1->clear();
  ui.edit1->hide();
  ui.label2->clear();
  ui.label2->adjustSize();
  RefillListBox();
  switch (state_.ProfileDialogMode) {
    case kProfileLoad:
      setWindowTitle("Profil laden");
      break;
    case kProfileSave:
      setWindowTitle("Profil speichern");
      ui.button3->show();
      break;
    case kProfileEdit:
      setWindowTitle("Profil bearbeiten");
      ui.button4->show();
      break;
    default:
      break;
  }
}

void TForm2::FormHide() {
  Controls& ui = Ui();
  ui.button3->hide();
  ui.button4->hide();
  ui.listBox1->clear();
}

void TForm2::ListBox1Click() {
  Controls& ui = Ui();
  const std::string selected = SelectedName();
  if (selected.empty()) return;
  ui.label2->setText(QString::fromStdString(selected));
  ui.label2->adjustSize();
  LeaveNewNameEntry();
}

void TForm2::Button3Click() {
  Controls& ui = Ui();
  ui.label2->clear();
  ui.label2->adjustSize();
  ui.edit1->clear();
  ui.edit1->show();
  ui.edit1->setFocus();
}

void TForm2::Button2Click(QObject* sender) {
  Controls& ui = Ui();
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
  if (ui.edit1->isHidden() && !selected.empty()) {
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
    ui.edit1->setFocus();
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
  // Its section could never be found under that name: say so rather than fail unexplained.
  if (state_.ChosenProfileName.find(']') != std::string::npos) {
    seams_.messages.Error(QString::fromStdString(
        UnstorableSectionNameText(state_.ChosenProfileName) + " Das Profil wurde nicht gelöscht."));
    return;
  }
  const std::string name = state_.ChosenProfileName;
  if (DeleteProfile(name, state_, seams_.places)) {
    RefillListBox();
    TellCurrentEntrySoon(Ui().listBox1);
    Announce(this, QString::fromStdString("Profil \"" + name + "\" gelöscht"));
  }
}

void TForm2::Button5Click() {
  Controls& ui = Ui();
  state_.ChosenProfileName.clear();
  if (ui.edit1->isVisible()) {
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
  Controls& ui = Ui();
  ui.listBox1->clear();
  QStringList names;
  for (const std::string& name : state_.ProfileNames) names << QString::fromStdString(name);
  const QCollator collator = ListCollator();
  std::stable_sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
    return ListsBefore(collator, a, b);
  });
  for (const QString& name : names) {
    auto* item = new QListWidgetItem(name, ui.listBox1);
    item->setSizeHint(QSize(0, kItemHeight));
  }
}

void TForm2::AddSorted(const QString& name) {
  const Controls& ui = Ui();
  const QCollator collator = ListCollator();
  int row = 0;
  while (row < ui.listBox1->count() &&
         !ListsBefore(collator, name, ui.listBox1->item(row)->text())) {
    ++row;
  }
  auto* item = new QListWidgetItem(name);
  item->setSizeHint(QSize(0, kItemHeight));
  ui.listBox1->insertItem(row, item);
}

void TForm2::LeaveNewNameEntry() {
  const Controls& ui = Ui();
  ui.edit1->clear();
  ui.edit1->hide();
}

std::string TForm2::SelectedName() {
  const Controls& ui = Ui();
  const QList<QListWidgetItem*> selected = ui.listBox1->selectedItems();
  return selected.isEmpty() ? std::string() : selected.first()->text().toStdString();
}

std::string TForm2::TypedName() {
  const Controls& ui = Ui();
  return CutToCharacters(ui.edit1->text().toStdString(), kMaxTextCharacters);
}

void TForm2::reject() { done(kModalCancel); }

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // restored from the task bar: not a new run
  KeepOnScreen(*this);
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
  if (ui_ == nullptr) return;  // nothing to place before the first show
  const Controls& ui = *ui_;
  // Panel2 keeps its width at the right edge; Panel3 and the list box take the rest.
  const int left = std::max(0, width() - kPanel2Width);
  ui.panel2->setGeometry(left, 0, kPanel2Width, height());
  ui.panel3->setGeometry(0, 0, left, height());
  ui.panel1->setGeometry(1, 1, std::max(0, left - 2), 44);
  ui.listBox1->setGeometry(1, 45, std::max(0, left - 2), std::max(0, height() - 46));
}

}  // namespace vantrosel
