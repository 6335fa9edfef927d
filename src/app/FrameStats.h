// The pace of the frames a window really presents, for --frame-stats: the
// spacing of its paints, told when the game ends. Paints of a still screen
// are rare by design, so it tells a living garden's pace.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <vector>

class QWidget;

namespace verdelle {

class FrameStats final : public QObject {
 public:
  // The first second is start-up settling, not pace.
  static constexpr double kSettleSeconds = 1.0;

  // Counts the paints of `widget` (the view's viewport) from `settleSeconds` on.
  explicit FrameStats(QWidget* widget, double settleSeconds = kSettleSeconds);

  // Paints counted and their spacing, or a line saying there were too few.
  QString Summary() const;
  // Milliseconds between successive counted paints.
  const std::vector<double>& Intervals() const { return intervals_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QWidget* widget_;
  qint64 settleNs_;
  QElapsedTimer clock_;
  qint64 lastPaintNs_ = -1;
  std::vector<double> intervals_;
};

}  // namespace verdelle
