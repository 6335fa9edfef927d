// The art sheets.
#include "app/ArtSheet.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "garden/PlantInfoManager.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/art/BackgroundPainter.h"
#include "platform/qt/art/BoosterPainter.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/PlantPainter.h"
#include "platform/qt/art/PlanterPainter.h"
#include "platform/qt/art/ShelfPainter.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {
namespace {

// Draws the plant catalogue and the interface art into in-memory images laid out by fixed pixel
// arithmetic, and saves them as PNG files. A sheet starts from Canvas, opens a painter on it and
// places plants through DrawPlant and most other pieces through Put. Plants, colours, patterns,
// shelves and backgrounds come from the PlantInfoManager singleton, so its lists must be filled
// first; with no plants the gallery is a bare strip 20 pixels high. The order built here, the
// three worlds and then the special plants, is what Gallery and Stages index by.
std::vector<const PlantInfo*> AllPlants() {
  PlantInfoManager& m = PlantInfoManager::Instance();
  // These pointers are borrowed: the manager's lists keep ownership, so the result must not
  // outlive a change to them.
  std::vector<const PlantInfo*> all;
  for (const PlantInfoList* list : {&m.world0, &m.world1, &m.world2, &m.special})
    for (const auto& info : *list) all.push_back(info.get());
  return all;
}

// originColorIndex counts from 1. Anything below 1 is taken as 1, and the remainder wraps indices
// past the end: with 8 colours, 0 and 1 give entry 0, 8 gives entry 7 and 9 gives entry 0 again.
// The empty check also keeps the remainder from dividing by zero.
QColor PlanterOf(const PlantInfo& info) {
  const auto& colors = PlantInfoManager::Instance().planterColors;
  if (colors.empty()) return Palette::Color(Palette::kTerracotta);
  const size_t i = static_cast<size_t>(std::max(1, info.originColorIndex) - 1) % colors.size();
  return QColor::fromRgba(colors[i]);
}

// Fits the plant's own kWidth by kHeight space into a square of side cell whose top left corner is
// at. The layers are painted back to front, so their order decides what covers what.
void DrawPlant(QPainter& p, const PlantInfo& info, int stage, QPointF at, double cell) {
  p.save();
  p.translate(at);
  p.scale(cell / PlantPainter::kWidth, cell / PlantPainter::kHeight);
  for (PlantLayer l : {PlantLayer::Background, PlantLayer::Planter, PlantLayer::Highlight, PlantLayer::Foreground})
    PlantPainter::DrawLayer(p, info.art, stage, l, PlanterOf(info), "none");
  p.restore();
}

// Art draws into a rectangle at the origin, as the cache renders it.
void Put(QPainter& p, const ArtRef& art, QPointF at) {
  // Save and restore keep one piece's offset from adding to the next one's.
  p.save();
  p.translate(at);
  art.draw(p, QRectF(QPointF(0, 0), art.size));
  p.restore();
}

void Caption(QPainter& p, const QString& text, QPointF centre, double size) {
  p.setPen(Palette::Color(Palette::kTextDark));
  p.setFont(Fonts::Game(size));
  p.drawText(QRectF(centre.x() - 100, centre.y() - size, 200, size * 2), Qt::AlignCenter, text);
}

// The fill is needed because a new QImage holds uninitialised pixels.
QImage Canvas(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Palette::Color(Palette::kPanel));
  return img;
}

}  // namespace

QImage ArtSheet::Gallery() {
  const auto plants = AllPlants();
  const int cols = 12;
  const double cell = 150;
  // Rounds up so a part-filled last row gets its space: 25 plants give (25 + 11) / 12 = 3 rows.
  const int rows = static_cast<int>((plants.size() + cols - 1) / cols);
  QImage img = Canvas(static_cast<int>(cols * cell + 20), static_cast<int>(rows * (cell + 24) + 20));
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  for (size_t i = 0; i < plants.size(); ++i) {
    // Plant 13 lands in column 1 of row 1, at (160, 184). The extra 24 pixels per row hold the
    // caption, whose box ends exactly where the next row starts.
    const QPointF at(10 + static_cast<double>(i % cols) * cell, 10 + static_cast<double>(i / cols) * (cell + 24));
    DrawPlant(p, *plants[i], 5, at, cell);
    Caption(p, QString::fromStdString(plants[i]->title), at + QPointF(cell / 2, cell + 8), 16);
  }
  return img;
}

QImage ArtSheet::Stages(int first, int count) {
  const auto plants = AllPlants();
  first = std::clamp(first, 0, static_cast<int>(plants.size()));
  // Clamped after first, against what is left: of 40 plants, first 35 and count 12 draw 5 rows.
  count = std::clamp(count, 0, static_cast<int>(plants.size()) - first);
  const double cell = 170;
  QImage img = Canvas(static_cast<int>(PlantPainter::kStages * cell + 20), static_cast<int>(count * cell + 20));
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  for (int i = 0; i < count; ++i)
    for (int s = 0; s < PlantPainter::kStages; ++s)
      DrawPlant(p, *plants[static_cast<size_t>(first + i)], s, QPointF(10 + s * cell, 10 + i * cell), cell);
  return img;
}

QImage ArtSheet::Pieces() {
  PlantInfoManager& m = PlantInfoManager::Instance();
  QImage img = Canvas(2200, 2050);
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  // Eight is what the canvas width holds: the last one spans 1924 to 2194 of 2200 pixels.
  for (size_t i = 0; i < m.backgrounds.size() && i < 8; ++i) {
    const ArtRef bg = BackgroundPainter::Background(m.backgrounds[i], QSizeF(1080, 1920));
    p.save();
    p.translate(20 + static_cast<double>(i) * 272, 20);
    // Painted at full screen size and then shrunk to 270 by 480, so the details keep their
    // proportions.
    p.scale(0.25, 0.25);
    bg.draw(p, QRectF(0, 0, 1080, 1920));
    p.restore();
    Caption(p, QString::fromStdString(m.backgrounds[i].title), QPointF(155 + i * 272.0, 520), 22);
  }
  for (size_t i = 0; i < m.shelves.size(); ++i) {
    const ArtRef shelf = ShelfPainter::Shelf(m.shelves[i], QSizeF(680, 88));
    // Three to a row: shelf 4 goes to (740, 710). Nine fit above the planters, which start at 980.
    Put(p, shelf, QPointF(20 + static_cast<double>(i % 3) * 720, 580 + static_cast<double>(i / 3) * 130));
  }
  for (size_t i = 0; i < m.planterColors.size(); ++i) {
    p.save();
    p.translate(20 + static_cast<double>(i % 8) * 270, 980 + static_cast<double>(i / 8) * 190);
    p.scale(0.75, 0.75);
    // Applied inside the scale, so this shift is in the planter's own units and moves it by 30 and
    // 157.5 sheet pixels.
    p.translate(-40, -210);
    // Patterns repeat when there are more colours than patterns; the empty check avoids a
    // remainder by zero.
    const QString pattern =
        m.patterns.empty() ? "none" : QString::fromStdString(m.patterns[i % m.patterns.size()].name);
    PlanterPainter::Draw(p, QColor::fromRgba(m.planterColors[i]), pattern, false);
    p.restore();
  }
  // clang-format off
  const std::vector<std::tuple<Icon, QString, QString>> icons = {
      {Icon::OxygenGreen, "", ""}, {Icon::Crystal, "", ""}, {Icon::OxygenYellow, "", ""}, {Icon::OxygenPurple, "", ""},
      {Icon::Star, "12", ""}, {Icon::Clock, "", ""}, {Icon::Gear, "", ""}, {Icon::Hand, "", ""},
      {Icon::Multiplier, "x2", "1小时"}, {Icon::Multiplier, "x50", "1小时"}, {Icon::TimeJump, "8小时", ""}};
  // clang-format on
  for (size_t i = 0; i < icons.size(); ++i) {
    const ArtRef icon = IconPainter::Get(std::get<0>(icons[i]), 170, std::get<1>(icons[i]), std::get<2>(icons[i]));
    Put(p, icon, QPointF(20 + static_cast<double>(i) * 190, 1390));
  }
  auto put = [&p](const ArtRef& a, QPointF at) { Put(p, a, at); };
  put(UiPainter::Panel(QSizeF(700, 440), 130), QPointF(20, 1590));
  double x = 760;
  for (auto style : {Palette::ButtonStyle::Green, Palette::ButtonStyle::Orange, Palette::ButtonStyle::Blue,
                     Palette::ButtonStyle::Grey, Palette::ButtonStyle::Red}) {
    // Each style takes one column, with the variant drawn by passing true directly below it.
    put(UiPainter::Button(QSizeF(270, 130), style), QPointF(x, 1600));
    put(UiPainter::Button(QSizeF(270, 130), style, true), QPointF(x, 1740));
    x += 285;
  }
  put(UiPainter::Badge(80), QPointF(760, 1900));
  put(UiPainter::CloseButton(110), QPointF(860, 1885));
  put(UiPainter::Tab(QSizeF(220, 140), true), QPointF(1000, 1880));
  put(UiPainter::Tab(QSizeF(220, 140), false), QPointF(1230, 1880));
  put(UiPainter::Pill(QSizeF(320, 90)), QPointF(1470, 1900));
  put(UiPainter::Ribbon(QSizeF(380, 110)), QPointF(1800, 1890));
  return img;
}

QImage ArtSheet::Boosters() {
  QImage img = Canvas(1400, 1000);
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  const BoosterArt boosters[] = {BoosterArt::Reload, BoosterArt::Fertilizer, BoosterArt::Watering,
                                 BoosterArt::Repellant, BoosterArt::Offline};
  for (int i = 0; i < 5; ++i) {
    Put(p, BoosterPainter::Icon(boosters[i], 180, false), QPointF(20 + i * 200.0, 20));
    Put(p, BoosterPainter::Icon(boosters[i], 180, true), QPointF(20 + i * 200.0, 220));
  }
  Put(p, BoosterPainter::Fog(BoosterArt::Fertilizer, QSizeF(180, 320)), QPointF(1020, 20));
  Put(p, BoosterPainter::Fog(BoosterArt::Watering, QSizeF(180, 320)), QPointF(1210, 20));
  // The cast relies on the values 0 to 3 all being particles, so a change to that enumeration
  // shows here.
  for (int i = 0; i < 4; ++i) Put(p, BoosterPainter::Spark(static_cast<Particle>(i), 80), QPointF(20 + i * 100.0, 430));
  for (int i = 0; i < 6; ++i) Put(p, BoosterPainter::OxygenPack(i, 180), QPointF(20 + i * 200.0, 540));
  int k = 0;
  // f is the factor drawn, so k counts the columns: 20, 160, 300 and 440. The empty badge below
  // takes the next place, 580.
  for (int f : {2, 4, 10, 50}) Put(p, BoosterPainter::FactorBadge(f, 120), QPointF(20 + (k++) * 140.0, 760));
  Put(p, BoosterPainter::EmptyFactorBadge(120), QPointF(580, 760));
  Put(p, BoosterPainter::ActivatorPlate(200), QPointF(740, 740));
  Put(p, BoosterPainter::ActivatorBand(QSizeF(200, 60), true), QPointF(960, 740));
  Put(p, BoosterPainter::ActivatorBand(QSizeF(200, 60), false), QPointF(960, 820));
  Put(p, BoosterPainter::ShopCard(QSizeF(300, 200), Palette::Color(Palette::kShopTimeJump)), QPointF(1080, 740));
  Put(p, BoosterPainter::TitleRibbon(QSizeF(400, 70), Palette::Color(Palette::kShopHeader)), QPointF(400, 900));
  return img;
}

// Stops at the first sheet that fails to save: later ones are neither drawn nor written, while
// files already written stay. The stages sheet covers only the first 12 kinds.
bool ArtSheet::Save(const QString& prefix) {
  return Gallery().save(prefix + "-gallery.png") && Stages(0, 12).save(prefix + "-stages.png") &&
         Pieces().save(prefix + "-pieces.png") && Boosters().save(prefix + "-boosters.png");
}

}  // namespace verdelle
