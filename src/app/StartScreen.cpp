// The start screen's pieces.
#include "app/StartScreen.h"

#include <algorithm>

#include "core/Main.h"
#include "core/StringExtension.h"
#include "core/scene/GamePlay.h"
#include "garden/PlantInfoManager.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/WorldCamera.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/BackgroundPainter.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/ShelfPainter.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {
namespace {

// The floor column of the garden: the lowest shelf at y = -4, 2.5 apart.
constexpr double kBaseY = -4.0;
constexpr double kOffsetY = 2.5;
constexpr double kShelfWidth = 5.2;
// Derived from the width by the painter's own proportions, so the shelf is not stretched.
constexpr double kShelfHeight = kShelfWidth * ShelfPainter::kHeight / ShelfPainter::kWidth;

// Makes a balance label without text; Refresh fills it in. Left alignment keeps the first digit in
// place as the number grows.
RichTextLabel* PillLabel(QGraphicsItem* parent, const QString& name, QPointF at) {
  auto* l = new RichTextLabel(parent, name);
  l->SetFontSize(52);
  l->SetBold(true);
  l->SetColor(Qt::white);
  l->SetOutline(Palette::Color(Palette::kPillText), 4);
  l->SetAlignment(Qt::AlignLeft);
  l->setPos(at);
  return l;
}

// The parent item owns the result, as Qt's graphics items do, so a caller may drop the pointer.
ArtItem* Put(QGraphicsItem* parent, const ArtRef& art, QPointF at, const QString& name) {
  auto* item = new ArtItem(art, parent);
  item->setObjectName(name);
  item->setPos(at);
  return item;
}

}  // namespace

// Builds the lasting pieces once, subscribes, and calls Refresh last. Refresh uses the background
// and the three labels without a null test, so they must exist by then.
StartScreen::StartScreen(GameScene& scene) : scene_(scene) {
  background_ = new ArtItem({}, scene.backdrop());
  background_->setObjectName("Background");
  background_->SetAnchor(QPointF(0, 0));

  // The top bar: level, oxygen and crystals on a leafy plate.
  QGraphicsItem* ui = scene.interface();
  // Qt paints siblings of equal z in the order they were added: the plate must come before the
  // pills, and the pills before their icons and texts.
  topBar_ = Put(ui, UiPainter::TopBar(QSizeF(Canvas::kWidth, Palette::kTopBarHeight)),
                QPointF(Canvas::kWidth / 2, Palette::kTopBarHeight / 2), "TopBar");
  Put(ui, UiPainter::Pill(QSizeF(420, 100)), QPointF(420, 100), "TopBar.OxygenPill");
  Put(ui, UiPainter::Pill(QSizeF(280, 100)), QPointF(860, 100), "TopBar.CrystalPill");
  Put(ui, IconPainter::Get(Icon::OxygenGreen, 120), QPointF(250, 96), "TopBar.OxygenIcon");
  Put(ui, IconPainter::Get(Icon::Crystal, 104), QPointF(750, 98), "TopBar.CrystalIcon");
  Put(ui, IconPainter::Get(Icon::Star, 150), QPointF(100, 100), "TopBar.LevelStar");
  oxygen_ = PillLabel(ui, "TopBar.Oxygen", QPointF(322, 96));
  crystals_ = PillLabel(ui, "TopBar.Crystals", QPointF(812, 96));
  level_ = new RichTextLabel(ui, "TopBar.Level");
  level_->SetFontSize(50);
  level_->SetBold(true);
  level_->SetColor(Qt::white);
  level_->SetOutline(Palette::Color(Palette::kStarText), 5);
  level_->setPos(100, 108);

  auto* title = new ArtItem(UiPainter::Ribbon(QSizeF(560, 130)), ui);
  title->setObjectName("StartScreen.Ribbon");
  title->setPos(Canvas::kWidth / 2, 300);
  // A child of the ribbon, so its position is relative to the ribbon and it moves along with it.
  auto* titleText = new RichTextLabel(title, "StartScreen.Title");
  titleText->SetText(QStringLiteral("我的植物角"));
  titleText->SetFontSize(60);
  titleText->SetBold(true);
  titleText->SetColor(Qt::white);
  titleText->SetOutline(Palette::Color(Palette::kTextGreen), 5);
  titleText->setPos(0, -12);

  // The handlers capture this; the subscriptions are members so that they last as long as the
  // screen does.
  bubbles_ = Main::OnBubblesAdd.Subscribe([this] { Refresh(); });
  spent_ = Main::OnBubblesSpent.Subscribe([this] { Refresh(); });
  world_ = GamePlay::OnReloadWorld.Subscribe([this] { Refresh(); });
  Refresh();
}

StartScreen::~StartScreen() = default;

// Works without a save too: a null data or world gives the first background and shelf, three
// floors, zero balances and level 1.
void StartScreen::Refresh() {
  const GameData* data = Main::data.get();
  const GameData_World* world = data ? data->currentWorld : nullptr;
  PlantInfoManager& catalogue = PlantInfoManager::Instance();
  if (!catalogue.backgrounds.empty()) {
    // The stored index is forced into the list: with 5 backgrounds, 9 becomes 4. The empty test
    // above is needed, as std::clamp is undefined when the upper bound, here -1, lies below the
    // lower.
    const size_t i = static_cast<size_t>(std::clamp(world ? world->background : 0, 0,
                                                    static_cast<int>(catalogue.backgrounds.size()) - 1));
    background_->SetArt(BackgroundPainter::Background(catalogue.backgrounds[i], QSizeF(Canvas::kWidth, Canvas::kHeight)));
  }
  // Shelves are rebuilt rather than updated, since their number may change. qDeleteAll leaves the
  // dead pointers in the list, so clear() has to follow.
  qDeleteAll(shelves_);
  shelves_.clear();
  if (!catalogue.shelves.empty()) {
    const size_t s = static_cast<size_t>(std::clamp(world ? world->shelf : 0, 0,
                                                    static_cast<int>(catalogue.shelves.size()) - 1));
    const int floors = std::clamp(world ? world->floors : 3, 1, 4);
    for (int i = 0; i < floors; ++i) {
      auto* shelf = new ArtItem(ShelfPainter::Shelf(catalogue.shelves[s], QSizeF(kShelfWidth, kShelfHeight)),
                                scene_.camera().root());
      shelf->setObjectName(QStringLiteral("StartScreen.Shelf%1").arg(i));
      // Anchored at the kStandY line of the picture, so the y given to Place is the height of that
      // line and not of the picture's middle.
      shelf->SetAnchor(QPointF(0.5, ShelfPainter::kStandY / ShelfPainter::kHeight));
      // Three floors stand at y = -4, -1.5 and 1.
      WorldCamera::Place(shelf, 0, kBaseY + kOffsetY * i);
      shelves_.append(shelf);
    }
  }
  // Oxygen comes from the current island, which may be null on its own; crystals and level come
  // from the save itself.
  oxygen_->SetText(QString::fromStdString(data && data->currentIsland ? StringExtension::ToCurrency(data->currentIsland->bubbles)
                                                                      : StringExtension::ToCurrency(0)));
  crystals_->SetText(QString::number(data ? data->crystals : 0));
  level_->SetText(QString::number(data ? data->level : 1));
}

}  // namespace verdelle
