// Key presses the scene receives, offered to one owner before any item sees
// them: the owner answers whether it took the key. Screens keep one each, so
// a key goes where it means something without a global table of keys.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QGraphicsScene;
class QKeyEvent;

namespace verdelle {

class SceneKeys final : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<bool(const QKeyEvent&)>;
  SceneKeys(QGraphicsScene* scene, Handler onPress, QObject* parent = nullptr);
  ~SceneKeys() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QGraphicsScene> scene_;
  Handler onPress_;
};

}  // namespace verdelle
