#include "ui/common/widget_parts.h"

#include <QApplication>

namespace vantrosel {

// Both fonts are drawn from their outlines without hinting: text is laid out with the faces'
// own metrics, so every auto-sized label has the same width whatever hinting the desktop
// asks for, and no glyph waits for a hinting pass before the window first shows.

QFont SystemFont(bool bold) {
  QFont font = QApplication::font();
  font.setPixelSize(13);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont SerifFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& place) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  if (place.isValid()) panel->setGeometry(place);
  return panel;
}

}  // namespace vantrosel
