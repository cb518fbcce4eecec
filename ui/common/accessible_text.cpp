#include "ui/common/accessible_text.h"

#include <QAbstractSpinBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QVariant>
#include <algorithm>
#include <memory>
#include <vector>

namespace vantrosel {
namespace {

// Where the pieces of `text` of one kind begin, with 0 and the text's length at the ends. A
// field holds one line, so lines, sentences past the text's own and paragraphs are all of it;
// a word runs from its first character to the next word's.
std::vector<int> PieceStarts(const QString& text, QAccessible::TextBoundaryType boundary) {
  const int length = static_cast<int>(text.size());
  std::vector<int> starts{0};
  auto finderType = QTextBoundaryFinder::Grapheme;
  switch (boundary) {
    case QAccessible::CharBoundary:
      break;
    case QAccessible::WordBoundary:
      finderType = QTextBoundaryFinder::Word;
      break;
    case QAccessible::SentenceBoundary:
      finderType = QTextBoundaryFinder::Sentence;
      break;
    default:
      starts.push_back(length);
      return starts;
  }
  QTextBoundaryFinder finder(finderType, text);
  for (int at = finder.toNextBoundary(); at > 0 && at < length; at = finder.toNextBoundary()) {
    if (finderType != QTextBoundaryFinder::Word ||
        (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem) != 0) {
      starts.push_back(at);
    }
  }
  if (length > 0) starts.push_back(length);
  return starts;
}

}  // namespace

QString TextPiece(const QString& text, QAccessible::TextBoundaryType boundary, int offset, int step,
                  int* startOffset, int* endOffset) {
  const int length = static_cast<int>(text.size());
  if (offset == -1) offset = length;
  *startOffset = *endOffset = -1;
  if (offset < 0 || offset > length) return QString();
  const std::vector<int> starts = PieceStarts(text, boundary);
  // The piece at the offset, as an index into `starts`; the one-past-last index stands for the
  // empty character at the end.
  auto piece =
      static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
  const int pieces = static_cast<int>(starts.size()) - 1;
  if (offset == length && (boundary != QAccessible::CharBoundary && pieces > 0)) piece = pieces - 1;
  piece += step;
  if (piece < 0) {
    *startOffset = *endOffset = 0;
    return QString();
  }
  if (piece >= pieces) {
    *startOffset = *endOffset = length;
    return QString();
  }
  *startOffset = starts[piece];
  *endOffset = starts[piece + 1];
  return text.mid(*startOffset, *endOffset - *startOffset);
}

// The text the answers below are taken from: what the edit shows a reader.
namespace {
QString ToldText(const QLineEdit* edit) {
  return edit->echoMode() == QLineEdit::Normal ? edit->text() : QString();
}
}  // namespace

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
  addControllingSignal(QStringLiteral("textChanged(const QString&)"));
  addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* LineEditAccessible::Edit() const { return static_cast<QLineEdit*>(widget()); }

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text text) const {
  QString answer;
  if (text == QAccessible::Value) {
    // A hidden text is told as Qt tells it: a star a character, or nothing.
    if (Edit()->echoMode() == QLineEdit::Normal) {
      answer = Edit()->text();
    } else if (Edit()->echoMode() != QLineEdit::NoEcho) {
      answer = QString(Edit()->text().size(), u'*');
    }
  }
  if (answer.isEmpty()) answer = QAccessibleWidget::text(text);
  if (answer.isEmpty() && text == QAccessible::Description) answer = Edit()->placeholderText();
  return answer;
}

void LineEditAccessible::setText(QAccessible::Text text, const QString& value) {
  if (text == QAccessible::Value && !Edit()->isReadOnly()) {
    Edit()->setText(value);
  } else {
    QAccessibleWidget::setText(text, value);
  }
}

QAccessible::State LineEditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !Edit()->isReadOnly();
  state.readOnly = Edit()->isReadOnly();
  state.selectableText = true;
  state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
  return state;
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
  *startOffset = Edit()->selectionStart();
  *endOffset = Edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const { return Edit()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) { Edit()->setCursorPosition(position); }

QString LineEditAccessible::text(int startOffset, int endOffset) const {
  const QString text = ToldText(Edit());
  const auto length = static_cast<int>(text.size());
  if (endOffset < 0 || endOffset > length) endOffset = length;
  startOffset = std::clamp(startOffset, 0, endOffset);
  return text.mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  return TextPiece(ToldText(Edit()), boundaryType, offset, -1, startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  return TextPiece(ToldText(Edit()), boundaryType, offset, 0, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
  return TextPiece(ToldText(Edit()), boundaryType, offset, +1, startOffset, endOffset);
}

int LineEditAccessible::characterCount() const { return static_cast<int>(ToldText(Edit()).size()); }

QRect LineEditAccessible::characterRect(int offset) const {
  // Measured from the cursor's place, one character wide.
  const QLineEdit* edit = Edit();
  const QString text = ToldText(edit);
  const QFontMetrics metrics = edit->fontMetrics();
  const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int left = cursor.x() - metrics.horizontalAdvance(text.left(edit->cursorPosition())) +
                   metrics.horizontalAdvance(text.left(offset));
  const QRect place(left, cursor.y(), std::max(1, metrics.horizontalAdvance(text.mid(offset, 1))),
                    cursor.height());
  return QRect(edit->mapToGlobal(place.topLeft()), place.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
  return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
  Edit()->setCursorPosition(endIndex);
  Edit()->setCursorPosition(startIndex);
}

// No attributes, as one run over the whole text: screen readers read a text run by run.
QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  const auto length = static_cast<int>(ToldText(Edit()).size());
  *startOffset = offset < 0 || offset > length ? offset : 0;
  *endOffset = offset < 0 || offset > length ? offset : length;
  return QString();
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
  const QString text = Edit()->text();
  Edit()->setText(text.left(startOffset) + text.mid(endOffset));
}

void LineEditAccessible::insertText(int offset, const QString& text) {
  const QString was = Edit()->text();
  Edit()->setText(was.left(offset) + text + was.mid(offset));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  const QString was = Edit()->text();
  Edit()->setText(was.left(startOffset) + text + was.mid(endOffset));
}

namespace {

// The inner edit of a spin box: Qt's spin boxes keep it as a child of this name.
QLineEdit* InnerEdit(QAbstractSpinBox* box) {
  return box->findChild<QLineEdit*>(QStringLiteral("qt_spinbox_lineedit"),
                                    Qt::FindDirectChildrenOnly);
}

// A spin box of Qt's, told as Qt tells one (its text, its value and range, steps up and down),
// with the text answers of its inner edit taken from the class above.
class SpinBoxAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  // The inner edit's interface is this one's own, outside Qt's cache, as in Qt's spin boxes:
  // the edit is no control of its own.
  explicit SpinBoxAccessible(QAbstractSpinBox* box) : QAccessibleWidget(box, QAccessible::SpinBox) {
    if (QLineEdit* edit = InnerEdit(box)) inner_ = std::make_unique<LineEditAccessible>(edit);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (inner_ != nullptr &&
        (type == QAccessible::TextInterface || type == QAccessible::EditableTextInterface)) {
      return inner_->interface_cast(type);
    }
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text text) const override {
    if (text == QAccessible::Value) return Box()->text();
    return QAccessibleWidget::text(text);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Box()->isReadOnly();
    return state;
  }

  QVariant currentValue() const override { return Number("value"); }
  void setCurrentValue(const QVariant& value) override { Box()->setProperty("value", value); }
  QVariant maximumValue() const override { return Number("maximum"); }
  QVariant minimumValue() const override { return Number("minimum"); }
  QVariant minimumStepSize() const override { return Number("singleStep"); }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << QAccessibleActionInterface::increaseAction()
                                            << QAccessibleActionInterface::decreaseAction();
  }
  void doAction(const QString& action) override {
    if (action == QAccessibleActionInterface::increaseAction()) {
      Box()->stepUp();
    } else if (action == QAccessibleActionInterface::decreaseAction()) {
      Box()->stepDown();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  QAbstractSpinBox* Box() const { return static_cast<QAbstractSpinBox*>(widget()); }
  // QSpinBox and QDoubleSpinBox have these as properties; a date or time edit has none.
  QVariant Number(const char* property) const { return Box()->property(property); }

  std::unique_ptr<LineEditAccessible> inner_;
};

QAccessibleInterface* EditFactory(const QString& className, QObject* object) {
  if (auto* box = qobject_cast<QAbstractSpinBox*>(object)) return new SpinBoxAccessible(box);
  // A spin box's inner edit is no control of its own, as Qt has it.
  if (className == QLatin1String("QLineEdit") &&
      object->objectName() != QLatin1String("qt_spinbox_lineedit")) {
    if (auto* edit = qobject_cast<QLineEdit*>(object)) return new LineEditAccessible(edit);
  }
  return nullptr;
}

}  // namespace

void InstallEditAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(EditFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace vantrosel
