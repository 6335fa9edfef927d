// The plant rows of the panel.
#include "menus/scene/PlantListSection.h"

#include <algorithm>

#include "core/Main.h"
#include "core/scene/GamePlay.h"
#include "garden/PlantInfo.h"
#include "menus/PlantListRows.h"
#include "menus/scene/List.h"
#include "menus/scene/ListArt.h"
#include "menus/scene/PlantButton.h"
#include "menus/scene/ScrollView.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/art/ArtItem.h"
#include "services/ZarnJsonData.h"

namespace verdelle {

// Builds one PlantButton per kind inside the scroll content and keeps them in rows_, which
// refreshing, counting and highlighting all read. Scrolling decides which rows are visible, and
// Check refreshes just those, while CheckBuyCount goes through the hidden ones too. UpdateButtons
// destroys every row and makes new ones, so a row pointer must not be held across it.
PlantListSection::PlantListSection(Parts parts, QObject* parent) : ListSection("List.Plants", parts, parent) {
  if (scrollRect) {
    connect(scrollRect, &ScrollView::scrolled, this, &PlantListSection::DidScroll);
    scrollRect->lineStep = deltaY;
  }
}

void PlantListSection::Start() {
  ListSection::Start();
  UpdateButtons();
  HideBadge();
}

void PlantListSection::UpdateButtons() {
  // checkButtons holds the same pointers as rows_, so both are emptied before the early return
  // below; otherwise deleted rows would stay reachable.
  for (PlantButton* row : rows_) delete row;
  rows_.clear();
  checkButtons.clear();
  if (!scrollRect || !Main::data) return;
  const int32_t world = Main::data->world;
  PlantInfoList kinds;
  if (GamePlay* gp = GamePlay::Instance(); gp && !gp->plantInfos.empty()) {
    kinds = gp->plantInfos;
  } else {
    kinds = PlantInfoManager::GetPlantInfos(world).value_or(PlantInfoList{});
  }
  int k = 0;
  for (const PlantInfo* kind : PlantListRows::Kinds(kinds, PlantListProgress::FromStore(), world)) {
    auto* row = new PlantButton(scrollRect->content(), kind, k);
    // Row k has its top at 12 + 212 * k, so k = 2 stands at 436. A row is 200 high, which leaves
    // 12 between rows.
    row->setPos((scrollRect->viewport().width() - PlantButton::kWidth) / 2, originY + deltaY * k);
    // A row reads its state at once, so the count never sees it empty.
    row->Start();
    rows_.push_back(row);
    ++k;
  }
  checkButtons.assign(rows_.begin(), rows_.end());
  // Three rows give 212 * 3 + 12 = 648. The last one ends at 636, so the margin below matches the
  // one above.
  scrollRect->SetContentHeight(deltaY * k + originY);
  // SetContentHeight signals a scroll only when the offset changes, so the new rows' visibility
  // has to be set here.
  DidScroll();
}

void PlantListSection::Check() {
  for (PlantButton* row : rows_)
    if (row->isVisible()) row->Check();
}

void PlantListSection::CheckBuyCount(bool listActive) {
  rowStates_.clear();
  for (const PlantButton* row : rows_) rowStates_.push_back(&row->row());
  const PlantBuyCount::Badge badge = count_.Update(rowStates_, listActive, isActive);
  buyCount = count_.buyCount;
  if (badge.raise) List::ShowPlantBadge(badge.newPlant);
}

void PlantListSection::ShowBadge(bool newPlant) {
  if (!ZarnJsonData::data.Defaults.FTUE_Enable) {
    if (badge) badge->setVisible(true);
    return;
  }
  if (badge) badge->setVisible(false);
  if (badgeNew) {
    badgeNew->SetArt(ListArt::Badge(newPlant ? badgeColorPlant : badgeColorUpgrade, badgeNew->art().size.width()));
    badgeNew->setVisible(true);
  }
}

void PlantListSection::HideBadge() {
  if (badge) badge->setVisible(false);
  if (badgeNew) badgeNew->setVisible(false);
}

// The index is the kind's own index, not its place in the list; an index without a row does
// nothing.
void PlantListSection::Highlight(int index) {
  const auto it =
      std::find_if(rows_.begin(), rows_.end(), [&](PlantButton* r) { return r->row().info().index == index; });
  if (it == rows_.end() || !scrollRect) return;
  const double k = static_cast<double>(it - rows_.begin());
  const double max = scrollRect->maxOffset();
  // The scroll position runs from 1 at the top to 0 at the bottom. With a max of 1000, row 3 gives
  // 1 - 636 / 1000 = 0.364, and rows past the end stop at 0.
  scrollRect->ScrollTo(max <= 0 ? 1.0 : 1.0 - std::min(deltaY * k, max) / max, 0.25);
  (*it)->Highlight();
}

void PlantListSection::DidScroll() {
  if (!scrollRect) return;
  // Rows more than a row away from the viewport are hidden and not refreshed.
  const double top = scrollRect->offset() - deltaY;
  const double bottom = scrollRect->offset() + scrollRect->viewport().height() + deltaY;
  for (PlantButton* row : rows_) {
    const double y = row->pos().y();
    row->setVisible(y + PlantButton::kHeight >= top && y <= bottom);
  }
}

}  // namespace verdelle
