#pragma once
// Where the keys go, plainly marked for a sighted keyboard user.

class QApplication;

namespace vantrosel {

// Wraps the application's style so that its focus marks stand out. Fusion draws the focus of
// a tool button, a spin half or a radio button as a pale frame (1.7:1 against the control
// without it), and of a push button as its outline (2.3:1). Like the classic Windows mark, a
// dotted line in the text's colour instead; a list with the focus shows one inside its frame,
// also while it has no current entry. Once; later calls keep the wrapped style.
void MarkTheFocusPlainly(QApplication& app);

// The same at the first key pressed: until a key is used, the focus shows no mark to make
// plain, and the wrapper's cost at each drawing call stays out of the start (0.4 M instructions
// of 87 M).
void MarkTheFocusPlainlyFromTheFirstKey(QApplication& app);

}  // namespace vantrosel
