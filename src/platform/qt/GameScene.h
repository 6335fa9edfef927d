// The one scene of the game: the interface canvas with its layers (backdrop,
// world under the camera, interface, popups, overlay).
#pragma once

#include <QGraphicsScene>
#include <memory>
#include <utility>

#include "platform/qt/LayerItem.h"
#include "platform/qt/WorldCamera.h"

namespace verdelle {

class GameScene final : public QGraphicsScene {
  Q_OBJECT
 public:
  explicit GameScene(QObject* parent = nullptr);
  ~GameScene() override;

  static GameScene* Instance() { return instance_; }

  LayerItem* backdrop() const { return backdrop_; }
  LayerItem* world() const { return world_; }
  LayerItem* interface() const { return interface_; }
  LayerItem* popups() const { return popups_; }
  LayerItem* overlay() const { return overlay_; }
  WorldCamera& camera() { return *camera_; }

  // After many parts were made at once: the whole scene is repainted (Qt
  // keeps, for each visible item it sees change, a record of where it was
  // painted, about a kilobyte each; a whole-scene repaint keeps none), and
  // the view draws that paint's new art ahead, on several threads.
  void RepaintAnew();
  // True once after RepaintAnew, and at a new scene's first paint: the
  // paint that asks draws ahead.
  bool TakeRepaintAnew() { return std::exchange(anew_, false); }

  // The first item with this objectName, of this type; null when there is none.
  QGraphicsObject* FindObject(const QString& name) const;
  template <typename T>
  T* Find(const QString& name) const {
    return qobject_cast<T*>(FindObject(name));
  }

 protected:
  bool event(QEvent* e) override;

 private:
  static inline GameScene* instance_ = nullptr;
  LayerItem* backdrop_;
  LayerItem* world_;
  LayerItem* worldRoot_;
  LayerItem* interface_;
  LayerItem* popups_;
  LayerItem* overlay_;
  std::unique_ptr<WorldCamera> camera_;
  bool anew_ = true;
};

}  // namespace verdelle
