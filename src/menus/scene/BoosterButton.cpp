// A booster's upgrade row.
#include "menus/scene/BoosterButton.h"

#include "core/Main.h"
#include "events/TutorialSeams.h"
#include "events/scene/TipPopup.h"
#include "menus/scene/ListArt.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/BoosterPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// Builds one booster's row and keeps it in step with the game state. The constructor lays out the
// parts and looks the booster up once; UpdateLabels and UpdateButton then refill them when the row
// appears, and Check refreshes the button in between. A press runs Upgrade, which leaves the rule
// and the payment to BoosterRow and redraws on success. Without a booster, these methods return
// early and the row stays inert.
constexpr double kThumb = 172;
constexpr double kTextX = 222;
constexpr QSizeF kButton{272, 152};

QString Q(const std::string& s) { return QString::fromStdString(s); }

struct Kind {
  BoosterArt art;
  const char* name;
  const char* title;
};

Kind KindOf(BoosterType t) {
  switch (t) {
    case BoosterType::Fertilizer: return {BoosterArt::Fertilizer, "Fertilizer", "肥料"};
    case BoosterType::Watering: return {BoosterArt::Watering, "Watering", "浇水"};
    case BoosterType::Repellant: return {BoosterArt::Repellant, "Repellant", "驱虫剂"};
    case BoosterType::OfflineEarnings: return {BoosterArt::Offline, "Offline", "离线收益"};
    // Reload shares the return after the switch, which also gives a value outside the enum a
    // usable result.
    case BoosterType::ReloadBoosters: break;
  }
  return {BoosterArt::Reload, "Reload", "刷新"};
}

}  // namespace

BoosterButton::BoosterButton(QGraphicsItem* parent, BoosterType t) : CheckButton(parent), type(t) {
  const Kind kind = KindOf(t);
  // The parts extend this name, giving for example "Boosters.Upgrade.Watering.Button", so a
  // changed Kind::name renames the row and all its named parts.
  const QString name = QStringLiteral("Boosters.Upgrade.%1").arg(kind.name);
  setObjectName(name);
  auto* card = new ArtItem(ListArt::RowCard(QSizeF(kWidth, kHeight), false), this);
  card->SetAnchor(QPointF(0, 0));
  auto* frame = new ArtItem(ListArt::ThumbFrame(kThumb), this);
  // The position is the frame's centre: 24 + 172 / 2 = 110 across, which leaves a 24 margin at the
  // left edge.
  frame->setPos(24 + kThumb / 2, kHeight / 2 - 3);
  new ArtItem(BoosterPainter::Icon(kind.art, kThumb - 20, false), frame);
  auto* title = RowText(this, name + ".Title", 48, true, QPointF(kTextX, 48));
  title->SetText(QString::fromUtf8(kind.title));
  levelLabel = RowText(this, name + ".Level", 36, false, QPointF(kTextX, 100));
  levelLabel->SetColor(Palette::Color(Palette::kTextDark));
  descriptionLabel = RowText(this, name + ".Description", 34, true, QPointF(kTextX, 152));
  descriptionLabel->SetColor(Palette::Color(Palette::kCaptionGreen));
  // The colour members have their default values before this body runs, so the button can start in
  // availableColor. UpdateButton corrects it below if the look differs.
  button = new Button(this, name + ".Button", UiPainter::Button(kButton, availableColor),
                      UiPainter::Button(kButton, availableColor, true));
  // Centred at 1000 - 24 - 136 = 840, the button spans 704 to 976 and keeps the same 24 margin on
  // the right.
  button->setPos(kWidth - 24 - kButton.width() / 2, kHeight / 2 - 2);
  priceLabel = button->label();
  priceLabel->setObjectName(name + ".Price");
  priceLabel->SetFontSize(40);
  priceLabel->SetBold(true);
  priceLabel->SetColor(Palette::Color(Palette::kTextLight));
  connect(button, &Button::clicked, this, &BoosterButton::Upgrade);
  // The booster is fetched here and nowhere else in this class, so a row built before there is an
  // island keeps a null booster.
  if (Main::data && Main::data->currentIsland) booster = Main::data->currentIsland->GetBooster(type);
  UpdateLabels();
  UpdateButton();
}

QVariant BoosterButton::itemChange(GraphicsItemChange change, const QVariant& value) {
  // A hidden row may have fallen behind the game state, so both parts are refreshed as soon as it
  // becomes visible.
  if (change == ItemVisibleHasChanged && value.toBool()) {
    UpdateLabels();
    UpdateButton();
  }
  return CheckButton::itemChange(change, value);
}

void BoosterButton::UpdateLabels() {
  if (!booster || !Main::data) return;
  levelLabel->SetText(Q(BoosterRow::LevelText(*booster)));
  descriptionLabel->SetText(Q(BoosterRow::Description(*booster, *Main::data)));
}

void BoosterButton::UpdateButton() {
  if (!booster || !Main::data || !Main::data->currentIsland) return;
  const GameData_Island& island = *Main::data->currentIsland;
  const BoosterRow::Look look = BoosterRow::ButtonLook(*booster, island);
  // New button art is set only when the look changes, since this can run often through Check.
  // shownLook_ starts at -1, which matches no real look, so the first call sets the art.
  if (static_cast<int>(look) != shownLook_) {
    shownLook_ = static_cast<int>(look);
    const Palette::ButtonStyle style = look == BoosterRow::Look::Free        ? greenColor
                                       : look == BoosterRow::Look::Available ? availableColor
                                                                             : notAvailableColor;
    button->SetArt(UiPainter::Button(kButton, style), UiPainter::Button(kButton, style, true));
  }
  // The price text is set even when the look is unchanged, because the price can differ while the
  // colour stays the same.
  button->SetText(Q(BoosterRow::PriceText(*booster, island)));
  // The offline row says how much the level gives of what the world makes now.
  if (type == BoosterType::OfflineEarnings)
    descriptionLabel->SetText(Q(BoosterRow::Description(*booster, *Main::data)));
}

void BoosterButton::Upgrade() {
  if (!booster || !Main::data || !Main::data->currentIsland) return;
  // The free flag is read before BoosterRow::Upgrade, which is given the booster to change and may
  // use the free level up.
  if (booster->freeUpgrade) TutorialSeams::activate(TutorialStep::ClickedOnBoosterUpgradeButton);
  switch (BoosterRow::Upgrade(*booster, *Main::data->currentIsland)) {
    // Both refusals return before the redraw and the click sound.
    case BoosterRow::Result::NeedOxygen: TipPopup::NeedOxygen(); return;
    case BoosterRow::Result::AtMaximum: return;
    case BoosterRow::Result::FreeUpgrade:
    case BoosterRow::Result::Upgraded: break;
  }
  UpdateLabels();
  UpdateButton();
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
}

}  // namespace verdelle
