// The bottom panel of the garden: a row of tabs that slides up with the
// shown section's content, the world-map button, the tab badges, the per-frame
// refresh, and closing by its button, a drag or the back key.
#pragma once

#include <QGraphicsObject>
#include <functional>
#include <vector>

#include "core/Event.h"
#include "core/Seam.h"
#include "events/scene/AndroidBackButtonHandler.h"
#include "menus/scene/ListSection.h"

class QPropertyAnimation;

namespace verdelle {

class ArtItem;
class Button;
class LayerItem;
class ListSection;
class PlantListSection;
class WorldListButton;

class List final : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(double position READ position WRITE SetPosition)
 public:
  // Canvas sizes of the panel.
  static constexpr double kTabBarHeight = 170;
  static constexpr double kBodyHeight = 880;
  static constexpr double kTabSize = 136;
  // Canvas units per unit of the slide position (deltaY = 400 lifts the body into view).
  static constexpr double kCanvasPerUnit = kBodyHeight / 400.0;
  static constexpr int kSlideMs = 750;

  explicit List(QGraphicsItem* interfaceLayer);
  ~List() override;
  static List* Instance() { return instance_; }

  Button* hideButton;
  LayerItem* rect;
  PlantListSection* plants;
  ListSection* boosters;
  ListSection* shop;
  ListSection* decorations;
  WorldListButton* world;
  AndroidBackButtonHandler androidBackButtonHandler;
  bool isActive = false;
  bool animating = false;
  float deltaY = 400;
  ListSection* currentSection = nullptr;
  float bannerOffsetHidden = 0;
  float bannerOffsetShowed = 0;

  void Set(ListSection* section);
  void Hide();
  void OnDrag();
  void HideDeep();
  void BackFromDeep();
  void ShowShop();
  void ShowShoOxygen();
  void Highlight(int index);
  void CheckAll();
  void CheckPlants();
  void CheckButtonsAvailable();
  void ShowBoosterBadge();
  static void ShowPlantBadge(bool newPlant);
  void MakeSpaceForiPhoneX();

  // The slide position: 0 closed, deltaY open, negative pushed below the edge.
  double position() const { return position_; }
  void SetPosition(double position);
  bool started() const { return started_; }

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  void Start();
  void Slide(double to, std::function<void()> done);
  void ShowCompleted();
  void LayoutTabs();
  bool shopAfterWorld_ = false;  // from the last CheckButtonsAvailable
  using SectionFactory = std::function<ListSection*(const ListSection::Parts&)>;
  ListSection* MakeSection(const QString& name, int icon, bool withContent, const SectionFactory& make = {});

  static inline List* instance_ = nullptr;
  double position_ = 0;
  bool started_ = false;
  QPropertyAnimation* slide_;
  Subscription frame_;
  Subscription config_;
  Subscription reload_;
  Subscription notch_;
  std::vector<SeamBinding> seams_;  // PanelSeams
};

}  // namespace verdelle
