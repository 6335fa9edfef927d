// The stored records' popup.
#include "garden/scene/ArchivedPlantsPopup.h"

#include "core/Main.h"
#include "events/scene/PopupKit.h"
#include "garden/StorageRoom.h"
#include "garden/scene/ArchivedButton.h"
#include "garden/scene/FloorBase.h"
#include "menus/scene/ScrollView.h"
#include "platform/qt/Button.h"
#include "platform/qt/LayerItem.h"

namespace verdelle {
namespace {

// Lists the current world's stored records as rows in a scroll view. Show rebuilds the rows each
// time, so the list matches the storage at that moment, and scrolling only switches their
// visibility. Close also withdraws the floor's placeholders, which is why a row closes the popup
// before it asks for them.
const QSizeF kPanel(1000, 1400);
const QSizeF kView(940, 1160);
constexpr double kRowWidth = 900;

}  // namespace

ArchivedPlantsPopup::ArchivedPlantsPopup(QGraphicsItem* layer) : Popup(layer, QStringLiteral("ArchivedPlantsPopup")) {
  instance_ = this;
  PopupKit::Panel(*this, kPanel);
  PopupKit::Title(*this, QStringLiteral("储存室"), kPanel);
  scrollRect = new ScrollView(popup(), QStringLiteral("ArchivedPlantsPopup.Scroll"), kView);
  scrollRect->setPos(-kView.width() / 2, -kPanel.height() / 2 + PopupKit::kHeader + 40);
  scrollRect->lineStep = deltaY;
  connect(scrollRect, &ScrollView::scrolled, this, [this] { DidScroll(); });
  Button* close = PopupKit::Close(*this, QStringLiteral("ArchivedPlantsPopup.Close"), kPanel);
  connect(close, &Button::clicked, this, [this] { Close(); });
}

ArchivedPlantsPopup::~ArchivedPlantsPopup() {
  // Clears the pointer only while it still names this popup, so a newer instance stays reachable
  // when an older one is destroyed.
  if (instance_ == this) instance_ = nullptr;
}

void ArchivedPlantsPopup::Show() {
  UpdateButtons();
  Popup::Show();
}

void ArchivedPlantsPopup::Close() {
  if (FloorBase* base = FloorBase::Instance()) base->HidePlaceHolders();
  Hide();
}

void ArchivedPlantsPopup::UpdateButtons() {
  for (ArchivedButton* b : buttons) delete b;
  buttons.clear();
  const GameData* data = Main::data.get();
  FloorBase* base = FloorBase::Instance();
  int n = 0;
  if (data && data->currentWorld) {
    // The floor's column is optional: without a floor the rows are asked for with a null column.
    for (const FloorPlaceItemData& record : StorageRoom::Rows(*data->currentWorld, base ? &base->column() : nullptr)) {
      auto* row = new ArchivedButton(scrollRect->content(), record, n, QStringLiteral("StoragePopup."), kRowWidth);
      // Centres the row with 20 on either side; row 2 stands at 12 + 2 * 150 = 312.
      row->setPos((kView.width() - kRowWidth) / 2, originY + deltaY * n);
      buttons.push_back(row);
      ++n;
    }
  }
  scrollRect->SetContentHeight(deltaY * n + originY);
  scrollRect->SetOffset(0);
  // Sets the visibility of the new rows directly, without relying on the offset change to signal a
  // scroll.
  DidScroll();
}

void ArchivedPlantsPopup::DidScroll() {
  // Only rows within a row of the view are drawn.
  const double top = scrollRect->offset();
  const double height = kView.height();
  for (ArchivedButton* row : buttons) {
    const double y = row->y() - top;
    // A row at 12 is hidden once the offset reaches 162, where y is -150; being 140 high, it has
    // left the view by then. At the bottom a row appears as soon as its top is above 1160.
    row->setVisible(y > -deltaY && y < height);
  }
}

}  // namespace verdelle
