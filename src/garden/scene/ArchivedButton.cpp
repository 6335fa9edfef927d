// A storage-room row and taking its record out.
#include "garden/scene/ArchivedButton.h"

#include "garden/DecorationInfo.h"
#include "garden/PlantInfo.h"
#include "garden/PlantInfoManager.h"
#include "garden/scene/ArchivedPlantsPopup.h"
#include "garden/scene/FloorBase.h"
#include "menus/CustomizationSeams.h"
#include "menus/scene/ListArt.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/DecorationPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/PlantPainter.h"
#include "platform/qt/art/UiPainter.h"
#include "services/SoundBase.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {
// Builds one storage row for a plant or a decoration and starts placing its record again when the
// button is clicked. The constructor lays everything out from the row's top left corner, and only
// plants get a level line. Place closes whatever list is open, hands the record to the floor and
// then has the floor show its free places.
constexpr double kThumb = 120;
constexpr QSizeF kPlace{200, 110};
}  // namespace

ArchivedButton::ArchivedButton(QGraphicsItem* parent, FloorPlaceItemData record, int position, const QString& prefix,
                               double width)
    : CheckButton(parent), data(std::move(record)), width_(width) {
  const QString name = prefix + QStringLiteral("Row%1").arg(position);
  setObjectName(name);
  auto* card = new ArtItem(ListArt::RowCard(QSizeF(width_, kHeight), false), this);
  card->SetAnchor({0, 0});
  // The thumbnail's centre: 20 from the left edge plus half of 120 gives x = 80, and half the row
  // height gives y = 70.
  const QPointF iconAt(20 + kThumb / 2, kHeight / 2);
  QString title;
  if (data.IsPlant()) {
    // A plant record must carry its info here, since it is dereferenced without a test; the same
    // holds for a decoration's title below.
    const PlantInfo& info = *data.plant()->info;
    icon = new ArtItem(PlantPainter::Whole(info.art, 5, QColor::fromRgba(info.originColor), {}, QSizeF(kThumb, kThumb)),
                       this);
    title = QString::fromStdString(info.title);
  } else {
    icon = new ArtItem(DecorationPainter::Art(data.decoration()->index, kThumb - 10), this);
    title = QString::fromStdString(data.decoration()->info->title);
  }
  icon->setPos(iconAt);
  titleLabel = new RichTextLabel(this, name + ".Title");
  titleLabel->SetFontSize(42);
  titleLabel->SetBold(true);
  titleLabel->SetAlignment(Qt::AlignLeft);
  // A plant's title sits high to leave room for the level at 98; a decoration has no second line,
  // so its title is centred at 70.
  titleLabel->setPos(170, data.IsPlant() ? 46 : kHeight / 2);
  titleLabel->SetText(title);
  if (data.IsPlant()) {
    levelLabel = new RichTextLabel(this, name + ".Level");
    levelLabel->SetFontSize(34);
    levelLabel->SetAlignment(Qt::AlignLeft);
    levelLabel->SetColor(Palette::Color(Palette::kTextDark));
    levelLabel->setPos(170, 98);
    levelLabel->SetText(QStringLiteral("等级 %1/50").arg(data.plant()->level));
  }
  placeButton = new Button(this, name + ".Place", UiPainter::Button(kPlace, Palette::ButtonStyle::Green));
  placeButton->SetText(QStringLiteral("放置"));
  // Measured from the right edge, so the button keeps a gap of 24 at any row width: its centre is
  // at 876 in a row of 1000 and at 776 in one of 900.
  placeButton->setPos(width_ - 24 - kPlace.width() / 2, kHeight / 2);
  connect(placeButton, &Button::clicked, this, [this] { Place(); });
}

void ArchivedButton::Place() {
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
  // The panel's room collapses the panel; the older room's list closes
  // (whichever room the list was opened from).
  if (ZarnJsonData::data.Defaults.Customization_Enable) CustomizationSeams::hide();
  // Must come before ShowPlaceHolders below, because the popup's Close hides the placeholders and
  // would undo it.
  if (ArchivedPlantsPopup* popup = ArchivedPlantsPopup::Instance(); popup && popup->IsOpen()) popup->Close();
  FloorBase* base = FloorBase::Instance();
  if (!base) return;
  // The record is set before the placeholders appear, so the floor already knows what is to be
  // placed when they are shown.
  base->itemToPlace() = data;
  base->ShowPlaceHolders();
}

}  // namespace verdelle
