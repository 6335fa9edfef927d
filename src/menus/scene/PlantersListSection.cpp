// The planter swatches.
#include "menus/scene/PlantersListSection.h"

#include <QPainter>

#include "core/Main.h"
#include "garden/FloorSeams.h"
#include "garden/PlantInfoManager.h"
#include "menus/CustomizationRows.h"
#include "menus/scene/PlanterStrip.h"
#include "platform/qt/Button.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/Palette.h"

namespace verdelle {
namespace {

// Lays out colour and pattern swatches in two strips and applies a pick to the chosen plant
// through FloorSeams. Start creates the swatches once the base section has started. Show and
// SetData choose the record in data, and the update methods then set two rings per swatch: one for
// the pick and one for the record's present look. Colours are numbered from 1 and patterns from 0,
// and the selection fields, the click handlers and the ring tests all keep to that.
constexpr double kSwatch = 104;
constexpr double kStep = 118;
constexpr int kPerRow = 8;
constexpr double kStripTop = 8, kStripGap = 12;

// The key is made from the colour and the label, the two things that make one swatch differ from
// another. The painter captures both by value, so it does not depend on the caller's variables.
ArtRef Swatch(const QColor& c, const QString& label) {
  return {QStringLiteral("planters/swatch-%1-%2").arg(c.rgba(), 0, 16).arg(label), QSizeF(kSwatch, kSwatch),
          [c, label](QPainter& p, const QRectF& r) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Palette::Color(Palette::kSwatchEdge), 4));
            p.setBrush(c);
            p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 18, 18);
            if (!label.isEmpty()) {
              QFont f = p.font();
              f.setPixelSize(static_cast<int>(r.height() * 0.26));
              p.setFont(f);
              p.setPen(Palette::Color(Palette::kTextDark));
              p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, label);
            }
          }};
}

// The colour is not part of the key here, so each ring colour needs a key of its own from the
// caller.
ArtRef Ring(const QColor& c, const QString& key) {
  return {key, QSizeF(kSwatch + 12, kSwatch + 12), [c](QPainter& p, const QRectF& r) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(c, 8));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r.adjusted(5, 5, -5, -5), 22, 22);
          }};
}

}  // namespace

PlantersListSection::PlantersListSection(const Parts& parts, QObject* parent)
    : ListSection(QStringLiteral("Customization.Planters"), parts, parent) {
  colorScrollRect = new PlanterStrip(section, QStringLiteral("Planters.Colors"), QStringLiteral("花盆颜色"));
  colorScrollRect->setPos(0, kStripTop);
  patternScrollRect = new PlanterStrip(section, QStringLiteral("Planters.Patterns"), QStringLiteral("花盆图案"));
  // The pattern strip stands below the colour strip however open that is.
  auto follow = [this] { patternScrollRect->setPos(0, colorScrollRect->y() + colorScrollRect->height() + kStripGap); };
  connect(colorScrollRect, &PlanterStrip::heightChanged, this, follow);
  // No height has changed yet, so the first placing is done by hand: 8 + 76 + 12 = 96 with the
  // colour strip collapsed.
  follow();
}

void PlantersListSection::Start() {
  ListSection::Start();
  MakeSwatches();
}

void PlantersListSection::MakeSwatches() {
  const auto& m = PlantInfoManager::Instance();
  auto make = [this](PlanterStrip* strip, std::vector<Button*>& into, std::vector<LayerItem*>& marks, int count,
                     const std::function<ArtRef(int)>& art, const QString& prefix,
                     const std::function<void(int)>& pick) {
    for (int k = 0; k < count; ++k) {
      auto* b = new Button(strip->swatches, prefix + QString::number(k), art(k));
      // Eight swatches fill a row. Swatch 10 falls in column 2 of row 1, with its centre at x = 40
      // + 52 + 236 = 328 and y = 52 + 8 + 118 = 178.
      b->setPos(40 + kSwatch / 2 + kStep * (k % kPerRow), kSwatch / 2 + 8 + kStep * (k / kPerRow));
      auto* hl = new LayerItem(b, prefix + QString::number(k) + ".Highlight");
      new ArtItem(Ring(Palette::Color(Palette::kSwatchPicked), QStringLiteral("planters/ring-pick")), hl);
      auto* sel = new LayerItem(b, prefix + QString::number(k) + ".Selected");
      new ArtItem(Ring(Palette::Color(Palette::kSwatchCurrent), QStringLiteral("planters/ring-current")), sel);
      // The current ring is drawn smaller, so it and the pick ring can both be seen on one swatch.
      sel->setScale(0.9);
      hl->hide();
      sel->hide();
      // The order matters: swatch k has its highlight at 2k and its selected mark at 2k + 1, and
      // the update methods index the marks that way.
      marks.push_back(hl);
      marks.push_back(sel);
      // pick is captured by value because the reference passed to make ends with the call, long
      // before a click.
      connect(b, &Button::clicked, this, [pick, k] { pick(k); });
      into.push_back(b);
    }
    // The division rounds up to whole rows: 10 swatches give (10 + 7) / 8 = 2 rows and a height of
    // 76 + 236 + 8 = 320.
    strip->expandedHeight = PlanterStrip::kHeader + kStep * ((count + kPerRow - 1) / kPerRow) + 8;
  };
  // clang-format off
  make(colorScrollRect, colorButtons, colorMarks_, static_cast<int>(m.planterColors.size()),
       [&m](int k) { return Swatch(QColor::fromRgba(m.planterColors[static_cast<size_t>(k)]), {}); },
       QStringLiteral("Planters.Color"), [this](int k) { SelectColor(k + 1); });
  make(patternScrollRect, patternButtons, patternMarks_, static_cast<int>(m.patterns.size()),
       [&m](int k) { return Swatch(Palette::Color(Palette::kPatternSwatch), QString::fromStdString(m.patterns[static_cast<size_t>(k)].title)); },
       QStringLiteral("Planters.Pattern"), [this](int k) { SelectPattern(k); });
  // clang-format on
}

bool PlantersListSection::Shown() const { return data && FloorSeams::shownPlant(*data); }

void PlantersListSection::Show() {
  ListSection::Show();
  data = Main::data && Main::data->currentWorld ? CustomizationRows::PlanterPlant(*Main::data->currentWorld) : nullptr;
  // Strips left open by an earlier visit are closed without a slide, so the section opens with
  // both collapsed.
  colorScrollRect->Collapse(false);
  patternScrollRect->Collapse(false);
  if (!Shown()) {
    ShowStrips(false);
    return;
  }
  ShowStrips(true);
  selectedColorButton = data->planterColor;
  selectedPatternButton = data->pattern;
  FloorSeams::selectPlant(data.get());
  FloorSeams::moveToPlant(*data, -2.85f);
  UpdateColorButtons();
  UpdatePatternButtons();
}

void PlantersListSection::SetData(PlantData& record) {
  // The old plant's looks are hidden while data still points to it; after the assignment below it
  // could no longer be reached from here.
  if (Shown()) FloorSeams::hidePlanterLooks(*data);
  std::shared_ptr<PlantData> shown = FloorSeams::shownPlant(record);
  // A record without a plant on screen leaves data and the selection as they were.
  if (!shown) return;
  data = std::move(shown);
  selectedColorButton = data->planterColor;
  selectedPatternButton = data->pattern;
  ShowStrips(true);
  FloorSeams::selectPlant(data.get());
  UpdateColorButtons();
  UpdatePatternButtons();
}

void PlantersListSection::ShowStrips(bool shown) {
  colorScrollRect->setVisible(shown);
  patternScrollRect->setVisible(shown);
}

void PlantersListSection::UpdateColorButtons() {
  if (!data) return;
  const int n = static_cast<int>(colorButtons.size());
  const int current = CustomizationRows::ColorSwatch(data->planterColor, n);
  for (int k = 0; k < n; ++k) {
    colorButtons[static_cast<size_t>(k)]->show();
    // Pick numbers start at 1, so selectedColorButton 3 lights the highlight of swatch 2, which is
    // mark 4.
    colorMarks_[static_cast<size_t>(2 * k)]->setVisible(k + 1 == selectedColorButton);
    colorMarks_[static_cast<size_t>(2 * k + 1)]->setVisible(k + 1 == current);
  }
}

void PlantersListSection::UpdatePatternButtons() {
  if (!data) return;
  const int n = static_cast<int>(patternButtons.size());
  const int current = CustomizationRows::PatternSwatch(data->pattern, n);
  for (int k = 0; k < n; ++k) {
    patternButtons[static_cast<size_t>(k)]->show();
    // Pattern numbers match the swatch index directly, so pick 3 lights mark 6 with no shift by
    // one.
    patternMarks_[static_cast<size_t>(2 * k)]->setVisible(k == selectedPatternButton);
    patternMarks_[static_cast<size_t>(2 * k + 1)]->setVisible(k == current);
  }
}

// The change goes to the plant before the rings are updated, because UpdateColorButtons reads the
// record's planterColor for the current ring. With no plant on screen only the pick moves.
void PlantersListSection::SelectColor(int index) {
  selectedColorButton = index;
  if (Shown()) FloorSeams::changePlanterColor(*data, index);
  colorScrollRect->Collapse(true);
  UpdateColorButtons();
}

void PlantersListSection::SelectPattern(int index) {
  selectedPatternButton = index;
  if (Shown()) FloorSeams::changePattern(*data, index);
  patternScrollRect->Collapse(true);
  UpdatePatternButtons();
}

// Clears the floor's selection whenever there is a record, but hides the looks only if its plant
// is still on screen. data is kept, and Show chooses it afresh.
void PlantersListSection::Hide() {
  if (data) {
    FloorSeams::selectPlant(nullptr);
    if (Shown()) FloorSeams::hidePlanterLooks(*data);
  }
  ListSection::Hide();
}

}  // namespace verdelle
