// The main window from the keyboard and through a screen reader: shortcuts, Alt with a
// letter, and what Qt's accessibility interface tells of roles, names, values and relations.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <tuple>

#include "tests/ui/main_window_fixture.h"
#include "ui/common/spin_button.h"

namespace vantrosel::main_window_testing {
namespace {

const std::string kTwoProfiles =
    "[Profile]\nDefault=1\nRhein=1\n\n[Default]\nNormal=5\n\n[Rhein]\nNormal=4\n";

struct CtrlKey {
  Qt::Key key;
  const char* button;
  const char* named;
};

const CtrlKey kCtrlKeys[] = {{Qt::Key_P, "SpeedButton2", "Strg+P"},
                             {Qt::Key_O, "SpeedButton4", "Strg+O"},
                             {Qt::Key_S, "SpeedButton3", "Strg+S"},
                             {Qt::Key_Q, "SpeedButton1", "Strg+Q"}};

class CtrlWithALetter : public MainWindowTest, public ::testing::WithParamInterface<CtrlKey> {};

TEST_P(CtrlWithALetter, DoesWhatItsToolButtonDoes) {
  const auto& [key, button, named] = GetParam();
  // What a click or a key leaves behind: prints asked for, profile dialogs shown in which
  // mode, and whether the window is still open.
  auto outcome = [&, key = key, button = button](bool byKey) {
    form.reset();
    printing.asked = 0;
    dialog.modes.clear();
    WriteFile(places.BesideFile(), kTwoProfiles);
    Start(true);
    if (byKey) {
      QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    } else {
      QTest::mouseClick(Tool(button), Qt::LeftButton);
    }
    return std::tuple(printing.asked, dialog.modes, form->isVisible(), Edit("editzeit")->text());
  };
  const auto byButton = outcome(false);
  EXPECT_NE(byButton, std::tuple(0, std::vector<int>{}, true, QString("9:05")));
  EXPECT_EQ(outcome(true), byButton);
  EXPECT_TRUE(Tool(button)->accessibleDescription().contains(named));
}

INSTANTIATE_TEST_SUITE_P(Table, CtrlWithALetter, ::testing::ValuesIn(kCtrlKeys),
                         [](const auto& row) { return testing::RowName({row.param.named}); });

// The tooltip adds the key; screen readers find the button by the bare hint.
TEST_F(MainWindowTest, TheToolTipsSayWhatEachButtonDoesAndItsKey) {
  Start();
  const std::tuple<const char*, const char*, const char*> buttons[] = {
      {"SpeedButton1", "nach Hause", "nach Hause (Strg+Q)"},
      {"SpeedButton2", "Drucken", "Drucken (Strg+P)"},
      {"SpeedButton4", "Profil laden", "Profil laden (Strg+O)"},
      {"SpeedButton3", "Profil speichern", "Profil speichern (Strg+S)"},
      {"SpeedButton5", "Profile bearbeiten (löschen)", "Profile bearbeiten (löschen)"}};
  for (const auto& [button, name, tip] : buttons) {
    SCOPED_TRACE(button);
    EXPECT_EQ(Tool(button)->toolTip(), QString(tip));
    EXPECT_EQ(Tool(button)->accessibleName(), QString(name));
  }
  EXPECT_EQ(Tool("SpeedButton5")->accessibleDescription(), QString());
}

TEST_F(MainWindowTest, AltWithALetterOrDigitNeverTypesIntoAnEdit) {
  Start(true);
  for (const char* field : {"editzeit", "editwo", "editnorm", "editmin", "editmax", "Edit1"}) {
    SCOPED_TRACE(field);
    QLineEdit* edit = Edit(field);
    edit->setFocus();
    const QString before = edit->text();
    for (const Qt::Key key : {Qt::Key_U, Qt::Key_5, Qt::Key_Comma}) {
      QTest::keyClick(edit, key, Qt::AltModifier);
    }
    EXPECT_EQ(edit->text(), before);
  }
  EXPECT_TRUE(messages.informed.empty());
  // Without Alt the same keys type as ever.
  Type("editnorm", "5");
  QTest::keyClick(Edit("editnorm"), Qt::Key_Comma);
  QTest::keyClick(Edit("editnorm"), Qt::Key_5);
  EXPECT_EQ(Edit("editnorm")->text(), "5,5");
  EXPECT_EQ(state.DriftInputs.SpeedNormal, 55);
}

// ---------------------------------------------------------------------------------------
// Screen readers

// The headless platform has no accessibility bridge, so Qt drops every announcement before
// any handler could hear it. What is announced is checked where it starts: the spin button's
// value signal, and for the results the Qt label's own NameChanged, which Qt sends on every new
// text of a label without a fixed accessible name.

QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(accessible, nullptr) << object->objectName().toStdString();
  return accessible;
}

std::string NameOf(QObject* object) {
  QAccessibleInterface* accessible = Accessible(object);
  return accessible != nullptr ? accessible->text(QAccessible::Name).toStdString() : "<none>";
}

TEST_F(MainWindowTest, TheMainWindowIsAFrameWithItsTitle) {
  Start(true);
  QAccessibleInterface* window = Accessible(form.get());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Vantrosel");
  EXPECT_GT(window->childCount(), 0);
}

TEST_F(MainWindowTest, EachSpinButtonIsASpinBoxWithItsFieldsValueAndStepsThatAreAnnounced) {
  Start(true);
  struct Case {
    const char* spin;
    const char* field;
    double value, minimum, maximum, step, stepped;
    const char* steppedText;
  };
  const Case cases[] = {
      {"SpinButton1", "editnorm", 5, 0, 20, 0.5, 5.5, "5,5"},
      {"SpinButton2", "editmin", 2, 0, 20, 0.5, 2.5, "2,5"},
      {"SpinButton3", "editmax", 6, 0, 20, 0.5, 6.5, "6,5"},
      {"SpinButton5", "editwo", 716.5, 0, 1000, 0.1, 716.6, "716,6"},
      {"SpinButton4", "Edit1", 0, 0, 200, 1, 1, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spin);
    SpinButton* spin = Spin(c.spin);
    QAccessibleInterface* accessible = Accessible(spin);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::SpinBox);
    EXPECT_EQ(accessible->text(QAccessible::Name), spin->toolTip());
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.value);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), c.minimum);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), c.maximum);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), c.step);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::decreaseAction()));

    std::vector<double> announced;
    const auto listening =
        QObject::connect(spin, &SpinButton::valueChanged,
                         [&](const QVariant& v) { announced.push_back(v.toDouble()); });
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QObject::disconnect(listening);
    EXPECT_EQ(Edit(c.field)->text(), c.steppedText);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.stepped);
    EXPECT_EQ(accessible->text(QAccessible::Value), c.steppedText);
    EXPECT_EQ(announced, std::vector<double>{c.stepped});
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.value);
  }
  // The value is the one the program computes with, also where the text says more, and the
  // previous one while a malformed text is refused.
  for (const auto& [text, heard] : {std::pair{"6,55", 6.5}, std::pair{"6,5 km/h", 6.5},
                                    std::pair{"7,5", 7.5}, std::pair{"abc", 7.5}}) {
    Paste("editnorm", text);
    EXPECT_EQ(state.DriftInputs.SpeedNormal, static_cast<int>(heard * 10 + 0.5)) << text;
    EXPECT_DOUBLE_EQ(Accessible(Spin("SpinButton1"))->valueInterface()->currentValue().toDouble(),
                     heard)
        << text;
  }
  EXPECT_EQ(messages.informed, std::vector<std::string>{"falscher Wert"});  // for "abc"
  messages.informed.clear();
  // At the limit a step changes nothing, and nothing is announced.
  Paste("editnorm", "20");
  int announcedAtLimit = 0;
  QObject::connect(Spin("SpinButton1"), &SpinButton::valueChanged, [&] { ++announcedAtLimit; });
  Accessible(Spin("SpinButton1"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(announcedAtLimit, 0);
  EXPECT_TRUE(messages.informed.empty());
}

TEST_F(MainWindowTest, EachResultIsNamedByWhatItIsAndItsValueAndItsChangesAreAnnounced) {
  Start(true);
  Paste("Edit1", "65");
  const std::pair<const char*, const char*> named[] = {
      {"Label12", "Vergangene Zeit: 1:05"},
      {"Label10", "Vantrosel bei erwarteter Geschwindigkeit: 5,4 km"},
      {"Label19", "Vantrosel bei minimaler Geschwindigkeit: 2,1 km"},
      {"Label22", "Vantrosel bei maximaler Geschwindigkeit: 6,5 km"},
      {"Label11", "wo bei erwarteter Geschwindigkeit: km 721,9"},
      {"Label20", "wo bei minimaler Geschwindigkeit: km 718,6"},
      {"Label23", "wo bei maximaler Geschwindigkeit: km 723,0"},
  };
  const std::pair<const char*, const char*> rows[] = {
      {"Label12", "Label9"}, {"Label10", "Label6"}, {"Label19", "Label6"}, {"Label22", "Label6"},
      {"Label11", "Label7"}, {"Label20", "Label7"}, {"Label23", "Label7"}};
  for (std::size_t i = 0; i < std::size(named); ++i) {
    const auto& [label, name] = named[i];
    SCOPED_TRACE(label);
    EXPECT_EQ(NameOf(Label(label)), name);
    // Labelled by its row's caption.
    QAccessibleInterface* accessible = Accessible(Label(label));
    const auto labels = accessible->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->object(), Label(rows[i].second));
  }
  // The name follows the text; Qt announces a label's new text as its new name as long as no
  // fixed name is set, and the results set none.
  Paste("editwo", "716,6");
  EXPECT_EQ(NameOf(Label("Label11")), "wo bei erwarteter Geschwindigkeit: km 722,0");
  for (const auto& [label, name] : named) EXPECT_TRUE(Label(label)->accessibleName().isEmpty());
}

TEST_F(MainWindowTest, EveryEditIsToldByItsOwnNameAndLabelledByACaptionThatSaysIt) {
  Start(true);
  // A caption that heads the three speeds or names the switch is no field's label: screen
  // readers would say it in place of each field's own name.
  const std::tuple<const char*, const char*, const char*> fields[] = {
      {"editzeit", "Uhrzeit", "Uhrzeit"},
      {"editwo", "von wo", "von wo"},
      {"editnorm", "Strömungsgeschw. erwartet", ""},
      {"editmin", "Strömungsgeschw. mindestens", ""},
      {"editmax", "Strömungsgeschw. höchstens", ""},
      {"Edit1", "+ Minuten", "+ Minuten"},
      {"zeitvorgabeedit", "vorgegebene Uhrzeit", ""}};
  for (const auto& [field, name, caption] : fields) {
    SCOPED_TRACE(field);
    QAccessibleInterface* accessible = Accessible(Edit(field));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), name);
    const auto labels = accessible->relations(QAccessible::Label);
    if (*caption == '\0') {
      EXPECT_TRUE(labels.empty());
    } else {
      ASSERT_EQ(labels.size(), 1);
      EXPECT_EQ(labels[0].first->text(QAccessible::Name).toStdString(), caption);
    }
    // Still an edit to screen readers: its text, cursor and editing.
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), Edit(field)->text());
    EXPECT_NE(accessible->editableTextInterface(), nullptr);
  }
  QAccessibleInterface* minutes = Accessible(Edit("Edit1"));
  minutes->editableTextInterface()->replaceText(0, 1, "12");
  EXPECT_EQ(Edit("Edit1")->text(), "12");
  EXPECT_EQ(state.DriftInputs.AddedMinutes, 12);
  EXPECT_EQ(minutes->text(QAccessible::Value), "12");
}

}  // namespace
}  // namespace vantrosel::main_window_testing
