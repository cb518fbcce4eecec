// The entry of the printing module, which the program loads at its first print.

#include <QtGlobal>

#include "ui/common/dialog_printing.h"

extern "C" Q_DECL_EXPORT vantrosel::Printing* VantroselNewPrinting() {
  return new vantrosel::DialogPrinting;
}

// The entry's type is the one the loader casts it to.
static_assert(std::is_same_v<decltype(&VantroselNewPrinting), vantrosel::NewPrintingFunction>);
