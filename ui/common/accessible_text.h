#pragma once
// The answers a one-line text gives screen readers that ask for the character, word, sentence,
// line or paragraph at, before or after an offset.

#include <QAccessible>
#include <QString>

namespace vantrosel {

// The piece of `text` of the boundary's kind at `offset` (step 0), the one before it (-1) or
// after it (+1), with its ends; offset -1 is the end of the text. Outside the text the answer
// is empty with both ends -1; before the first piece or after the last it is empty at 0 or at
// the text's length. At the end of the text the character is empty and a longer piece is the
// last one.
QString TextPiece(const QString& text, QAccessible::TextBoundaryType boundary, int offset, int step,
                  int* startOffset, int* endOffset);

}  // namespace vantrosel
