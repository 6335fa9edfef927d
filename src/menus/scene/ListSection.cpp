// The base behaviour of panel sections.
#include "menus/scene/ListSection.h"

#include <functional>

#include "menus/scene/CheckButton.h"
#include "menus/scene/ScrollView.h"
#include "platform/qt/Button.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {
namespace {

// Gives panel sections their shared behaviour: collecting rows once, then switching content, tab
// marker and badges together with isActive. Null pieces are skipped, so a section may lack any of
// them.
void SetShown(QGraphicsItem* item, bool shown) {
  if (item) item->setVisible(shown);
}

}  // namespace

ListSection::ListSection(const QString& name, Parts parts, QObject* parent)
    : QObject(parent),
      badge(parts.badge),
      badgeNew(parts.badgeNew),
      button(parts.button),
      activeBackground(parts.activeBackground),
      section(parts.section),
      scrollRect(parts.scrollRect) {
  setObjectName(name);
}

ListSection::~ListSection() = default;

std::vector<CheckButton*> ListSection::CollectRows() const {
  std::vector<CheckButton*> rows;
  if (!section) return rows;
  // A std::function because the lambda calls itself. It descends into rows as well, and each
  // parent comes before its children.
  std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
    for (QGraphicsItem* child : item->childItems()) {
      if (auto* row = dynamic_cast<CheckButton*>(child)) rows.push_back(row);
      walk(child);
    }
  };
  walk(section);
  return rows;
}

void ListSection::Start() {
  // Check goes through this stored list, so rows added later are missed until it is collected
  // again.
  checkButtons = CollectRows();
  SetShown(badge, false);
  SetShown(badgeNew, false);
}

void ListSection::Check() {
  for (CheckButton* row : checkButtons) row->Check();
}

void ListSection::Show() {
  SetShown(activeBackground, true);
  SetShown(section, true);
  SetShown(badge, false);
  SetShown(badgeNew, false);
  isActive = true;
}

// Leaves the badges alone: those cleared by Show do not come back here.
void ListSection::Hide() {
  SetShown(activeBackground, false);
  SetShown(section, false);
  isActive = false;
}

void ListSection::HideButtonBg() {
  SetShown(activeBackground, false);
  isActive = false;
}

bool ListSection::BadgeVisible() const {
  // A badge counts as shown on a hidden tab too: the tab may come back.
  auto shown = [](const ArtItem* b) { return b && b->isVisibleTo(b->parentItem()); };
  return shown(badge) || shown(badgeNew);
}

}  // namespace verdelle
