#include "ui/common/accessible_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>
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

}  // namespace vantrosel
