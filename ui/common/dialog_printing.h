#pragma once
// Printing as users meet it: Qt's print dialog, in German, and the window printed at its
// physical size at the printer's resolution. The only code that needs Qt's printing library;
// on Linux it is built as a module of its own that the program loads at its first print
// (system_seams.h), so that the library costs the program's start nothing.

#include "ui/common/seams.h"

namespace vantrosel {

class DialogPrinting final : public Printing {
 public:
  std::shared_ptr<QPrinter> NewPrinter(QString* whyNot) override;
  bool Ask(QPrinter& printer, QWidget* parent) override;
  bool Print(QPrinter& printer, QWidget& clientArea) override;
};

}  // namespace vantrosel

namespace vantrosel {

// The printing module's one entry, looked up under this name: a function without arguments
// that returns a new DialogPrinting, owned by the caller.
inline constexpr char kPrintingEntry[] = "VantroselNewPrinting";
using NewPrintingFunction = Printing* (*)();

}  // namespace vantrosel
