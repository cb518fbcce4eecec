#pragma once
// Small pieces of the main window's layout: labels that fit their text, captions
// that can be clicked, tool buttons and the etched divider lines.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include "ui/common/widget_parts.h"

namespace vantrosel {

// Sizes a label to its text: the width of the text, at least the height the layout gives
// (kept as the label's minimum height), more when the font needs it.
void FitToText(QLabel* label);
// Sets a label's text and fits the label to it. The text it already shows costs nothing, so
// a clock tick that changes no text lays nothing out.
void SetFittedText(QLabel* label, const QString& text);

// The date's left edge: the window's outer width (frame included) less the date's width and
// 10 pixels, which leaves its end inside a frame of up to 5 pixels a side; where a window
// manager draws a wider frame the date stops at the window's inner edge instead of losing its
// last digit.
int DateLeft(int outerWidth, int innerWidth, int dateWidth);

// A field caption: a click gives the focus to its buddy edit (through the window's handler).
class CaptionLabel final : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// Lets screen readers see the fields and results below as what they are; once is enough.
void InstallPartsAccessibility();

// An input field. Screen readers find it labelled by its caption, also where the caption
// names a group of fields and can be the buddy of only one of them.
class FieldEdit final : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;
  void SetCaption(QWidget* caption) { caption_ = caption; }
  QWidget* Caption() const { return caption_; }

 private:
  QPointer<QWidget> caption_;
};

// A result: screen readers read what it is along with the value it shows ("Vergangene Zeit:
// 1:05"), labelled by its row's caption. The name follows the text on demand, so showing a
// new result costs nothing while no screen reader is active.
class ResultLabel final : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  // meaning: what the result is; unitBefore and unitAfter frame the value ("km ", " km").
  void SetMeaning(const QString& meaning, const QString& unitBefore, const QString& unitAfter,
                  QLabel* rowCaption);
  QString AccessibleText() const;
  QLabel* RowCaption() const { return rowCaption_; }

 private:
  QString meaning_, unitBefore_, unitAfter_;
  QLabel* rowCaption_ = nullptr;
};

// A tool button as the style draws it; onto a printer its picture comes from the variant that
// matches the printer's resolution instead of the screen's.
class PictureButton final : public QToolButton {
  Q_OBJECT
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A divider drawn as an etched line along its top edge; the rest of it is see-through.
class Bevel final : public QFrame {
  Q_OBJECT
 public:
  explicit Bevel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrosel
