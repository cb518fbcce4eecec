#include "ui/Sg/program_start.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "profiles/file_name_rule.h"
#include "ui/common/focus_style.h"
#include "ui/common/german.h"
#include "ui/common/install_location.h"
#include "ui/common/profile_access.h"
#include "ui/common/widget_parts.h"

namespace vantrosel {
namespace {

// Qt's own title bar on Wayland offers to maximize every window, also one of a fixed size; the
// compositor then wants a buffer of the screen's size that such a window never draws, and ends
// the program with a protocol error. The request is taken back before the compositor answers.
// Qt 6.8 sends the take-back only once the compositor has answered, and weston ignores one that
// comes before the window has drawn the maximized frame, so a window drawn larger than its
// fixed size takes it back once more after that frame.
class FixedSizeKeeper final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && widget->isWindow() && KeepsItsSize(widget) &&
          widget->size() != widget->minimumSize()) {
        QWindow* window = widget->windowHandle();
        // Posted, so that it goes out after this paint's frame has been committed.
        QTimer::singleShot(0, window, [window] { TakeBackLargeStates(window); });
      }
      return false;
    }
    if (event->type() != QEvent::Show) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !widget->isWindow() || !KeepsItsSize(widget)) return false;
    QWindow* window = widget->windowHandle();
    if (window == nullptr || window->property("vantroselKeepsSize").toBool()) return false;
    window->setProperty("vantroselKeepsSize", true);
    connect(window, &QWindow::windowStateChanged, window, [window](Qt::WindowState state) {
      if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
        TakeBackLargeStates(window);
      }
    });
    return false;
  }

 private:
  static bool KeepsItsSize(const QWidget* widget) {
    return widget->minimumSize() == widget->maximumSize();
  }
  static void TakeBackLargeStates(QWindow* window) {
    window->setWindowStates(window->windowStates() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  }
};

// The layouts' colours are the design's, made for a light window: black field texts, maroon
// values, blue titles. A colour scheme on whose window or fields they would not stand out (a
// dark scheme, or a mid grey one) gives way to the style's own light palette; where that is
// the scheme again (Windows' style hands on the system's colours, a high-contrast black one
// too), to the light grey of Windows' and Fusion's own default.
bool DesignStandsOut(const QPalette& palette) {
  const QColor window = palette.color(QPalette::Active, QPalette::Window);
  const QColor fields = palette.color(QPalette::Active, QPalette::Base);
  constexpr double kReadable = 4.5;
  return ContrastRatio(kMaroon, window) >= kReadable && ContrastRatio(kBlue, window) >= kReadable &&
         ContrastRatio(Qt::black, fields) >= kReadable &&
         ContrastRatio(Qt::black, palette.color(QPalette::Active, QPalette::Button)) >= kReadable;
}

void KeepALightWindow() {
  if (DesignStandsOut(QApplication::palette())) return;
  const QPalette standard = QApplication::style()->standardPalette();
  QApplication::setPalette(DesignStandsOut(standard) ? standard : QPalette(QColor(240, 240, 240)));
}

}  // namespace

void SetUpApplication(QApplication& app) {
  QApplication::setApplicationName("Vantrosel");
  QApplication::setDesktopFileName(QString::fromUtf8(kDesktopId.data(), kDesktopId.size()));
  // No application icon yet: the main window brings the program's own and hands it on once its
  // window exists (TForm1::showEvent), because X is sent the icon a window finds as it is
  // made and once more as the window takes its own.
  // The print dialog and the standard buttons speak German like the rest of the program.
  InstallGermanQtTranslations(app);
  // What the toolkit shows without a font of its own (message boxes, the print dialog,
  // tooltips, an edit's first layout) takes the window font "System", so start-up loads no
  // face at the platform's default size next to the layout's own.
  QApplication::setFont(SystemFont(false));
  MarkTheFocusPlainlyFromTheFirstKey(app);
  KeepALightWindow();
  if (QApplication::platformName() == QLatin1String("wayland")) {
    app.installEventFilter(new FixedSizeKeeper(&app));
  }
}

int EndProgram(int exitCode) {
  // Qt 6.4's Wayland platform sometimes never returns from its teardown, leaving a process
  // without a window. Every file is written and closed before the event loop ends, so on
  // Wayland the program ends right here.
  if (QCoreApplication::instance() != nullptr &&
      QGuiApplication::platformName() == QLatin1String("wayland")) {
    std::fflush(nullptr);
    std::_Exit(exitCode);
  }
  return exitCode;
}

ProgramWindows::ProgramWindows()
    : oldFileCopied_(CopyOldProfileFile(ToProfilePlaces(places_))),
      form1_(state_, Seams{clock_, messages_, printing_, places_}),
      form2_(state_, Seams{clock_, messages_, printing_, places_}, &form1_),
      form3_(state_, Seams{clock_, messages_, printing_, places_}, &form2_) {
  form1_.SetProfileDialog(&form2_);
  form2_.SetViewer(&form3_);
}

}  // namespace vantrosel
