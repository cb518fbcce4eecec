#pragma once
// The answers a one-line text gives screen readers that ask for the character, word, sentence,
// line or paragraph at, before or after an offset, and the edits that give them.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

class QLineEdit;

namespace vantrosel {

// The piece of `text` of the boundary's kind at `offset` (step 0), the one before it (-1) or
// after it (+1), with its ends; offset -1 is the end of the text. Outside the text the answer
// is empty with both ends -1; before the first piece or after the last it is empty at 0 or at
// the text's length. At the end of the text the character is empty and a longer piece is the
// last one.
QString TextPiece(const QString& text, QAccessible::TextBoundaryType boundary, int offset, int step,
                  int* startOffset, int* endOffset);

// An edit as Qt presents one to screen readers (its text, the cursor, the selection and
// editing), answering every text question itself: Qt 6.4's own answers loop for good on a word
// question at the end of a text, which hangs the whole program, and drop a value's last
// character.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* edit);
  // Public, for an owner that makes one outside Qt's cache (a spin box for its inner edit).
  ~LineEditAccessible() override = default;

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text text) const override;
  void setText(QAccessible::Text text, const QString& value) override;
  QAccessible::State state() const override;

  // Text.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // Editing.
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 protected:
  QLineEdit* Edit() const;
};

// Gives every QLineEdit and every spin box of Qt's (QSpinBox and its kin, as in Qt's print
// dialog) the answers above, those of Qt's own dialogs included; once is enough. Asked for
// only while a screen reader is active.
void InstallEditAccessibility();

}  // namespace vantrosel
