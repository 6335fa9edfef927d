// The developer test panel beside the settings popup: one text field and a
// button per operation that changes the game's state.
#pragma once

#include <QGraphicsObject>
#include <functional>

class QGraphicsTextItem;

namespace verdelle {

class Button;

class TestPanel final : public QGraphicsObject {
  Q_OBJECT
 public:
  // `onClose` runs when the panel's close button is tapped; the owner deletes it.
  TestPanel(QGraphicsItem* parent, std::function<void()> onClose);

  QString input() const;
  void SetInput(const QString& text);

  void ChangedLevel();
  void Add100lvl();
  void AddMoney();
  void AddCrystal();
  void BuyGardener();
  void ReloadBooster();
  void ChangedDailyRewards();
  void DownloadJSON();
  void DownloadJSON_Kolo();
  // A new game from the next start: the old record is kept out of every save.
  void ResetAndQuit();
  void SetFullBlack();
  // An HTML colour ("#RRGGBB", "#RGB" or a name); anything else changes nothing.
  void BackgroundColor();
  // Closes the panel, then a bird with its parcel comes at once.
  void FlyingBird();
  void AddSilverDollar();
  void AddMothOrchid();
  void AddJellyBean();

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;

 private:
  Button* Add(const QString& name, const QString& text, int index, void (TestPanel::*op)());
  void AddSpecialPlant(int32_t type, int32_t day);
  QGraphicsTextItem* input_;
  std::function<void()> onClose_;
};

}  // namespace verdelle
