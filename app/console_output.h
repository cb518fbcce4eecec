#pragma once
// Writes the command line's answers where the user who started the program reads them.

#include <QString>

namespace vantrosel {

enum class OutputStream { kOutput, kError };

// On Windows a window program has no console of its own: the text goes to the console it was
// started from (as UTF-16, so umlauts show in any code page), or as UTF-8 to a file or pipe
// it was redirected to. Elsewhere to stdout or stderr in the locale's encoding. False when the
// text could not be written whole (a full disk, a closed output); a Windows start with neither
// console nor redirection has nowhere to write, which is no failure.
bool WriteToUser(OutputStream stream, const QString& text);

}  // namespace vantrosel
