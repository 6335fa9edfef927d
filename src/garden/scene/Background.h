// The scene behind the garden: one picture per background index, exactly
// one shown, and plain colour fills for transitions.
#pragma once

#include <QColor>
#include <vector>

#include "core/Seam.h"
#include "platform/qt/LayerItem.h"

class QGraphicsRectItem;

namespace verdelle {

class ArtItem;

class Background final : public LayerItem {
  Q_OBJECT
 public:
  // `backdrop` is the scene's backdrop layer.
  explicit Background(QGraphicsItem* backdrop);
  ~Background() override;
  static Background* Instance() { return instance_; }

  std::vector<ArtItem*> backgrounds;
  int current = 0;

  // Shows the current world's background (the scene's start).
  void Start();
  void Set(int index);
  void ShowPreview(int index);
  void HidePreview();
  void ShowFullBlack();
  void ShowWithColor(const QColor& c);
  // The index drawn for `index`: entry 0 when there is no such background.
  int Shown(int index) const;

 private:
  void HideAll();
  void Show(int index);
  static inline Background* instance_ = nullptr;
  QGraphicsRectItem* fill_;
  std::vector<SeamBinding> seams_;  // BackgroundSeams
};

}  // namespace verdelle
