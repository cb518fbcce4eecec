#pragma once
// Pieces the three windows build their layouts from: the two fonts of the layouts, their
// colours, the text label and the raised panel.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <span>

namespace vantrosel {

// A proportional sans face at 13 pixels, Liberation Sans where installed (the package
// depends on it): what the layouts call "System".
QFont SystemFont(bool bold);
// "Times New Roman" (Liberation Serif where it is not installed) at the given pixel size.
QFont SerifFont(int pixelSize, bool bold);

// The values and captions that stand out: maroon values, blue profile titles.
inline constexpr QColor kMaroon{128, 0, 0};
inline constexpr QColor kBlue{0, 0, 255};

// WCAG's contrast ratio of two colours, from 1 to 21; 4.5 is its least for ordinary text.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour of the enabled look; a disabled control keeps the style's greyed colour.
void SetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

// A label that shows its text as it is, never as markup, placed at `at` and not yet sized.
// Without a font it takes its parent's; a font comes before the text, so that the text is
// laid out once, in its own font.
template <typename Label = QLabel>
Label* MakeTextLabel(QWidget* parent, const char* name, const QString& text, QPoint at,
                     const QFont* font = nullptr) {
  auto* label = new Label(parent);
  label->setObjectName(name);
  if (font != nullptr) label->setFont(*font);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->move(at);
  return label;
}

// Alt with a key is a command, never text: `edit` no longer takes the letter. Ctrl+Alt stays
// text, because Windows reports AltGr (the "@" and "€" of a German keyboard) that way.
void IgnoreAltLetters(QWidget* edit);

// A panel with a raised one-pixel bevel; an empty place leaves the geometry to the caller.
QFrame* MakePanel(QWidget* parent, const char* name, const QRect& place = QRect());

// Where a window of `frame` size (its frame included) goes so that it hides neither the main
// window nor any window in `taken`: right of the main window, else below, left or above it,
// the first of these that lies on the screen. Where none does, the one of these, moved onto the
// screen, that hides the least of the main window, and then of the others.
QPoint BesidePlace(const QRect& mainFrame, QSize frame, const QRect& screen,
                   std::span<const QRect> taken);

// Where a window whose frame stands at `frame` goes so that the whole frame lies on `screen`:
// where it is when it fits, else moved left and up as little as needed, and never above or
// left of the screen's corner.
QPoint OnScreenPlace(const QRect& frame, const QRect& screen);

// At a window's first show: a designed place that a small or scaled screen cannot hold is moved
// onto the screen, frame included (see OnScreenPlace).
void KeepOnScreen(QWidget& window);

// Moves a window that is not yet shown beside the main window, clear of the program's other
// visible windows, or as clear of them as the screen allows (see BesidePlace).
void MoveBeside(QWidget& window, const QWidget* mainWindow);

}  // namespace vantrosel
