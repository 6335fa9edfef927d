// The developer test panel.
#include "events/scene/TestPanel.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QTextDocument>

#include "core/Main.h"
#include "economy/Bubbles.h"
#include "economy/TopBarSeams.h"
#include "events/scene/FlyingBonus.h"
#include "events/scene/PopupKit.h"
#include "garden/BackgroundSeams.h"
#include "garden/PlantType.h"
#include "menus/PanelSeams.h"
#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "platform/qt/Button.h"
#include "platform/qt/art/Palette.h"
#include "publisher/TestOperations.h"
#include "services/SoundBase.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Draws the test panel and turns its buttons into calls on TestOperations and the game's seams.
// Add places each operation's button in a two-column grid and ties it to a member function;
// operations that need a value read it from the single text field when tapped. Those that change
// the game record mostly check Main::data first, then tell the top bar or panels what changed, or
// quit the game. The panel never deletes itself: closing goes through onClose_, and the owner
// removes it.
constexpr QSizeF kSize(900, 1250);
constexpr QSizeF kButton(400, 100);
constexpr double kTop = -400, kGap = 108;

std::string Text(const TestPanel& p) { return p.input().toStdString(); }

}  // namespace

TestPanel::TestPanel(QGraphicsItem* parent, std::function<void()> onClose)
    : QGraphicsObject(parent), onClose_(std::move(onClose)) {
  setObjectName(QStringLiteral("TestPanel"));
  // Above the settings window it stands on, taking every tap on it.
  setZValue(10);
  // Accepting the buttons is what makes presses reach mousePressEvent below.
  setAcceptedMouseButtons(Qt::AllButtons);
  input_ = new QGraphicsTextItem(this);
  input_->setObjectName(QStringLiteral("TestPanel.Input"));
  // Makes the text item editable; by default it only displays text.
  input_->setTextInteractionFlags(Qt::TextEditorInteraction);
  input_->setFont(QFont(QString(), 40));
  input_->setTextWidth(kSize.width() - 120);
  input_->setPos(-kSize.width() / 2 + 60, -kSize.height() / 2 + 90);
  Add("TestPanel.ChangedLevel", QStringLiteral("改等级并退出"), 0, &TestPanel::ChangedLevel);
  Add("TestPanel.Add100lvl", QStringLiteral("升10级"), 1, &TestPanel::Add100lvl);
  Add("TestPanel.AddMoney", QStringLiteral("加氧气"), 2, &TestPanel::AddMoney);
  Add("TestPanel.AddCrystal", QStringLiteral("加水晶"), 3, &TestPanel::AddCrystal);
  Add("TestPanel.BuyGardener", QStringLiteral("园丁水晶"), 4, &TestPanel::BuyGardener);
  Add("TestPanel.ReloadBooster", QStringLiteral("道具冷却结束"), 5, &TestPanel::ReloadBooster);
  Add("TestPanel.ChangedDailyRewards", QStringLiteral("签到天数"), 6, &TestPanel::ChangedDailyRewards);
  Add("TestPanel.DownloadJSON", QStringLiteral("重读配置"), 7, &TestPanel::DownloadJSON);
  Add("TestPanel.DownloadJSON_Kolo", QStringLiteral("商店重读配置"), 8, &TestPanel::DownloadJSON_Kolo);
  Add("TestPanel.SetFullBlack", QStringLiteral("黑背景"), 9, &TestPanel::SetFullBlack);
  Add("TestPanel.BackgroundColor", QStringLiteral("背景颜色"), 10, &TestPanel::BackgroundColor);
  Add("TestPanel.FlyingBird", QStringLiteral("小鸟"), 11, &TestPanel::FlyingBird);
  Add("TestPanel.AddSilverDollar", QStringLiteral("银元树"), 12, &TestPanel::AddSilverDollar);
  Add("TestPanel.AddMothOrchid", QStringLiteral("蝴蝶兰"), 13, &TestPanel::AddMothOrchid);
  Add("TestPanel.AddJellyBean", QStringLiteral("虹之玉"), 14, &TestPanel::AddJellyBean);
  Add("TestPanel.ResetAndQuit", QStringLiteral("重置并退出"), 15, &TestPanel::ResetAndQuit);
  auto* close = PopupKit::MakeButton(this, "TestPanel.Close", QStringLiteral("关闭"), Palette::ButtonStyle::Red,
                                     QSizeF(300, 110), QPointF(0, kSize.height() / 2 - 90));
  connect(close, &Button::clicked, this, [this] {
    if (onClose_) onClose_();
  });
}

// The index alone decides the place: even ones go left, odd ones right, two to a row. Index 5
// gives x = 200 + 15 = 215 and y = -400 + 2 * 108 = -184. Index 15 ends at y 406, above the close
// button, whose top is at 480; another row would reach 514 and overlap it.
Button* TestPanel::Add(const QString& name, const QString& text, int index, void (TestPanel::*op)()) {
  const double x = index % 2 == 0 ? -kButton.width() / 2 - 15 : kButton.width() / 2 + 15;
  const double y = kTop + (index / 2) * kGap;
  auto* b = PopupKit::MakeButton(this, name, text, Palette::ButtonStyle::Blue, kButton, QPointF(x, y));
  b->label()->SetFontSize(Palette::kButtonFont - 10);
  connect(b, &Button::clicked, this, [this, op] { (this->*op)(); });
  return b;
}

QString TestPanel::input() const { return input_->toPlainText(); }
void TestPanel::SetInput(const QString& text) { input_->setPlainText(text); }

// Centred on the item's origin; the field, the grid and the close button are all placed relative
// to that centre.
QRectF TestPanel::boundingRect() const { return {QPointF(-kSize.width() / 2, -kSize.height() / 2), kSize}; }

void TestPanel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(Palette::Color(Palette::kTestPanel));
  painter->drawRoundedRect(boundingRect(), 30, 30);
  // The text field.
  painter->setBrush(Qt::white);
  // Starts 10 units left of and above the text item set up in the constructor, and is 20 wider, so
  // the two must be moved together.
  painter->drawRoundedRect(QRectF(-kSize.width() / 2 + 50, -kSize.height() / 2 + 80, kSize.width() - 100, 80), 12, 12);
}

// An accepted press stops here; ignored, it would pass on to the settings window underneath.
void TestPanel::mousePressEvent(QGraphicsSceneMouseEvent* e) { e->accept(); }

void TestPanel::ChangedLevel() {
  if (!Main::data) return;
  TestOperations::ChangedLevel(*Main::data, Text(*this));
  // Nothing on screen is told of the new level; the game quits instead.
  PlatformServices::adSdk().Quit();
}

void TestPanel::Add100lvl() {
  if (!Main::data) return;
  TestOperations::Add10Levels(*Main::data);
  // The top bar and the panels are told only after the levels are in the record.
  TopBarSeams::levelUpAnimation();
  PanelSeams::checkAll();
  SoundBase::PlayOneShot(SoundClip::levelUp, 0.2f);
}

void TestPanel::AddMoney() {
  const auto oxygen = static_cast<double>(TestOperations::Parse(Text(*this)));
  // The bar follows the balance through its change event.
  Bubbles::Update(BubbleType::Green, oxygen);
}

void TestPanel::AddCrystal() {
  if (!Main::data) return;
  // The bar is given the real difference in the balance, not the typed number, so it stays right
  // even if the operation adds another amount.
  const int32_t before = Main::data->crystals;
  TestOperations::AddCrystal(*Main::data, TestOperations::Parse(Text(*this)));
  TopBarSeams::crystalsAddImmediately(Main::data->crystals - before);
}

void TestPanel::BuyGardener() {
  if (!Main::data) return;
  const int32_t before = Main::data->crystals;
  TestOperations::AddCrystal(*Main::data, TestOperations::kGardenerCrystals);
  // Same difference as in AddCrystal, but the bar is asked to animate it.
  TopBarSeams::crystalsAddAnimate(Main::data->crystals - before);
}

void TestPanel::ReloadBooster() {
  // Without game data the tap does nothing.
  if (Main::data) TestOperations::ReloadBooster(*Main::data);
}

void TestPanel::ChangedDailyRewards() { TestOperations::ChangedDailyRewards(Text(*this), Device::clock().Now()); }

void TestPanel::DownloadJSON() { ZarnJsonData::LoadDocument(); }

void TestPanel::DownloadJSON_Kolo() {
  // The shop is revealed in the game record before the configuration is read again; the reading
  // happens even without a record.
  if (Main::data) TestOperations::RevealShop(*Main::data, Device::clock().UtcNow());
  ZarnJsonData::LoadDocument();
}

void TestPanel::ResetAndQuit() {
  // The scene still points into the old record until the process ends; it is
  // kept alive, but the saves see only the new one.
  static std::unique_ptr<GameData> retired;
  // Moved out before the new record is assigned: assigning straight to Main::data would destroy
  // the old one while the scene still uses it. Being static, the holder also outlives this panel.
  retired = std::move(Main::data);
  Main::data = TestOperations::ResetAll(Device::store(), Device::dataDir());
  PlatformServices::adSdk().Quit();
}

void TestPanel::SetFullBlack() { BackgroundSeams::showFullBlack(); }

void TestPanel::BackgroundColor() {
  const QColor c = QColor::fromString(input().trimmed());
  // The mask drops the alpha byte that rgb() carries: "#FF8000" reads as 0xFFFF8000 and is passed
  // on as 0xFF8000.
  if (c.isValid()) BackgroundSeams::showWithColor(c.rgb() & 0xFFFFFFu);
}

// The calendar's special plants of days 5, 10 and 15.
void TestPanel::AddSilverDollar() { AddSpecialPlant(static_cast<int32_t>(PlantType::SilverDollarPlant), 5); }
void TestPanel::AddMothOrchid() { AddSpecialPlant(static_cast<int32_t>(PlantType::MothOrchid), 10); }
void TestPanel::AddJellyBean() { AddSpecialPlant(static_cast<int32_t>(PlantType::JellyBeanPlant), 15); }

// Shared by the three plant buttons; the day is passed along with the plant type, so each pair
// above must stay matched.
void TestPanel::AddSpecialPlant(int32_t type, int32_t day) {
  if (!Main::data) return;
  TestOperations::AddSpecialPlant(*Main::data, type, day);
  // The list read again, with the plant tab's "new" badge.
  PanelSeams::plantKindsChanged(true);
}

void TestPanel::FlyingBird() {
  // The owner may only schedule the deletion here, as SettingsPopup does with deleteLater, because
  // this still runs inside the panel's own button click. After the callback no member is touched.
  if (onClose_) onClose_();
  if (FlyingBonus* bonus = FlyingBonus::Instance()) bonus->DropPackage();
}

}  // namespace verdelle
