#pragma once
// Small pieces of the main window's layout: its fonts, labels that fit their text, captions
// that can be clicked, and the etched divider lines.

#include <QFont>
#include <QFrame>
#include <QLabel>

namespace vantrosel {

// The platform's user-interface font at 13 pixels: what the layout calls "System".
QFont SystemFont(bool bold);
// "Times New Roman" (Liberation Serif where it is not installed) at the given pixel size.
QFont SerifFont(int pixelSize, bool bold);

// Sizes a label to its text: the width of the text, at least the height the layout gives
// (kept in the property "DesignHeight"), more when the font needs it.
void FitToText(QLabel* label);
// Sets a label's text and fits the label to it. The text it already shows costs nothing, so
// a clock tick that changes no text lays nothing out.
void SetFittedText(QLabel* label, const QString& text);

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

// A divider drawn as an etched line along its top edge; the rest of it is see-through.
class Bevel final : public QFrame {
  Q_OBJECT
 public:
  explicit Bevel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrosel
