// Offering the scene's key presses to their owner.
#include "platform/qt/SceneKeys.h"

#include <QGraphicsScene>
#include <QKeyEvent>

namespace verdelle {

// Filters the scene's events: a key press goes to the handler, whose true keeps it from the scene,
// while everything else passes through.
SceneKeys::SceneKeys(QGraphicsScene* scene, Handler onPress, QObject* parent)
    : QObject(parent), scene_(scene), onPress_(std::move(onPress)) {
  if (scene) scene->installEventFilter(this);
}

SceneKeys::~SceneKeys() {
  // The pointer is null when the scene was destroyed first.
  if (scene_) scene_->removeEventFilter(this);
}

bool SceneKeys::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !onPress_) return false;
  return onPress_(*static_cast<QKeyEvent*>(event));
}

}  // namespace verdelle
