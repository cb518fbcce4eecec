// Printing the main window through the printing seam into a PDF file.

#include <QAbstractButton>
#include <QByteArray>
#include <QRegularExpression>
#include <QTest>
#include <QTransform>
#include <QtEndian>

#include "tests/ui/main_window_fixture.h"

namespace vantrosel::main_window_testing {
namespace {

// What a PDF written by Qt shows of its pages and the images drawn on them.
struct PdfPicture {
  int pages = 0;
  QList<QSize> images;      // pixel sizes of the image objects
  QList<QRectF> drawn;      // where each image lands on its page, in points
  QPointF printableOrigin;  // the top-left corner of the printable area, in points
  bool lossy = false;       // an image was stored with JPEG compression
};

QByteArray Inflate(const QByteArray& deflated) {
  QByteArray withSize(4, '\0');
  qToBigEndian<quint32>(1 << 24, withSize.data());  // an upper bound, as qUncompress wants
  return qUncompress(withSize + deflated);
}

PdfPicture ReadPdf(const std::string& bytes) {
  PdfPicture picture;
  const QByteArray pdf = QByteArray::fromStdString(bytes);
  const QString text = QString::fromLatin1(pdf);
  picture.pages = static_cast<int>(text.count(QRegularExpression("/Type /Page[^s]")));
  picture.lossy = text.contains("/DCTDecode");
  QRegularExpression image("/Subtype /Image\\s*/Width (\\d+)\\s*/Height (\\d+)");
  for (auto match = image.globalMatch(text); match.hasNext();) {
    const auto m = match.next();
    picture.images.append(QSize(m.captured(1).toInt(), m.captured(2).toInt()));
  }
  // Run the content streams: q/Q keep and restore the matrix, cm changes it, Do draws.
  qsizetype from = 0;
  while ((from = pdf.indexOf("stream\n", from)) >= 0) {
    from += 7;
    const qsizetype end = pdf.indexOf("endstream", from);
    const QByteArray data = pdf.mid(from, end - from);
    from = end + 9;
    if (data.isEmpty() || data[0] != '\x78') continue;  // not a deflated stream
    const QByteArray inflated = Inflate(data);
    if (inflated.contains('\0')) continue;  // pixels, not drawing operators
    const QString content = QString::fromLatin1(inflated);
    QList<QTransform> saved;
    QTransform ctm;
    bool first = true;
    const QStringList tokens = content.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
      if (tokens[i] == "q") {
        saved.append(ctm);
      } else if (tokens[i] == "Q" && !saved.isEmpty()) {
        ctm = saved.takeLast();
      } else if (tokens[i] == "cm" && i >= 6) {
        auto n = [&](int back) { return tokens[i - back].toDouble(); };
        ctm = QTransform(n(6), n(5), n(4), n(3), n(2), n(1)) * ctm;
        if (first) picture.printableOrigin = ctm.map(QPointF(0, 0));
        first = false;
      } else if (tokens[i] == "Do") {
        // An image fills the unit square; PDF's y axis points up.
        const QPointF a = ctm.map(QPointF(0, 1)), b = ctm.map(QPointF(1, 0));
        picture.drawn.append(QRectF(QPointF(std::min(a.x(), b.x()), std::max(a.y(), b.y())),
                                    QSizeF(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()))));
      }
    }
  }
  return picture;
}

TEST_F(MainWindowTest, PrintingPutsTheWindowOnOnePageAtItsSizeOnScreen) {
  Start(true);
  QTest::mouseClick(Tool("SpeedButton2"), Qt::LeftButton);
  EXPECT_EQ(printing.asked, 1);
  EXPECT_EQ(printing.printed, 1);
  const PdfPicture pdf = ReadPdf(ReadFile(printing.Pdf()));
  EXPECT_TRUE(messages.errors.empty());
  EXPECT_EQ(pdf.pages, 1);
  ASSERT_EQ(pdf.images.size(), 1);
  const double ratio = form->devicePixelRatioF();
  EXPECT_EQ(pdf.images[0], QSize(qRound(478 * ratio), qRound(306 * ratio)));
  EXPECT_FALSE(pdf.lossy);
  ASSERT_EQ(pdf.drawn.size(), 1);
  // 478 x 306 pixels at 96 per inch, in points of 1/72 inch.
  EXPECT_NEAR(pdf.drawn[0].width(), 478.0 * 72 / 96, 0.5);
  EXPECT_NEAR(pdf.drawn[0].height(), 306.0 * 72 / 96, 0.5);
  // At the top-left corner of the page's printable area.
  EXPECT_NEAR(pdf.drawn[0].left(), pdf.printableOrigin.x(), 0.5);
  EXPECT_NEAR(pdf.drawn[0].top(), pdf.printableOrigin.y(), 0.5);
}

TEST_F(MainWindowTest, ACancelledPrintDialogPrintsNothing) {
  Start(true);
  printing.confirm = false;
  QTest::mouseClick(Tool("SpeedButton2"), Qt::LeftButton);
  EXPECT_EQ(printing.asked, 1);
  EXPECT_EQ(printing.printed, 0);
  EXPECT_FALSE(std::filesystem::exists(printing.Pdf()));
}

TEST_F(MainWindowTest, APrinterThatCannotStartIsReportedNotIgnored) {
  Start(true);
  printing.SetPdf(places.Root() / "no such folder" / "print.pdf");
  form->SpeedButton2Click();
  EXPECT_EQ(printing.printed, 1);
  EXPECT_EQ(messages.errors, std::vector<std::string>{"Kann nicht drucken."});
}

TEST_F(MainWindowTest, TheNextPrintUsesThePrinterChosenLast) {
  Start(true);
  printing.confirm = false;
  form->SpeedButton2Click();
  form->SpeedButton2Click();
  ASSERT_EQ(printing.printersAsked.size(), 2u);
  EXPECT_EQ(printing.printersAsked[0], printing.printersAsked[1]);
}

}  // namespace
}  // namespace vantrosel::main_window_testing
