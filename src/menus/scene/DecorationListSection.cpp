// The decoration rows of the panel.
#include "menus/scene/DecorationListSection.h"

#include "garden/PlantInfoManager.h"
#include "menus/scene/DecorationButton.h"
#include "menus/scene/ScrollView.h"
#include "platform/qt/LayerItem.h"

namespace verdelle {

// Fills the scroll view with decoration rows. Start and Show both run the base class step first
// and then rebuild the rows from scratch; Check refreshes the visible ones in between.
DecorationListSection::DecorationListSection(const Parts& parts, QObject* parent)
    : ListSection("List.Decorations", parts, parent) {}

void DecorationListSection::Start() {
  ListSection::Start();
  UpdateButtons();
}

void DecorationListSection::Show() {
  ListSection::Show();
  UpdateButtons();
}

void DecorationListSection::UpdateButtons() {
  for (DecorationButton* row : rows_) delete row;
  rows_.clear();
  // The section's own list points at the rows just deleted, so it is emptied before the early
  // return below.
  checkButtons.clear();
  if (!scrollRect) return;
  int k = 0;
  for (const DecorationInfo& info : PlantInfoManager::Instance().decorations) {
    auto* row = new DecorationButton(scrollRect->content(), &info, k);
    // The third row, k = 2, sits at 12 + 212 * 2 = 436.
    row->setPos((scrollRect->viewport().width() - DecorationButton::kWidth) / 2, originY + deltaY * k);
    row->Check();
    rows_.push_back(row);
    ++k;
  }
  checkButtons.assign(rows_.begin(), rows_.end());
  scrollRect->SetContentHeight(deltaY * k + originY);
}

void DecorationListSection::Check() {
  for (DecorationButton* row : rows_)
    if (row->isVisible()) row->Check();
}

}  // namespace verdelle
