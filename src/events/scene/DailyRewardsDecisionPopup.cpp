// The world choice.
#include "events/scene/DailyRewardsDecisionPopup.h"

#include <algorithm>
#include <vector>

#include "core/Main.h"
#include "events/DailyRewards.h"
#include "events/scene/PopupKit.h"
#include "events/scene/RewardScreens.h"
#include "garden/PlantInfo.h"
#include "garden/PlantInfoManager.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/PlantPainter.h"
#include "platform/qt/art/RewardPainter.h"

namespace verdelle {
namespace {

// Lets the player choose which owned world receives a special plant. Show presents the plant,
// lines up the cards of the owned worlds and marks a starting choice, and ChooseWorld moves that
// mark. Both hand the world to DailyRewards::SetPendingWorld, so the pending grant always follows
// the marked card. Grant later asks DailyRewards to carry it out and refreshes the garden screen
// if the plant went to the world being played.
const QSizeF kPanel(940, 1180);
const QSizeF kCard(260, 300);
constexpr double kCardY = 150;
const char* const kWorldNames[DailyRewardsDecisionPopup::kWorlds] = {"室内植物", "蔬菜果园", "花园"};

// Without game data no world counts as owned, so ChooseWorld then refuses every card.
bool Owned(int32_t world) {
  if (!Main::data) return false;
  const auto owned = DailyRewards::OwnedWorlds(*Main::data);
  return std::find(owned.begin(), owned.end(), world) != owned.end();
}

}  // namespace

DailyRewardsDecisionPopup::DailyRewardsDecisionPopup(QGraphicsItem* layer)
    : Popup(layer, QStringLiteral("DailyRewardsDecisionPopup")) {
  instance_ = this;
  PopupKit::Panel(*this, kPanel);
  PopupKit::Title(*this, QStringLiteral("选择世界"), kPanel);
  thumbnail = new ArtItem({}, popup());
  thumbnail->setObjectName(QStringLiteral("DailyRewardsDecisionPopup.Thumbnail"));
  thumbnail->setPos(0, -300);
  plantTitle = new RichTextLabel(popup(), QStringLiteral("DailyRewardsDecisionPopup.PlantTitle"));
  plantTitle->SetFontSize(56);
  plantTitle->SetBold(true);
  plantTitle->SetColor(Palette::Color(Palette::kTextDark));
  plantTitle->setPos(0, -150);
  PopupKit::Message(*this, QStringLiteral("Message"), QStringLiteral("选择这株植物要去的世界"), -70, 800);
  for (int w = 0; w < kWorlds; ++w) {
    // Cards are 260 wide with a gap of 24, so the three stand at x -284, 0 and 284 until Show
    // moves the owned ones.
    const QPointF at((w - 1) * (kCard.width() + 24), kCardY);
    // The frame is made before its card, and Qt draws siblings of equal depth in the order they
    // were added, so only its rim shows around the card.
    auto* frame = new ArtItem(RewardPainter::WorldFrame(kCard + QSizeF(24, 24)), popup());
    frame->setPos(at + QPointF(0, -3));
    frame->hide();
    buttonBackgrounds[static_cast<size_t>(w)] = frame;
    auto* b = new Button(popup(), QStringLiteral("DailyRewardsDecisionPopup.World%1").arg(w),
                         RewardPainter::WorldCard(kCard, w));
    b->setPos(at);
    const PlantInfoList* kinds = nullptr;
    const auto list = PlantInfoManager::GetPlantInfos(w);
    // kinds points into list, which lives until the end of this pass. It stays null for a missing
    // or empty list, so front() is reached only when there is an entry, and such a card has a name
    // but no emblem.
    if (list && !list->empty()) kinds = &*list;
    if (kinds) {
      const PlantInfo& first = *kinds->front();
      auto* emblem = new ArtItem(PlantPainter::Whole(first.art, PlantPainter::kStages - 1,
                                                     Palette::Color(first.originColor), {}, QSizeF(170, 170)),
                                 b);
      emblem->setPos(0, -30);
      emblem->setAcceptedMouseButtons(Qt::NoButton);
    }
    auto* name = new RichTextLabel(b, b->objectName() + QStringLiteral(".Name"));
    name->SetText(QString::fromUtf8(kWorldNames[w]));
    name->SetFontSize(40);
    name->SetBold(true);
    name->SetColor(Palette::Color(Palette::kTextDark));
    name->setPos(0, kCard.height() / 2 - 50);
    name->setAcceptedMouseButtons(Qt::NoButton);
    // w is captured by value, because the loop variable is gone by the time a card is clicked.
    connect(b, &Button::clicked, this, [this, w] { ChooseWorld(w); });
    worldButtons[static_cast<size_t>(w)] = b;
  }
  auto* ok = PopupKit::MakeButton(popup(), QStringLiteral("DailyRewardsDecisionPopup.Ok"), QStringLiteral("确定"),
                                  Palette::ButtonStyle::Green, QSizeF(420, 140), QPointF(0, kPanel.height() / 2 - 130));
  defaultButton = ok;
  connect(ok, &Button::clicked, this, [this] { Close(); });
  // A plant claimed by a process that was killed before the choice ends up where it was meant to go.
  if (Main::data) DailyRewards::GrantPending(*Main::data);
  // Quitting with the choice open keeps the plant: granted before the quit-time save.
  quitting_ = Main::OnApplicationQuitting.Subscribe([this] {
    if (IsOpen()) HideImmediately();
  });
}

DailyRewardsDecisionPopup::~DailyRewardsDecisionPopup() {
  if (instance_ == this) instance_ = nullptr;
}

void DailyRewardsDecisionPopup::Show(const PlantInfo& plant) {
  // Only the address is kept, so the plant must live for as long as info is read.
  info = &plant;
  thumbnail->SetArt(PlantPainter::Whole(plant.art, PlantPainter::kStages - 1, Palette::Color(plant.originColor), {},
                                        QSizeF(260, 260)));
  plantTitle->SetText(QString::fromStdString(plant.title));
  if (!Main::data) return;
  // The worlds owned, side by side in the middle.
  std::vector<int> shown;
  for (int w = 0; w < kWorlds; ++w) {
    worldButtons[static_cast<size_t>(w)]->setVisible(Owned(w));
    if (Owned(w)) shown.push_back(w);
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    // The offset is counted from the middle of the row at steps of 284: one world stands at 0, two
    // at -142 and 142, three at -284, 0 and 284.
    const QPointF at((static_cast<double>(i) - (static_cast<double>(shown.size()) - 1) / 2) * (kCard.width() + 24),
                     kCardY);
    worldButtons[static_cast<size_t>(shown[i])]->setPos(at);
    buttonBackgrounds[static_cast<size_t>(shown[i])]->setPos(at + QPointF(0, -3));
  }
  // The first choice is the world played; later ones start where the last ended.
  if (index < 0 || !Owned(index))
    index = Owned(Main::data->world) ? Main::data->world : DailyRewards::OwnedWorlds(*Main::data).front();
  // Runs over all frames and not just the owned ones, so a mark left by an earlier Show
  // disappears.
  for (int w = 0; w < kWorlds; ++w) buttonBackgrounds[static_cast<size_t>(w)]->setVisible(w == index);
  // Recorded before the popup opens, so closing it without touching a card still sends the plant
  // to the marked world.
  DailyRewards::SetPendingWorld(index);
  Popup::Show();
}

void DailyRewardsDecisionPopup::ChooseWorld(int32_t world) {
  // The range test comes before the array accesses below. A refused world leaves the earlier
  // choice and its frame as they were.
  if (world < 0 || world >= kWorlds || !Owned(world)) return;
  // index is -1 until the first Show, so it is checked before it serves as an array position.
  if (index >= 0 && index < kWorlds) buttonBackgrounds[static_cast<size_t>(index)]->hide();
  index = world;
  buttonBackgrounds[static_cast<size_t>(index)]->show();
  DailyRewards::SetPendingWorld(index);
}

void DailyRewardsDecisionPopup::Close() { Hide(); }

void DailyRewardsDecisionPopup::HideImmediately() {
  // Grant comes before the base call, while IsOpen still tells that a choice was pending. A call
  // on a closed popup grants nothing.
  if (IsOpen()) Grant();
  Popup::HideImmediately();
}

void DailyRewardsDecisionPopup::Grant() {
  if (!Main::data) return;
  // An empty result means no plant was placed, so there is nothing to refresh.
  const std::optional<int32_t> world = DailyRewards::GrantPending(*Main::data);
  // Only the world on screen has a list to rebuild and a badge to show.
  if (world && *world == Main::data->world) RewardScreens::PlantKindsChanged(true);
}

}  // namespace verdelle
