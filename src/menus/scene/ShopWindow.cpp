// The shop window.
#include "menus/scene/ShopWindow.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>

#include "core/Main.h"
#include "economy/SideButtonsSeams.h"
#include "economy/TopBarSeams.h"
#include "events/TutorialSeams.h"
#include "events/scene/ConfirmationPopup.h"
#include "events/scene/NowLaterPopup.h"
#include "events/scene/TipPopup.h"
#include "menus/CustomizationSeams.h"
#include "menus/ShopOffers.h"
#include "menus/ShopPurchase.h"
#include "menus/ShopSeams.h"
#include "menus/scene/List.h"
#include "menus/scene/ListArt.h"
#include "menus/scene/ListSection.h"
#include "menus/scene/ScrollView.h"
#include "menus/scene/ShopOxygenButton.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/BoosterPainter.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"
#include "services/Ads.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// Builds the shop window once, hidden, then opens and closes it by toggling popup, whose
// visibility is also the open state. Other code reaches it through the ShopSeams bound in the
// constructor. While it is open, a subscription to the main update keeps the oxygen packs current,
// and UpdateButtons decides which free offers stand in for ordinary cards. Item purchases test the
// balance, ask for confirmation, test again and hand the item to NowLaterPopup; the guided first
// multiplier skips the confirmation.
constexpr double kBarBottom = 200;  // the top bar stays in view and in reach
constexpr double kTop = 236;
constexpr QSizeF kPanel{1040, Canvas::kHeight - kTop - 20};
constexpr double kHeader = 130;
// The 40 is split in two: Build places the viewport 20 below the header, which leaves 20 under it.
constexpr QSizeF kViewport{1000, kPanel.height() - kHeader - 40};
constexpr QSizeF kCard{320, 300};
constexpr QSizeF kCardButton{250, 90};
// Cards are 320 wide, so columns stand 15 apart, and three of them take 2 * 335 + 320 = 990 of the
// viewport's 1000.
constexpr double kColumn = 335;
constexpr QSizeF kRibbon{560, 76};

// The dim over the garden below the top bar; it takes the taps that miss the window.
class Shade final : public ArtItem {
 public:
  explicit Shade(QGraphicsItem* parent)
      : ArtItem({QStringLiteral("shop/shade"), QSizeF(Canvas::kWidth, Canvas::kHeight - kBarBottom),
                 [](QPainter& p, const QRectF& r) { p.fillRect(r, Palette::Color(Palette::kShopShade)); }},
                parent) {
    // With the anchor at the top left, the position below is the shade's corner, so it starts
    // exactly where the top bar ends.
    SetAnchor(QPointF(0, 0));
    setPos(0, kBarBottom);
    setAcceptedMouseButtons(Qt::LeftButton);
  }

 protected:
  // Accepting the press stops it from reaching the items underneath. It does not close the window.
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override { e->accept(); }
};

RichTextLabel* Text(QGraphicsItem* parent, const QString& name, double size, const QColor& colour, QPointF at) {
  auto* l = new RichTextLabel(parent, name);
  l->SetFontSize(size);
  l->SetBold(true);
  l->SetColor(colour);
  l->setPos(at);
  return l;
}

void Heading(QGraphicsItem* parent, const QString& text, double y) {
  auto* ribbon = new ArtItem(BoosterPainter::TitleRibbon(kRibbon, Palette::Color(Palette::kShopHeader)), parent);
  ribbon->setPos(kViewport.width() / 2, y);
  auto* t = Text(ribbon, {}, 42, Palette::Color(Palette::kTextLight), {});
  t->SetOutline(Palette::Darker(Palette::Color(Palette::kShopHeader), 0.45), 5);
  t->SetText(text);
}

struct Card {
  LayerItem* root;
  Button* button;
  RichTextLabel* caption;
};

// An offer: its picture, a caption line and the button with the price.
Card MakeCard(QGraphicsItem* parent, const QString& name, QPointF centre, const QColor& accent, ArtRef icon,
              Palette::ButtonStyle style, const QString& price) {
  Card c;
  c.root = new LayerItem(parent, name);
  c.root->setPos(centre);
  new ArtItem(BoosterPainter::ShopCard(kCard, accent), c.root);
  auto* picture = new ArtItem(std::move(icon), c.root);
  picture->setPos(0, -kCard.height() / 2 + 82);
  c.caption = Text(c.root, name + ".Caption", 32, Palette::Color(Palette::kCaptionGreen), QPointF(0, 16));
  c.button = new Button(c.root, name + ".Buy", UiPainter::Button(kCardButton, style),
                        UiPainter::Button(kCardButton, style, true));
  // 150 - 45 - 14 = 91 below the card's centre, which leaves 14 under the button.
  c.button->setPos(0, kCard.height() / 2 - kCardButton.height() / 2 - 14);
  c.button->label()->SetFontSize(style == Palette::ButtonStyle::Green ? 30 : 38);
  c.button->label()->SetBold(true);
  c.button->label()->SetColor(Palette::Color(Palette::kTextLight));
  c.button->SetText(price);
  return c;
}

QString Crystals(int32_t n) { return QStringLiteral("<sprite=1> %1").arg(n); }

// The pack goes straight into the table, so it must be 0 to 5, and the rows must keep the
// catalogue's order because the texts are written out here.
ArtRef MultiplierIcon(int pack) {
  static const char* kText[6][2] = {{"x2", "1小时"},  {"x2", "12小时"},  {"x4", "7天"},
                                    {"x10", "1小时"}, {"x10", "12小时"}, {"x50", "1小时"}};
  return IconPainter::Get(Icon::Multiplier, 136, QString::fromUtf8(kText[pack][0]), QString::fromUtf8(kText[pack][1]));
}

ArtRef TimeJumpIcon(int pack) {
  static const char* kText[3] = {"1小时", "8小时", "3天"};
  return IconPainter::Get(Icon::TimeJump, 136, QString::fromUtf8(kText[pack]));
}

// Gives a card's centre from its column, 0 to 2, and the top of its row: Slot(2, 100) is (500 +
// 335, 100 + 150) = (835, 250).
QPointF Slot(int column, double rowTop) {
  return {kViewport.width() / 2 + (column - 1) * kColumn, rowTop + kCard.height() / 2};
}

}  // namespace

ShopWindow::ShopWindow(QGraphicsItem* interfaceLayer) : QGraphicsObject(interfaceLayer), back_([this] { Close(); }) {
  setObjectName("ShopWindow");
  setZValue(30);
  // The static CloseIfNeeded finds the window through this pointer.
  instance_ = this;
  Build();
  // The window starts closed, since isOpen reads this visibility.
  popup->setVisible(false);
  usedNow_ = NowLaterPopup::OnUsedNow.Subscribe([] { CloseIfNeeded(); });
  // Confirmations reach a closed window too; they can be skipped there because Show updates the
  // buttons anyway.
  confirmed_ = ConfirmationPopup::OnConfirmed.Subscribe([this] {
    if (isOpen()) UpdateButtons();
  });
  // The bindings are held as long as the window, which three of the four handlers capture.
  seams_.push_back(ShopSeams::show.Bind([this](float position, bool animated) { Show(position, animated); }));
  seams_.push_back(ShopSeams::showNoCrystals.Bind([this] { ShowNoCrystals(); }));
  seams_.push_back(ShopSeams::closeIfNeeded.Bind([] { CloseIfNeeded(); }));
  seams_.push_back(ShopSeams::check.Bind([this] {
    if (isOpen()) UpdateButtons();
  }));
}

ShopWindow::~ShopWindow() {
  // Clears the pointer only if it still names this window, so a newer one that has taken it over
  // stays reachable.
  if (instance_ == this) instance_ = nullptr;
}

void ShopWindow::Build() {
  popup = new LayerItem(this, "ShopWindow.Popup");
  new Shade(popup);
  auto* panel = new ArtItem(UiPainter::Panel(kPanel, kHeader), popup);
  panel->setPos(Canvas::kWidth / 2, kTop + kPanel.height() / 2);
  auto* title = Text(popup, "ShopWindow.Title", 64, Palette::Color(Palette::kTextLight),
                     QPointF(Canvas::kWidth / 2, kTop + kHeader / 2));
  title->SetOutline(Palette::Color(Palette::kTextGreen), 6);
  title->SetText(QStringLiteral("商店"));
  auto* close = new Button(popup, "ShopWindow.Close", UiPainter::CloseButton(110));
  close->setPos(Canvas::kWidth / 2 + kPanel.width() / 2 - 50, kTop + 20);
  connect(close, &Button::clicked, this, &ShopWindow::Close);

  scrollRect = new ScrollView(popup, "ShopWindow.Scroll", kViewport);
  scrollRect->setPos((Canvas::kWidth - kViewport.width()) / 2, kTop + kHeader + 20);
  content = scrollRect->content();

  // The free crystals, above everything else when offered: a banner as wide as the window.
  freeCrystal = new LayerItem(content, "Shop.FreeCrystal");
  Heading(freeCrystal, QStringLiteral("每日免费"), 48);
  const QSizeF banner(kViewport.width() - 20, 420);
  auto* card = new ArtItem(BoosterPainter::ShopCard(banner, Palette::Color(Palette::kShopFree)), freeCrystal);
  card->setPos(kViewport.width() / 2, 110 + banner.height() / 2);
  auto* gem = new ArtItem(IconPainter::Get(Icon::Crystal, 240), card);
  gem->setPos(-banner.width() / 2 + 200, -10);
  auto* amount = Text(card, "Shop.FreeCrystal.Amount", 72, Palette::Color(Palette::kCrystalDeep), QPointF(150, -90));
  amount->SetText(QStringLiteral("+%1").arg(static_cast<int>(kFreeCrystalsAmount)));
  auto* note = Text(card, "Shop.FreeCrystal.Note", 34, Palette::Color(Palette::kNoteText), QPointF(150, -20));
  note->SetText(QStringLiteral("看视频领取水晶，每天5次"));
  auto* take =
      new Button(card, "Shop.FreeCrystal.Buy", UiPainter::Button(QSizeF(340, 120), Palette::ButtonStyle::Green),
                 UiPainter::Button(QSizeF(340, 120), Palette::ButtonStyle::Green, true));
  take->setPos(150, 90);
  take->label()->SetFontSize(44);
  take->label()->SetBold(true);
  take->label()->SetColor(Palette::Color(Palette::kTextLight));
  take->SetText(QStringLiteral("免费领取"));
  connect(take, &Button::clicked, this, [this] { FreeCrystals(static_cast<int>(kFreeCrystalsAmount)); });

  blocks_ = new LayerItem(content, "Shop.Blocks");
  Heading(blocks_, QStringLiteral("奖励倍数"), 48);
  const QColor multiplierAccent = Palette::Color(Palette::kShopMultiplier);
  for (int pack = 0; pack < 6; ++pack) {
    // Build counts on the catalogue holding packs 0 to 5, because the result is dereferenced at
    // once.
    const ShopCatalogue::ItemPack& p = *ShopCatalogue::Multiplier(pack);
    // Pack 4, for example, lands in column 1 of the second row: Slot(1, 420), centred at (500,
    // 570).
    Card c = MakeCard(blocks_, QStringLiteral("Shop.Multiplier%1").arg(pack), Slot(pack % 3, 100 + (pack / 3) * 320.0),
                      multiplierAccent, MultiplierIcon(pack), Palette::ButtonStyle::Blue, Crystals(p.crystals));
    c.caption->setVisible(false);
    connect(c.button, &Button::clicked, this, [this, pack] { BuyMultipliers(pack); });
    if (pack == 0) firstMultipiler = c.root;
  }
  // Takes the same slot as the first multiplier pack. Both cards exist side by side in the tree,
  // and UpdateButtons sets the visibility of each from one decision.
  Card freeMulti = MakeCard(blocks_, "Shop.FreeMultiplier", Slot(0, 100), Palette::Color(Palette::kShopFree),
                            MultiplierIcon(0), Palette::ButtonStyle::Green, {});
  freeMultipiler = freeMulti.root;
  freeMultipilerLabel = freeMulti.button->label();
  freeMulti.caption->setVisible(false);
  connect(freeMulti.button, &Button::clicked, this, [this] { FreeMultiplier(); });

  // Two multiplier rows of 320 below their heading, then a gap of 20: the section starts at 760.
  const double jumpsTop = 100 + 2 * 320.0 + 20;
  Heading(blocks_, QStringLiteral("时间穿梭"), jumpsTop + 48);
  const QColor jumpAccent = Palette::Color(Palette::kShopTimeJump);
  for (int pack = 0; pack < 3; ++pack) {
    const ShopCatalogue::ItemPack& p = *ShopCatalogue::TimeJump(pack);
    Card c = MakeCard(blocks_, QStringLiteral("Shop.TimeJump%1").arg(pack), Slot(pack, jumpsTop + 100), jumpAccent,
                      TimeJumpIcon(pack), Palette::ButtonStyle::Blue, Crystals(p.crystals));
    // The captions are kept by pack number, because UpdateButtons rewrites them from the player's
    // data.
    timeJumpLabels[static_cast<size_t>(pack)] = c.caption;
    connect(c.button, &Button::clicked, this, [this, pack] { BuyTimeJumps(pack); });
    if (pack == 0) firstTimeJump = c.root;
  }
  Card freeJump = MakeCard(blocks_, "Shop.FreeTimeJump", Slot(0, jumpsTop + 100), Palette::Color(Palette::kShopFree),
                           TimeJumpIcon(0), Palette::ButtonStyle::Green, QStringLiteral("免费领取"));
  freeTimeJump = freeJump.root;
  freeTimeJumpAmount = freeJump.caption;
  connect(freeJump.button, &Button::clicked, this, [this] { FreeTimeJump(); });

  // 760 + 100 + 320 + 20 = 1200: one row of time jumps, then the next heading's section.
  const double oxygenTop = jumpsTop + 100 + 320 + 20;
  Heading(blocks_, QStringLiteral("氧气"), oxygenTop + 48);
  for (int i = 0; i < 6; ++i) {
    // There is no crystals tab to turn to here, so a short balance brings up the tip instead.
    auto* b = new ShopOxygenButton(blocks_, QStringLiteral("Shop"), i, [] { TipPopup::NeedCrystal(); });
    b->setPos(kViewport.width() / 2 + (i % 3 - 1) * kColumn,
              oxygenTop + 100 + (i / 3) * 345.0 + ShopOxygenButton::kHeight / 2);
    oxygenButtons.push_back(b);
  }
  // 680 units are 2019.6 canvas units, and the last oxygen row ends at 1200 + 100 + 345 + 330 =
  // 1975. Another row would need a larger height here and in what ShopOffers decides.
  SetContentHeight(680);
}

bool ShopWindow::isOpen() const { return popup->isVisible(); }

// Also the writer of the property that the height tween drives. The stored value stays in layout
// units, so the tween reads back what it wrote; only the scroll view gets canvas units, 2673 for
// 900.
void ShopWindow::SetContentHeight(double units) {
  contentHeight_ = units;
  scrollRect->SetContentHeight(units * kUnit);
}

void ShopWindow::Show(float, bool) {
  popup->setVisible(true);
  UpdateButtons();
  scrollRect->SetOffset(0);
  back_.SetEnabled(true);
  // Lasts only while the window is open: Close and CloseIfNeeded both reset it.
  frame_ = Main::OnUpdate.Subscribe([this] { Refresh(); });
}

// Only the oxygen packs follow each update. Offers and captions wait for UpdateButtons, which asks
// about ads and starts a tween.
void ShopWindow::Refresh() {
  for (ShopOxygenButton* b : oxygenButtons) b->Check();
}

// Customization is ended before the window opens, and the tip is raised last, once the shop is
// already showing.
void ShopWindow::ShowNoCrystals() {
  if (CustomizationSeams::isActive()) CustomizationSeams::deactivate();
  Show(0, false);
  NotEnoughCrystals();
}

void ShopWindow::NotEnoughCrystals() { TipPopup::NeedCrystal(); }

// The way out for the close button and the back handler. Besides hiding the window it moves the
// tutorial on, clears the tab's badges and clicks, which CloseIfNeeded leaves out.
void ShopWindow::Close() {
  TutorialSeams::activate(TutorialStep::ClickedOnShopButton);
  // Seen the shop: its tab's badges go.
  if (List* list = List::Instance()) {
    // Either badge may be null.
    for (ArtItem* badge : {list->shop->badge, list->shop->badgeNew})
      if (badge) badge->setVisible(false);
  }
  popup->setVisible(false);
  back_.SetEnabled(false);
  frame_.Reset();
  SoundBase::PlayOneShot(SoundClip::click);
}

// Closing on behalf of other code, silently and without touching the tutorial or the badges. Being
// static, it can be called with no window around, and then does nothing.
void ShopWindow::CloseIfNeeded() {
  if (!instance_) return;
  instance_->popup->setVisible(false);
  instance_->back_.SetEnabled(false);
  instance_->frame_.Reset();
}

void ShopWindow::UpdateButtons() {
  GameData* data = Main::data.get();
  if (!data) return;
  // One hour, eight hours and three days, in the same order as the pictures from TimeJumpIcon and
  // the captions in timeJumpLabels.
  const double seconds[3] = {3600, 28800, 259200};
  for (size_t i = 0; i < timeJumpLabels.size(); ++i)
    timeJumpLabels[i]->SetText(QString::fromStdString(ShopPurchase::TimeJumpLabel(*data, seconds[i])));
  // The tutorial state and the ad test are passed in, so that every visibility below comes from a
  // single decision and a free card agrees with the one it replaces.
  const ShopOffers o = ShopOffers::Decide(*data, TutorialSeams::isOnStep(TutorialStep::ClickedOnShopTab),
                                          [](AdRewardSource s) { return Ads::CanShowRewarded(s, true); });
  freeCrystal->setVisible(o.freeCrystal);
  freeTimeJump->setVisible(o.freeTimeJump);
  freeMultipiler->setVisible(o.freeMultiplier);
  freeMultipilerLabel->SetText(QString::fromStdString(o.freeMultiplierLabel));
  // Copies the first paid jump's caption, so it has to come after the loop that writes it.
  freeTimeJumpAmount->SetText(timeJumpLabels[0]->text());
  firstMultipiler->setVisible(o.firstMultiplier);
  firstTimeJump->setVisible(o.firstTimeJump);
  // Makes room for the banner above. With the header's 900 and 680 units the shift is 220 * 2.97 =
  // 653.4. The blocks move at once, while the content height follows in a short tween.
  blocks_->setPos(0, o.freeCrystal ? (ShopOffers::kHeightWithFreeCrystals - ShopOffers::kHeight) * kUnit : 0);
  heightTween_.Start(Tween::To(this, "contentHeight", static_cast<double>(o.contentHeight), 0.1));
  Refresh();
}

void ShopWindow::Ask(const ShopCatalogue::ItemPack& pack) {
  GameData* data = Main::data.get();
  if (!data) return;
  if (ShopPurchase::Ask(*data, pack.crystals) == ShopPurchase::Press::NeedCrystals) {
    TipPopup::NeedCrystal();
    return;
  }
  // The pack is copied, as the reference need not last until the player answers. The callback
  // holds no window pointer, so it works even if the shop has closed.
  ConfirmationPopup::Ask([pack] {
    GameData* d = Main::data.get();
    if (!d) return;
    // Judges the balance again on the current data; no item means it no longer suffices, and the
    // player gets the same tip as on the press.
    auto item = ShopPurchase::Confirm(*d, pack);
    if (!item) {
      TipPopup::NeedCrystal();
      return;
    }
    TopBarSeams::crystalsUpdateLabel();
    NowLaterPopup::Offer(std::move(item));
  });
  SoundBase::PlayOneShot(SoundClip::click);
}

void ShopWindow::BuyMultipliers(int pack) {
  GameData* data = Main::data.get();
  if (!data) return;
  // On this tutorial step the first pack is bought straight away, without the confirmation popup.
  if (pack == 0 && TutorialSeams::isOnStep(TutorialStep::ClickedOnShopTab)) {
    // Tested before the tutorial moves on, so a player short of crystals stays on this step.
    if (data->crystals < ShopCatalogue::Multipliers()[0].crystals) {
      TipPopup::NeedCrystal();
      return;
    }
    TutorialSeams::activate(TutorialStep::ClickedOnShopButton);
    auto item = ShopPurchase::BuyGuided(*data);
    TopBarSeams::crystalsUpdateLabel();
    TopBarSeams::hideInfoText();
    SideButtonsSeams::updateButtons();
    NowLaterPopup::Offer(std::move(item));
    SoundBase::PlayOneShot(SoundClip::click);
    return;
  }
  // An unknown pack gets the click sound and nothing else.
  const ShopCatalogue::ItemPack* p = ShopCatalogue::Multiplier(pack);
  if (!p) {
    SoundBase::PlayOneShot(SoundClip::click);
    return;
  }
  Ask(*p);
}

// The tutorial moves on before the pack or the balance is looked at, so even a press that ends in
// the tip counts, unlike the guided multiplier.
void ShopWindow::BuyTimeJumps(int pack) {
  TutorialSeams::activate(TutorialStep::ClickedOnShopButton);
  const ShopCatalogue::ItemPack* p = ShopCatalogue::TimeJump(pack);
  if (!p) {
    SoundBase::PlayOneShot(SoundClip::click);
    return;
  }
  Ask(*p);
}

void ShopWindow::FreeCrystals(int amount) {
  // The reward is granted from Main::data even if the window has gone by then. The top bar is
  // credited only when the grant succeeds, and a living window refreshes either way, so a used-up
  // offer can disappear.
  Ads::ShowRewarded(AdRewardSource::FreeCrystal, [alive = QPointer<ShopWindow>(this), amount] {
    if (Main::data && ShopOffers::FreeCrystalsGranted(*Main::data, amount)) TopBarSeams::crystalsAddImmediately(amount);
    if (alive) alive->UpdateButtons();
  });
}

void ShopWindow::FreeTimeJump() {
  Ads::ShowRewarded(AdRewardSource::FreeTimeJump, [alive = QPointer<ShopWindow>(this)] {
    if (Main::data) NowLaterPopup::Offer(ShopOffers::FreeTimeJumpGranted(*Main::data));
    if (alive) alive->UpdateButtons();
  });
}

void ShopWindow::FreeMultiplier() {
  Ads::ShowRewarded(AdRewardSource::FreeMultiplier, [alive = QPointer<ShopWindow>(this)] {
    if (!Main::data) return;
    // An empty grant offers no item and leaves the side buttons alone, but the cards below are
    // still refreshed.
    if (auto item = ShopOffers::FreeMultiplierGranted(*Main::data)) {
      TopBarSeams::hideInfoText();
      SideButtonsSeams::updateButtons();
      NowLaterPopup::Offer(std::move(item));
    }
    if (alive) alive->UpdateButtons();
  });
}

}  // namespace verdelle
