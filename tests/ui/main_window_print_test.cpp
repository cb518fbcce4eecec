// Printing the main window through the printing seam into a PDF file.

#include <QAbstractButton>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTransform>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tests/ui/main_window_fixture.h"
#include "ui/common/spin_button.h"

namespace vantrosel::main_window_testing {
namespace {

// What a PDF written by Qt shows of its pages and the images drawn on them.
struct PdfPicture {
  int pages = 0;
  QList<QSize> images;      // pixel sizes of the image objects
  QList<QRectF> drawn;      // where each image lands on its page, in points
  QPointF printableOrigin;  // the top-left corner of the printable area, in points
  bool lossy = false;       // an image was stored with JPEG compression
  double pageHeight = 0;    // in points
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
  const auto box = QRegularExpression("/MediaBox \\[\\s*0 0 ([0-9.]+) ([0-9.]+)").match(text);
  picture.pageHeight = box.captured(2).toDouble();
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

// What a tool of poppler-utils prints for the PDF.
QString Poppler(const QString& tool, QStringList arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << " failed (poppler-utils installed?): "
                  << process.readAllStandardError().toStdString();
    return QString();
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The words pdftotext finds on the page, each with its left and top edge in points.
struct Word {
  QString text;
  double left, top;
};

QList<Word> WordsOf(const std::filesystem::path& pdf) {
  const QString boxes = Poppler("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
  QList<Word> words;
  QRegularExpression word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
  for (auto match = word.globalMatch(boxes); match.hasNext();) {
    const auto m = match.next();
    words.append({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
  }
  return words;
}

TEST_F(MainWindowTest, PrintingPutsTheWindowOnOnePageAsTextAndSharpPicturesAtItsSizeOnScreen) {
#ifdef _WIN32
  GTEST_SKIP()
      << "the PDF is read back with poppler's tools, Linux programs a Windows test cannot start";
#endif
  Start(true);
  Paste("Edit1", "65");
  QTest::mouseClick(Tool("SpeedButton2"), Qt::LeftButton);
  EXPECT_EQ(printing.asked, 1);
  EXPECT_EQ(printing.printed, 1);
  EXPECT_TRUE(messages.errors.empty());
  const QString pdfName = QString::fromStdString(printing.Pdf().string());

  const QString info = Poppler("pdfinfo", {pdfName});
  EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Vantrosel\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\n"))) << info.toStdString();
  // The texts are text, in embedded fonts.
  const QString text = Poppler("pdftotext", {"-layout", pdfName, "-"});
  std::vector<std::string> shown = Results();
  EXPECT_EQ(shown[0], "1:05");
  for (const char* more : {"Vergangene Zeit", "Montag, 8. Januar 1996", "aktuelles Profil"}) {
    shown.emplace_back(more);
  }
  for (const std::string& expected : shown) {
    EXPECT_TRUE(text.contains(QString::fromStdString(expected))) << expected << " in\n"
                                                                 << text.toStdString();
  }
  const QStringList fonts = Poppler("pdffonts", {pdfName}).split('\n', Qt::SkipEmptyParts);
  EXPECT_GT(fonts.size(), 2) << "no fonts listed";
  for (const QString& font : fonts.mid(2))
    EXPECT_TRUE(font.contains(" yes ")) << font.toStdString();

  // At the page's printable origin, 1/96 inch per pixel of the window: "Ereignis" is at
  // 64, 37 in the window and "+ Minuten" at 359, 55.
  const PdfPicture pdf = ReadPdf(ReadFile(printing.Pdf()));
  const QList<Word> words = WordsOf(printing.Pdf());
  auto find = [&](const QString& wanted) {
    for (const Word& word : words) {
      if (word.text == wanted) return word;
    }
    ADD_FAILURE() << "no word " << wanted.toStdString();
    return Word{};
  };
  const double point = 72.0 / 96;
  const Word ereignis = find("Ereignis"), plus = find("+");
  EXPECT_NEAR(ereignis.left, pdf.printableOrigin.x() + 64 * point, 0.5);
  EXPECT_NEAR(plus.left, pdf.printableOrigin.x() + 359 * point, 0.5);
  EXPECT_NEAR(plus.left - ereignis.left, (359 - 64) * point, 0.5);
  // The tops of the glyphs lie a little below the tops of their labels.
  EXPECT_NEAR(ereignis.top - (pdf.pageHeight - pdf.printableOrigin.y()), (25 + 12) * point, 2);

  // Pictures: the seven tool pictures at 16 pixels of the window, from their 48-pixel variant;
  // nothing else is an image (the spin arrows are paths), and no picture of the whole window.
  EXPECT_EQ(pdf.drawn.size(), 7);
  int toolPictures = 0;
  for (qsizetype i = 0; i < pdf.drawn.size(); ++i) {
    EXPECT_LT(pdf.drawn[i].width(), 16 * point + 0.5);
    if (std::abs(pdf.drawn[i].width() - 16 * point) < 0.5) ++toolPictures;
  }
  EXPECT_EQ(toolPictures, 7);
  EXPECT_EQ(pdf.images.count(QSize(48, 48)), 2 * 7);  // each with its transparency mask
  EXPECT_FALSE(pdf.lossy);
}

// The box of an arrow's pixels, the only tinted ones of a spin half (the bevel is grey), the
// faint ones of its smoothed edges included.
QRect ArrowBox(const QImage& image, QList<int>* rowWidths = nullptr) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    int width = 0;
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - c.green()) + std::abs(c.green() - c.blue()) < 8) continue;
      box |= QRect(x, y, 1, 1);
      ++width;
    }
    if (rowWidths != nullptr && width > 0) rowWidths->append(width);
  }
  return box;
}

// Rendered at the printer's resolution, each printed arrow is a triangle with smooth edges,
// not the screen's few steps of pixels blown up, and it stands where the screen shows it.
TEST_F(MainWindowTest, PrintedSpinArrowsAreSharpTrianglesInTheirPlaces) {
#ifdef _WIN32
  GTEST_SKIP() << "the PDF is rendered with poppler's tools, which a Windows test cannot start";
#endif
  Start(true);
  QTest::mouseClick(Tool("SpeedButton2"), Qt::LeftButton);
  ASSERT_EQ(printing.printed, 1);
  const PdfPicture pdf = ReadPdf(ReadFile(printing.Pdf()));
  constexpr int kDpi = 1200;
  const double pixelsPerScreenPixel = kDpi / 96.0;
  for (SpinHalf* half : {Spin("SpinButton1")->UpHalf(), Spin("SpinButton4")->DownHalf()}) {
    SCOPED_TRACE(half->parentWidget()->objectName().toStdString() + " " +
                 half->objectName().toStdString());
    QImage screen(half->size(), QImage::Format_ARGB32);
    half->render(&screen);
    const QRect onScreen = ArrowBox(screen);
    ASSERT_FALSE(onScreen.isEmpty());
    // The half's place on the page, in pixels of the rendering, from the printable origin.
    const QPointF origin(pdf.printableOrigin.x(), pdf.pageHeight - pdf.printableOrigin.y());
    const QPoint at = half->mapTo(form.get(), QPoint());
    const QPoint corner = ((origin * kDpi / 72.0) + QPointF(at) * pixelsPerScreenPixel).toPoint();
    const QSize size = (QSizeF(half->size()) * pixelsPerScreenPixel).toSize();
    const std::filesystem::path png = places.Root() / "arrow";
    Poppler("pdftoppm", {"-r", QString::number(kDpi), "-x", QString::number(corner.x()), "-y",
                         QString::number(corner.y()), "-W", QString::number(size.width()), "-H",
                         QString::number(size.height()), "-png", "-singlefile",
                         QString::fromStdString(printing.Pdf().string()),
                         QString::fromStdString(png.string())});
    const QImage printed(QString::fromStdString(png.string()) + ".png");
    ASSERT_FALSE(printed.isNull());
    QList<int> widths;
    const QRect box = ArrowBox(printed, &widths);
    const QRectF inScreenPixels(QPointF(box.topLeft()) / pixelsPerScreenPixel,
                                QSizeF(box.size()) / pixelsPerScreenPixel);
    EXPECT_NEAR(inScreenPixels.left(), onScreen.left(), 1);
    EXPECT_NEAR(inScreenPixels.top(), onScreen.top(), 1);
    EXPECT_NEAR(inScreenPixels.right(), onScreen.right() + 1, 1);
    EXPECT_NEAR(inScreenPixels.bottom(), onScreen.bottom() + 1, 1);
    // A triangle widens row by row; blown-up screen pixels keep one width per screen row.
    std::sort(widths.begin(), widths.end());
    const auto distinct = std::unique(widths.begin(), widths.end()) - widths.begin();
    EXPECT_GT(distinct, 3 * onScreen.height()) << "the arrow is drawn in steps of pixels";
  }
}

// Onto a printer the tool pictures and the spin arrows are drawn their own way, at the
// printer's resolution; at the screen's they look exactly as on the screen.
TEST_F(MainWindowTest, PrintedPicturesAndArrowsStandWhereTheScreenShowsThem) {
  Start(true);
  for (QWidget* widget : std::initializer_list<QWidget*>{Tool("SpeedButton2"), Tool("SpeedButton5"),
                                                         Spin("SpinButton1")->UpHalf(),
                                                         Spin("SpinButton4")->DownHalf()}) {
    SCOPED_TRACE(widget->objectName().toStdString());
    auto blank = [&] {
      QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
      image.fill(QColor(200, 220, 240));
      return image;
    };
    QImage screen = blank();
    widget->render(&screen);
    QPicture recorded;
    {
      QPainter recorder(&recorded);
      widget->render(&recorder);
    }
    QImage printed = blank();
    {
      QPainter player(&printed);
      player.drawPicture(0, 0, recorded);
    }
    EXPECT_EQ(printed, screen);
  }
}

TEST_F(MainWindowTest, ACancelledPrintDialogPrintsNothing) {
  Start(true);
  printing.confirm = false;
  QTest::mouseClick(Tool("SpeedButton2"), Qt::LeftButton);
  EXPECT_EQ(printing.asked, 1);
  EXPECT_EQ(printing.printed, 0);
  EXPECT_FALSE(std::filesystem::exists(printing.Pdf()));
}

// A printer that cannot start, and a file the PDF could not be written into whole (a full
// disk: Qt's PDF writer drops its write errors), are reported, not taken for a print.
TEST_F(MainWindowTest, APrintThatCannotStartOrBeWrittenIsReportedNotIgnored) {
  std::vector<std::filesystem::path> outputs{places.Root() / "no such folder" / "print.pdf"};
#ifdef __linux__
  if (std::filesystem::exists("/dev/full")) outputs.emplace_back("/dev/full");
#endif
  for (const std::filesystem::path& output : outputs) {
    SCOPED_TRACE(output.string());
    form.reset();
    messages.errors.clear();
    Start(true);
    printing.SetPdf(output);
    form->SpeedButton2Click();
    EXPECT_EQ(messages.errors, std::vector<std::string>{"Kann nicht drucken."});
  }
  EXPECT_EQ(printing.printed, static_cast<int>(outputs.size()));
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
