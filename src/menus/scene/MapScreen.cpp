// Opening and closing the world map.
#include "menus/scene/MapScreen.h"

#include <QPainter>

#include "core/GamePlaySeams.h"
#include "core/Main.h"
#include "menus/CustomizationSeams.h"
#include "menus/MapSeams.h"
#include "menus/scene/WorldGroup.h"
#include "menus/scene/WorldTopBar.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/MapPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"
#include "publisher/AD.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// Inside the interface layer: over the panel (20), under the floating amounts (50).
constexpr double kMapZ = 40;

// The land takes every tap, so nothing under the map reacts.
class Land final : public ArtItem {
 public:
  explicit Land(QGraphicsItem* parent) : ArtItem(MapPainter::Land({Canvas::kWidth, Canvas::kHeight}), parent) {
    setObjectName(QStringLiteral("Map.Land"));
    SetAnchor({0, 0});
    setAcceptedMouseButtons(Qt::AllButtons);
  }

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent*) override {}
};

// Beyond the canvas a tall or wide window still shows the scene: the map
// covers it with its sky above and its meadow around.
class Apron final : public QGraphicsItem {
 public:
  explicit Apron(QGraphicsItem* parent) : QGraphicsItem(parent) { setAcceptedMouseButtons(Qt::AllButtons); }
  QRectF boundingRect() const override { return kAll; }
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
    p->fillRect(kAll, Palette::Color(Palette::kMapMeadowBottom));
    p->fillRect(QRectF(kAll.left(), kAll.top(), kAll.width(), -kAll.top()), Palette::Color(Palette::kMapSky));
  }

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent*) override {}

 private:
  static constexpr QRectF kAll{-Canvas::kWidth, -Canvas::kHeight, 3 * Canvas::kWidth, 3 * Canvas::kHeight};
};

}  // namespace

MapScreen::MapScreen(QGraphicsItem* layer) : QGraphicsObject(layer), androidBackButtonHandler([this] { Close(); }) {
  instance_ = this;
  setObjectName(QStringLiteral("Map"));
  setZValue(kMapZ);
  popup = new LayerItem(this, QStringLiteral("Map.Popup"));
  popup->hide();
  new Apron(popup);
  new Land(popup);
  group = new WorldGroup(popup, this);
  topBar = new WorldTopBar(popup);
  closeButton = new Button(popup, QStringLiteral("Map.Close"), UiPainter::CloseButton(130));
  closeButton->setPos(Canvas::kWidth - 90, 300);
  connect(closeButton, &Button::clicked, this, [this] { Close(); });
  seams_.push_back(MapSeams::open.Bind([this] { Show(0, false); }));
  seams_.push_back(MapSeams::isShowing.Bind([] { return isShowing; }));
  // Amounts collected while the map is open float over its oxygen.
  seams_.push_back(MapSeams::topBarShow.Bind([this](double amount) {
    if (isShowing) topBar->AddImmediately(amount);
  }));
}

MapScreen::~MapScreen() {
  if (instance_ == this) {
    instance_ = nullptr;
    isShowing = false;
  }
}

void MapScreen::Show(float, bool) {
  currWorld = Main::data ? Main::data->world : 0;
  popup->show();
  isShowing = true;
  CustomizationSeams::refreshButton();
  AD::ShowHutui();
  // What the map does on its first frame it does at every opening.
  topBar->UpdateLabels();
  topBar->UpdateProgress();
  group->Opened();
  androidBackButtonHandler.SetEnabled(true);
  frame_ = Main::OnUpdate.Subscribe([this] { OnFrame(); });
}

void MapScreen::OnFrame() {
  group->UpdateWorlds();
  topBar->FollowBalance();
  topBar->UpdateProgress();
}

void MapScreen::Close() {
  if (!isShowing) return;
  AD::HideHutui(false);
  popup->hide();
  isShowing = false;
  frame_.Reset();
  group->Closed();
  androidBackButtonHandler.SetEnabled(false);
  SoundBase::PlayOneShot(SoundClip::click);
  CustomizationSeams::refreshButton();
  if (!Main::data || Main::data->world == currWorld) return;
  GamePlaySeams::reloadWorld();
  MapSeams::OnWorldEntered.Raise();
}

}  // namespace verdelle
