// Background and shelf-style rows.
#include "menus/scene/StyleListSection.h"

#include "core/Main.h"
#include "events/TutorialSeams.h"
#include "garden/BackgroundSeams.h"
#include "garden/FloorSeams.h"
#include "garden/PlantInfoManager.h"
#include "menus/CustomizationRows.h"
#include "menus/scene/CustomizationButton.h"
#include "menus/scene/ScrollView.h"
#include "menus/scene/StyleButton.h"
#include "platform/qt/Button.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/art/BackgroundPainter.h"
#include "platform/qt/art/ShelfPainter.h"

namespace verdelle {

// Fills a scroll list with one StyleButton per background or shelf, the kind being chosen at
// construction. Start builds the rows, and each row's callbacks carry its index back to Set or to
// the preview functions. Set passes the choice on and then calls UpdateButtons, which works out
// every row's look again from the stored index and the bought list. No selection is kept here, so
// the marked row follows the game data.
StyleListSection::StyleListSection(Kind k, const Parts& parts, QObject* parent)
    : ListSection(k == Kind::Backgrounds ? QStringLiteral("Customization.Backgrounds")
                                         : QStringLiteral("Customization.Shelves"),
                  parts, parent),
      kind(k) {}

int StyleListSection::Count() const {
  const auto& m = PlantInfoManager::Instance();
  return static_cast<int>(kind == Kind::Backgrounds ? m.backgrounds.size() : m.shelves.size());
}

int StyleListSection::Stored() const {
  const GameData* d = Main::data.get();
  // Without a loaded world the first entry counts as the stored one.
  if (!d || !d->currentWorld) return 0;
  return kind == Kind::Backgrounds ? d->currentWorld->background : d->currentWorld->shelf;
}

void StyleListSection::Start() {
  ListSection::Start();
  CreateButtons();
}

void StyleListSection::CreateButtons() {
  // Deleting a graphics item also takes it out of its parent, so the list can be rebuilt without
  // old rows staying behind the new ones.
  for (StyleButton* b : buttons) delete b;
  buttons.clear();
  if (!scrollRect) return;
  const auto& m = PlantInfoManager::Instance();
  const QString prefix = objectName() + QStringLiteral(".Row");
  for (int i = 0; i < Count(); ++i) {
    StyleButton::Actions a;
    // The index is captured by value because the callback runs long after the loop has ended. The
    // captured section must outlive its rows.
    a.set = [this, i] { Set(i); };
    ArtRef thumb;
    QString title;
    if (kind == Kind::Backgrounds) {
      const BackgroundInfo& info = m.backgrounds[static_cast<size_t>(i)];
      thumb = BackgroundPainter::Background(info, {200, 140});
      title = QString::fromStdString(info.title);
      a.showPreview = [i] { BackgroundSeams::showPreview(i); };
      a.hidePreview = [] { BackgroundSeams::hidePreview(); };
    } else {
      const ShelfInfo& info = m.shelves[static_cast<size_t>(i)];
      thumb = ShelfPainter::Shelf(info, {200, 80});
      title = QString::fromStdString(info.title);
      a.showPreview = [i] { FloorSeams::showShelfPreview(i); };
      a.hidePreview = [] { FloorSeams::hideShelfPreview(); };
    }
    auto* row = new StyleButton(scrollRect->content(), prefix + QString::number(i), thumb, title, a);
    // Rows are centred across the viewport and step down by 184: row 0 is at 12, row 2 at 12 + 2 *
    // 184 = 380. With a height of 170 that leaves 14 between them.
    row->setPos((scrollRect->viewport().width() - StyleButton::kWidth) / 2, originY + deltaY * i);
    buttons.push_back(row);
  }
  // Three rows give 3 * 184 + 12 = 564, while the last row ends at 550, so the 14 gap is kept
  // below it too.
  scrollRect->SetContentHeight(deltaY * Count() + originY);
  UpdateButtons();
}

void StyleListSection::UpdateButtons() {
  const GameData* d = Main::data.get();
  const auto& owned = kind == Kind::Backgrounds ? d->backgroundsBought : d->shelvesBought;
  // This is read again on each update, so the preview buttons of rows 0 and 1 return with the
  // first update after the guide has left this step.
  const bool guide =
      kind == Kind::Backgrounds && TutorialSeams::isOnStep(TutorialStep::ClickedOnCustomizationBackgroundsTab);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const int row = static_cast<int>(i);
    buttons[i]->UpdateButton(CustomizationRows::RowLook(row, Stored(), Count(), owned));
    // The guide's first backgrounds are chosen, not previewed.
    buttons[i]->previewButton->setVisible(!(guide && row <= 1));
  }
}

void StyleListSection::Show() {
  if (kind == Kind::Shelves) CustomizationButton::HideBadge();
  ListSection::Show();
  // The current world or the bought list may have changed while the section was hidden.
  UpdateButtons();
}

void StyleListSection::Hide() {
  // A preview never outlives its section.
  if (kind == Kind::Backgrounds) {
    BackgroundSeams::hidePreview();
  } else {
    FloorSeams::hideShelfPreview();
  }
  ListSection::Hide();
}

void StyleListSection::Set(int index) {
  if (kind == Kind::Backgrounds) {
    // Only the second background reports this step, and it does so before the background is
    // applied.
    if (index == 1) TutorialSeams::activate(TutorialStep::ClickedOnCustomizationBackgroundsButton);
    BackgroundSeams::set(index);
  } else {
    FloorSeams::setShelf(index);
  }
  // The looks come from the stored index and not from the argument, so if the choice was not
  // stored the earlier row stays marked.
  UpdateButtons();
}

}  // namespace verdelle
