// The world map: a full-screen overlay over the garden and its panel, under
// the popups, with the world entries, the map's top bar and a close button.
// Closing it after the player entered another world rebuilds the garden for
// that world and offers the away earnings waiting there.
#pragma once

#include <QGraphicsObject>

#include <vector>

#include "core/Event.h"
#include "core/Seam.h"
#include "events/scene/AndroidBackButtonHandler.h"

namespace verdelle {

class ArtItem;
class Button;
class WorldGroup;
class WorldTopBar;

class MapScreen final : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit MapScreen(QGraphicsItem* interfaceLayer);
  ~MapScreen() override;
  static MapScreen* Instance() { return instance_; }

  QGraphicsObject* popup;
  WorldGroup* group;
  WorldTopBar* topBar;
  Button* closeButton;
  static inline bool isShowing = false;
  int32_t currWorld = 0;
  AndroidBackButtonHandler androidBackButtonHandler;

  // Both arguments are ignored: the map always opens on its whole land.
  void Show(float position, bool animated);
  void Close();

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  void OnFrame();
  static inline MapScreen* instance_ = nullptr;
  Subscription frame_;
  std::vector<SeamBinding> seams_;
};

}  // namespace verdelle
