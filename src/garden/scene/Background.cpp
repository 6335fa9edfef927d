// Switching backgrounds.
#include "garden/scene/Background.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

#include "core/Main.h"
#include "garden/BackgroundSeams.h"
#include "garden/PlantInfoManager.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/BackgroundPainter.h"

namespace verdelle {

// Holds one picture per background and a plain fill, and switches between them by hiding
// everything before showing one. Requests arrive through the seams bound here, and the bindings
// are kept in a member. Everything starts hidden, so Start has to run to show the world's own
// background. Set changes both the remembered index and the world's record, while previews and
// fills leave them alone, so HidePreview can return to the remembered one.
Background::Background(QGraphicsItem* backdrop) : LayerItem(backdrop, QStringLiteral("Background")) {
  instance_ = this;
  fill_ = new QGraphicsRectItem(Canvas::Rect(), this);
  fill_->setPen(Qt::NoPen);
  fill_->hide();
  seams_.push_back(BackgroundSeams::showFullBlack.Bind([this] { ShowFullBlack(); }));
  // The fill is opaque: fromRgb ignores any alpha in the packed value.
  seams_.push_back(BackgroundSeams::showWithColor.Bind([this](uint32_t rgb) { ShowWithColor(QColor::fromRgb(rgb)); }));
  seams_.push_back(BackgroundSeams::set.Bind([this](int index) { Set(index); }));
  seams_.push_back(BackgroundSeams::showPreview.Bind([this](int index) { ShowPreview(index); }));
  seams_.push_back(BackgroundSeams::hidePreview.Bind([this] { HidePreview(); }));
  const auto& infos = PlantInfoManager::Instance().backgrounds;
  for (size_t i = 0; i < infos.size(); ++i) {
    auto* art = new ArtItem(BackgroundPainter::Background(infos[i], {Canvas::kWidth, Canvas::kHeight}), this);
    art->setObjectName(QStringLiteral("Background.%1").arg(i));
    art->SetAnchor({0, 0});
    art->hide();
    backgrounds.push_back(art);
  }
}

Background::~Background() {
  if (instance_ == this) instance_ = nullptr;
}

int Background::Shown(int index) const {
  // With five pictures, index 7 or -1 gives 0.
  return index >= 0 && index < static_cast<int>(backgrounds.size()) ? index : 0;
}

void Background::HideAll() {
  fill_->hide();
  for (ArtItem* b : backgrounds) b->hide();
}

void Background::Show(int index) {
  // Shown gives 0 even for an empty list, so emptiness has to be tested here.
  if (!backgrounds.empty()) backgrounds[static_cast<size_t>(Shown(index))]->show();
}

void Background::Start() {
  HideAll();
  const GameData* data = Main::data.get();
  current = data && data->currentWorld ? data->currentWorld->background : 0;
  Show(current);
}

void Background::Set(int index) {
  HideAll();
  // The index is kept as given, even when no picture matches it; only the drawing falls back to
  // entry 0.
  current = index;
  if (Main::data && Main::data->currentWorld) Main::data->currentWorld->background = index;
  Show(index);
}

void Background::ShowPreview(int index) {
  HideAll();
  Show(index);
}

void Background::HidePreview() {
  // Clears a colour fill as well as a preview, so this also ends a transition.
  HideAll();
  Show(current);
}

void Background::ShowWithColor(const QColor& c) {
  HideAll();
  fill_->setBrush(c);
  fill_->show();
}

void Background::ShowFullBlack() { ShowWithColor(Qt::black); }

}  // namespace verdelle
