// The shop section of the panel.
#include "menus/scene/ShopListSection.h"

#include <QPointer>

#include "core/Main.h"
#include "economy/TopBarSeams.h"
#include "events/scene/ConfirmationPopup.h"
#include "menus/ShopOffers.h"
#include "menus/scene/CheckButton.h"
#include "menus/scene/ScrollView.h"
#include "menus/scene/ShopOxygenButton.h"
#include "platform/qt/Button.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/BoosterPainter.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"
#include "services/Ads.h"

namespace verdelle {
namespace {

// Builds the shop's two tab pages inside the section's scroll view and switches between them by
// visibility, so both pages exist from construction on. Oxygen purchases run inside the pack
// buttons, which call back here to turn to the crystals page when the balance is short; the free
// crystals are claimed here through a rewarded ad. A confirmed popup leads to a Check only while
// the section is active. Whether the free offer shows is worked out again on showing the section,
// on turning to the crystals tab and after the ad's callback.
constexpr QSizeF kTab{300, 96};
constexpr double kFreeCrystals = 10;

ArtRef TabArt(const QColor& c) { return BoosterPainter::TitleRibbon(kTab, c); }

}  // namespace

ShopListSection::ShopListSection(Parts parts, QObject* parent) : ListSection("List.Shop", parts, parent) {
  LayerItem* content = scrollRect->content();
  const double w = scrollRect->viewport().width();
  rect = new LayerItem(content, "Shop.Rect");
  oxygenButtonBg = new Button(rect, "Shop.OxygenTab", TabArt(activeColor));
  oxygenButtonBg->setPos(w / 2 - 170, 60);
  oxygenButtonBg->SetText(QStringLiteral("<b>氧气</b>"));
  crystalsButtonBg = new Button(rect, "Shop.CrystalsTab", TabArt(inactiveColor));
  crystalsButtonBg->setPos(w / 2 + 170, 60);
  crystalsButtonBg->SetText(QStringLiteral("<b>水晶</b>"));
  for (Button* b : {oxygenButtonBg, crystalsButtonBg}) {
    b->label()->SetFontSize(44);
    b->label()->SetColor(Palette::Color(Palette::kTextLight));
  }
  connect(oxygenButtonBg, &Button::clicked, this, &ShopListSection::SetOxygenTab);
  connect(crystalsButtonBg, &Button::clicked, this, &ShopListSection::SetCrystalsTab);

  oxygenScrollView = new LayerItem(rect, "Shop.OxygenView");
  for (int i = 0; i < 6; ++i) {
    auto* b = new ShopOxygenButton(oxygenScrollView, QStringLiteral("Shop.Panel"), i, [this] { SetCrystalsTab(); });
    // Three columns 335 apart and two rows 345 apart. For i = 4 that is column 1, row 1: x = w / 2
    // and y = 140 + 345 + 165 = 650. Half the height is added because a pack's rectangle is
    // centred on its position.
    b->setPos(w / 2 + (i % 3 - 1) * 335.0, 140 + (i / 3) * 345.0 + ShopOxygenButton::kHeight / 2);
  }
  crystalsScrollView = new LayerItem(rect, "Shop.CrystalsView");
  freeCrystal = new LayerItem(crystalsScrollView, "Shop.Panel.FreeCrystal");
  freeCrystal->setPos(w / 2, 330);
  new ArtItem(BoosterPainter::ShopCard(QSizeF(600, 320), Palette::Color(Palette::kShopFree)), freeCrystal);
  auto* gem = new ArtItem(IconPainter::Get(Icon::Crystal, 130), freeCrystal);
  gem->setPos(0, -80);
  auto* amount = new RichTextLabel(freeCrystal, "Shop.Panel.FreeCrystal.Amount");
  amount->SetFontSize(40);
  amount->SetBold(true);
  amount->SetText(QStringLiteral("<sprite=1> +%1").arg(static_cast<int>(kFreeCrystals)));
  amount->setPos(0, 20);
  auto* take = new Button(freeCrystal, "Shop.Panel.FreeCrystal.Buy",
                          UiPainter::Button(QSizeF(300, 96), Palette::ButtonStyle::Green));
  take->setPos(0, 100);
  take->SetText(QStringLiteral("<b>免费领取</b>"));
  take->label()->SetFontSize(38);
  take->label()->SetColor(Palette::Color(Palette::kTextLight));
  connect(take, &Button::clicked, this, [this] {
    // The callback may outlive the section, so only the refresh depends on the guarded pointer;
    // the grant needs nothing but Main::data.
    Ads::ShowRewarded(AdRewardSource::FreeCrystal, [alive = QPointer<ShopListSection>(this)] {
      if (Main::data && ShopOffers::FreeCrystalsGranted(*Main::data, static_cast<int32_t>(kFreeCrystals)))
        TopBarSeams::crystalsAddImmediately(kFreeCrystals);
      if (alive) alive->UpdateFreeCrystals();
    });
  });
  auto* note = new RichTextLabel(crystalsScrollView, "Shop.Panel.CrystalsNote");
  note->SetFontSize(34);
  note->SetColor(Palette::Color(Palette::kNoteText));
  note->SetText(QStringLiteral("升级、每日奖励和活动都会送出水晶"));
  note->setPos(w / 2, 560);
  // 140 for the tabs, two rows of 345 and 20 to spare make 850. The height is set once for both
  // pages, so the crystals page has to fit in it too.
  scrollRect->SetContentHeight(140 + 2 * 345.0 + 20);
  confirmed_ = ConfirmationPopup::OnConfirmed.Subscribe([this] {
    if (isActive) Check();
  });
}

// The constructor hides neither page, so choosing a tab here is what keeps the two from showing
// together.
void ShopListSection::Start() {
  ListSection::Start();
  UpdateBadge();
  SetOxygenTab();
}

void ShopListSection::UpdateBadge() {
  if (badge) badge->setVisible(false);
  if (badgeNew) badgeNew->setVisible(false);
}

void ShopListSection::Show() {
  ListSection::Show();
  UpdateBadge();
  UpdateFreeCrystals();
}

void ShopListSection::Check() {
  UpdateBadge();
  ListSection::Check();
}

// Needs both a claim left for today and an ad that can be shown. Without data the offer keeps its
// last visibility.
void ShopListSection::UpdateFreeCrystals() {
  if (!Main::data) return;
  freeCrystal->setVisible(Main::data->freeCrystal()->CanGetToday() &&
                          Ads::CanShowRewarded(AdRewardSource::FreeCrystal, true));
}

void ShopListSection::SetOxygenTab() {
  oxygenButtonBg->SetArt(TabArt(activeColor));
  crystalsButtonBg->SetArt(TabArt(inactiveColor));
  oxygenScrollView->setVisible(true);
  crystalsScrollView->setVisible(false);
}

// Also the packs' answer to a short balance, so the offer is refreshed just as its page comes into
// view.
void ShopListSection::SetCrystalsTab() {
  oxygenButtonBg->SetArt(TabArt(inactiveColor));
  crystalsButtonBg->SetArt(TabArt(activeColor));
  oxygenScrollView->setVisible(false);
  crystalsScrollView->setVisible(true);
  UpdateFreeCrystals();
}

}  // namespace verdelle
