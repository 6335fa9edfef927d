// What the game scene shows until the garden fills it: the current world's
// background, the top bar area with the balances, and the world's shelves,
// still empty, under a small title.
#pragma once

#include <QObject>

#include "core/Event.h"

namespace verdelle {

class ArtItem;
class GameScene;
class RichTextLabel;

class StartScreen final : public QObject {
  Q_OBJECT
 public:
  explicit StartScreen(GameScene& scene);
  ~StartScreen() override;

  // Reads the balances and the world's look again.
  void Refresh();

 private:
  GameScene& scene_;
  ArtItem* background_;
  ArtItem* topBar_;
  RichTextLabel* oxygen_;
  RichTextLabel* crystals_;
  RichTextLabel* level_;
  QList<ArtItem*> shelves_;
  Subscription bubbles_;
  Subscription spent_;
  Subscription world_;
};

}  // namespace verdelle
