#pragma once
// The search stretch as a picture: the river as a band with kilometres growing to the right,
// the start place, the stretch between the slowest and the fastest position now, the expected
// position and the target as a flag.

#include <QString>
#include <QWidget>
#include <cstdint>

namespace vantrosel {

// River kilometres in tenths.
struct StretchScene {
  std::int64_t start = 0, expected = 0, lower = 0, upper = 0, target = 0;
  bool operator==(const StretchScene&) const = default;
};

class StretchPicture final : public QWidget {
  Q_OBJECT
 public:
  explicit StretchPicture(QWidget* parent = nullptr);

  // Draws the scene anew only when it differs from the one shown.
  void SetScene(const StretchScene& scene);
  const StretchScene& Scene() const { return scene_; }

  // Where things stand in the widget's own pixels: a kilometre's x, the band's rows, and the
  // step between two ticks in tenths.
  double XOf(std::int64_t tenths) const;
  int BandTop() const;
  int BandBottom() const;
  std::int64_t TickStep() const { return tickStep_; }

  // The scene in words, as screen readers tell it (the picture's accessible description).
  static QString Describe(const StretchScene& scene);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Frame();

  StretchScene scene_;
  double first_ = 0, last_ = 1;  // the kilometres (tenths) at the left and right edge
  std::int64_t tickStep_ = 10;
};

}  // namespace vantrosel
