#include "ui/common/dialog_printing.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "ui/common/message_boxes.h"
#include "ui/common/window_printing.h"

namespace vantrosel {
namespace {

constexpr const char* kPrintHelp =
    "Gedruckt wird das Fenster auf einer Seite, oben links und so groß, wie es auf dem "
    "Bildschirm ist. Wählen Sie den Drucker und bestätigen Sie mit „Drucken“; "
    "„Abbrechen“ druckt nichts.";

#ifdef _WIN32
constexpr const char* kNoPrinter = "Es ist kein Drucker installiert.";
#endif

}  // namespace

std::shared_ptr<QPrinter> DialogPrinting::NewPrinter(QString*) {
  return std::make_shared<QPrinter>(QPrinter::HighResolution);
}

bool DialogPrinting::Ask(QPrinter& printer, QWidget* parent) {
#ifdef _WIN32
  // Windows' own dialog does not open without a printer and says nothing; elsewhere Qt's
  // dialog always offers printing to a PDF file.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    ShowWithOk(QMessageBox::Warning, QString::fromUtf8(kNoPrinter));
    return false;
  }
#endif
  printer.setCopyCount(1);
  // Named before the dialog, which proposes "<name>.pdf" for a print to a file.
  if (parent != nullptr) printer.setDocName(parent->window()->windowTitle());
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName("PrintDialog1");
  // Qt names the file after the document only on X11; elsewhere it proposes the bare folder,
  // into which nothing can be printed.
  if (auto* file = dialog.findChild<QLineEdit*>("filename");
      file != nullptr && !printer.docName().isEmpty() && file->text().endsWith(u'/')) {
    file->setText(file->text() + printer.docName() + ".pdf");
  }
  // Qt's dialog brings no help of its own; its button row gets a Help button that says what
  // is printed, and the dialog stays open behind the answer.
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    buttons->addButton(QDialogButtonBox::Help);
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog,
                     [] { ShowWithOk(QMessageBox::NoIcon, QString::fromUtf8(kPrintHelp)); });
  }
  return dialog.exec() == QDialog::Accepted;
}

bool DialogPrinting::Print(QPrinter& printer, QWidget& clientArea) {
  return PrintClientArea(printer, clientArea);
}

}  // namespace vantrosel
