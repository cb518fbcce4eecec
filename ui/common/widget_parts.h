#pragma once
// Pieces the three windows build their layouts from: the two fonts of the layouts and the
// raised panel.

#include <QFont>
#include <QFrame>
#include <QRect>

namespace vantrosel {

// A proportional sans face at 13 pixels, Liberation Sans where installed (the package
// depends on it): what the layouts call "System".
QFont SystemFont(bool bold);
// "Times New Roman" (Liberation Serif where it is not installed) at the given pixel size.
QFont SerifFont(int pixelSize, bool bold);

// Alt with a key is a command, never text: `edit` no longer takes the letter. Ctrl+Alt stays
// text, because Windows reports AltGr (the "@" and "€" of a German keyboard) that way.
void IgnoreAltLetters(QWidget* edit);

// A panel with a raised one-pixel bevel; an empty place leaves the geometry to the caller.
QFrame* MakePanel(QWidget* parent, const char* name, const QRect& place = QRect());

}  // namespace vantrosel
