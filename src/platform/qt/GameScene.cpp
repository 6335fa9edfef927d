// The scene's layers.
#include "platform/qt/GameScene.h"

#include <QEvent>

#include "platform/qt/Canvas.h"
#include "platform/qt/SceneLayers.h"

namespace verdelle {
namespace {

LayerItem* Layer(QGraphicsScene* scene, double z, const QString& name) {
  auto* layer = new LayerItem(nullptr, name);
  layer->setZValue(z);
  scene->addItem(layer);
  return layer;
}

}  // namespace

GameScene::GameScene(QObject* parent) : QGraphicsScene(parent) {
  instance_ = this;
  setSceneRect(Canvas::Rect());
  // Items move every frame; an index would be rebuilt all the time.
  setItemIndexMethod(NoIndex);
  backdrop_ = Layer(this, ZOrder::Backdrop, "Backdrop");
  world_ = Layer(this, ZOrder::World, "World");
  worldRoot_ = new LayerItem(world_, "WorldRoot");
  interface_ = Layer(this, ZOrder::Interface, "Interface");
  popups_ = Layer(this, ZOrder::Popups, "Popups");
  overlay_ = Layer(this, ZOrder::Overlay, "Overlay");
  camera_ = std::make_unique<WorldCamera>(worldRoot_);
}

GameScene::~GameScene() {
  // Children go before the camera that points at one of them.
  clear();
  if (instance_ == this) instance_ = nullptr;
}

void GameScene::RepaintAnew() {
  anew_ = true;
  update();
}

bool GameScene::event(QEvent* e) {
  // Qt collects the frame's changes in a queued call to the scene; the
  // containing layers cover their children before it does.
  if (e->type() == QEvent::MetaCall) LayerItem::FitContainedAll();
  return QGraphicsScene::event(e);
}

QGraphicsObject* GameScene::FindObject(const QString& name) const {
  for (QGraphicsItem* item : items()) {
    QGraphicsObject* o = item->toGraphicsObject();
    if (o && o->objectName() == name) return o;
  }
  return nullptr;
}

}  // namespace verdelle
