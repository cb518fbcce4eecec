#include "app/console_output.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#endif

namespace vantrosel {

#ifdef _WIN32
namespace {

// The handle a redirection gave the program, or else the console of the process that started
// it (cmd, PowerShell); null when there is neither, as for a start from Explorer.
HANDLE UserHandle(OutputStream stream) {
  HANDLE given =
      ::GetStdHandle(stream == OutputStream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  if (given != nullptr && given != INVALID_HANDLE_VALUE &&
      ::GetFileType(given) != FILE_TYPE_UNKNOWN)
    return given;
  // Attaching fails when this process already has one, which is fine.
  ::AttachConsole(ATTACH_PARENT_PROCESS);
  HANDLE console =
      ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
  return console == INVALID_HANDLE_VALUE ? nullptr : console;
}

bool WriteAll(HANDLE handle, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    DWORD written = 0;
    if (!::WriteFile(handle, data, static_cast<DWORD>(left), &written, nullptr) || written == 0)
      return false;
    data += written;
    left -= written;
  }
  return true;
}

}  // namespace

bool WriteToUser(OutputStream stream, const QString& text) {
  HANDLE handle = UserHandle(stream);
  if (handle == nullptr) return true;
  DWORD mode = 0;
  if (::GetConsoleMode(handle, &mode)) {
    // A console shows UTF-16 as it is, whatever its code page.
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    DWORD left = static_cast<DWORD>(text.size());
    while (left > 0) {
      DWORD written = 0;
      if (!::WriteConsoleW(handle, wide, left, &written, nullptr) || written == 0) return false;
      wide += written;
      left -= written;
    }
    return true;
  }
  // A file or pipe gets UTF-8 with Windows' line ends.
  QString lines = text;
  lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return WriteAll(handle, lines.toUtf8());
}
#else
bool WriteToUser(OutputStream stream, const QString& text) {
  std::FILE* file = stream == OutputStream::kOutput ? stdout : stderr;
  const bool written = std::fputs(text.toLocal8Bit().constData(), file) >= 0;
  return std::fflush(file) == 0 && written && std::ferror(file) == 0;
}
#endif

}  // namespace vantrosel
