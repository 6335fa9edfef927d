// An oxygen pack of the shop.
#include "menus/scene/ShopOxygenButton.h"

#include <QPointer>

#include "core/Main.h"
#include "core/StringExtension.h"
#include "economy/TopBarSeams.h"
#include "events/scene/ConfirmationPopup.h"
#include "events/scene/TipPopup.h"
#include "menus/ShopCatalogue.h"
#include "menus/ShopPurchase.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/BoosterPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// Builds one pack's card and keeps its button colour and oxygen amount in step with the player's
// data. The constructor takes the price from the catalogue and ends with a first Check; later
// calls come from the owner, in the shop window on each update while it is open. Buy tests the
// balance, then leaves the purchase to the confirmation callback, which works on the data as it
// stands by then.
constexpr QSizeF kButton{260, 100};
const char* kHours[] = {"1小时", "8小时", "24小时", "72小时", "168小时", "336小时"};

}  // namespace

ShopOxygenButton::ShopOxygenButton(QGraphicsItem* parent, const QString& prefix, int i,
                                   std::function<void()> shortOfCrystals)
    : CheckButton(parent), index(i), shortOfCrystals_(std::move(shortOfCrystals)) {
  const QString name = QStringLiteral("%1.Oxygen%2").arg(prefix).arg(i);
  setObjectName(name);
  // An index without a catalogue entry leaves price and timeValue at 0.
  if (const ShopCatalogue::OxygenPack* pack = ShopCatalogue::OxygenAt(i)) {
    price = pack->crystals;
    timeValue = pack->seconds;
  }
  new ArtItem(BoosterPainter::ShopCard(QSizeF(kWidth, kHeight), Palette::Color(Palette::kShopOxygen)), this);
  auto* icon = new ArtItem(BoosterPainter::OxygenPack(i, 120), this);
  icon->setPos(0, -kHeight / 2 + 72);
  auto* hours = new RichTextLabel(this, name + ".Hours");
  hours->SetFontSize(30);
  hours->SetColor(Palette::Color(Palette::kTextDark));
  // The clamp keeps the read inside the six texts: an index of 9 would show the last one.
  hours->SetText(QString::fromUtf8(kHours[std::clamp(i, 0, 5)]));
  hours->setPos(0, -10);
  amountLabel = new RichTextLabel(this, name + ".Amount");
  amountLabel->SetFontSize(36);
  amountLabel->SetBold(true);
  amountLabel->SetColor(Palette::Color(Palette::kCaptionGreen));
  amountLabel->setPos(0, 28);
  button = new Button(this, name + ".Buy", UiPainter::Button(kButton, orangeColor));
  button->setPos(0, kHeight / 2 - kButton.height() / 2 - 14);
  button->label()->SetFontSize(40);
  button->label()->SetBold(true);
  button->label()->SetColor(Palette::Color(Palette::kTextLight));
  button->SetText(QStringLiteral("<sprite=1> %1").arg(price));
  connect(button, &Button::clicked, this, &ShopOxygenButton::Buy);
  // Has to come last, since Check uses both button and amountLabel.
  Check();
}

void ShopOxygenButton::Check() {
  const GameData* data = Main::data.get();
  if (!data) return;
  const int style = data->crystals >= price ? 1 : 0;
  // Check can run on each update, so the art is replaced only when affordability flips.
  // shownStyle_ starts at -1, which matches neither style, so the first pass with data sets it.
  if (style != shownStyle_) {
    shownStyle_ = style;
    const Palette::ButtonStyle s = style ? orangeColor : greyColor;
    button->SetArt(UiPainter::Button(kButton, s), UiPainter::Button(kButton, s, true));
  }
  if (const ShopCatalogue::OxygenPack* pack = ShopCatalogue::OxygenAt(index))
    amountLabel->SetText(QStringLiteral("<sprite=0> ") +
                         QString::fromStdString(StringExtension::ToCurrency(ShopPurchase::OxygenAmount(*data, *pack))));
}

void ShopOxygenButton::Buy() {
  GameData* data = Main::data.get();
  if (!data) return;
  if (data->crystals < price) {
    if (shortOfCrystals_) shortOfCrystals_();
    return;
  }
  // The index is copied because the button may be gone when the player answers; only the final
  // Check needs the button itself.
  ConfirmationPopup::Ask([alive = QPointer<ShopOxygenButton>(this), index = index] {
    GameData* d = Main::data.get();
    if (!d) return;
    double amount = 0;
    // The balance can change while the popup is open, so the outcome is decided anew here. The
    // amount is used only after Bought.
    switch (ShopPurchase::ConfirmOxygen(*d, index, &amount)) {
      case ShopPurchase::Oxygen::Bought:
        TopBarSeams::oxygenAddImmediately(amount);
        TopBarSeams::crystalsUpdateLabel();
        if (alive) alive->Check();
        break;
      case ShopPurchase::Oxygen::NeedCrystals: TipPopup::NeedCrystal(); break;
      case ShopPurchase::Oxygen::Refused: break;
    }
  });
  SoundBase::PlayOneShot(SoundClip::click);
}

}  // namespace verdelle
