// The map's top bar: the player's level with its progress and level-up
// button, the oxygen balance, and the two currencies of islands not yet
// open, padlocked. It follows the balance while the map is open.
#pragma once

#include <QGraphicsObject>

#include "platform/qt/Tween.h"

namespace verdelle {

class ArtItem;
class Button;
class ProgressBar;
class RichTextLabel;

class WorldTopBar final : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit WorldTopBar(QGraphicsItem* parent);
  ~WorldTopBar() override;
  static WorldTopBar* Instance() { return instance_; }

  RichTextLabel* label0;
  RichTextLabel* label1;
  RichTextLabel* label2;
  ArtItem* lock1;
  ArtItem* lock2;
  RichTextLabel* levelLabel;
  Button* levelUpButton;
  ProgressBar* progress;

  void UpdateLabels();
  void UpdateProgress();
  void LevelUp();
  void LevelUpAnimation();
  // A floating amount over the oxygen label.
  void AddImmediately(double value);
  // The oxygen label follows the balance (each frame while the map is open).
  void FollowBalance();

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  static inline WorldTopBar* instance_ = nullptr;
  Tween::Slot punch_;
};

}  // namespace verdelle
