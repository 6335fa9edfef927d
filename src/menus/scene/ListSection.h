// The base of a section of a panel: its tab with the badges and the marker
// of the shown tab, its content with the scroll view of rows, and whether it
// is the section shown.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

namespace verdelle {

class ArtItem;
class Button;
class CheckButton;
class LayerItem;
class RichTextLabel;
class ScrollView;

class ListSection : public QObject {
  Q_OBJECT
 public:
  // The pieces are made by the panel that holds the section; any may be null.
  struct Parts {
    Button* button = nullptr;
    ArtItem* activeBackground = nullptr;
    ArtItem* badge = nullptr;
    ArtItem* badgeNew = nullptr;
    LayerItem* section = nullptr;
    ScrollView* scrollRect = nullptr;
  };
  ListSection(const QString& name, Parts parts, QObject* parent = nullptr);
  ~ListSection() override;

  ArtItem* badge;
  ArtItem* badgeNew;
  std::vector<CheckButton*> checkButtons;
  Button* button;
  ArtItem* activeBackground;
  LayerItem* section;
  ScrollView* scrollRect;
  bool isActive = false;
  bool animating = false;
  int32_t buyCount = 0;

  // The first frame after the section was made: the rows under the content
  // are collected and the badges hidden.
  virtual void Start();
  virtual void Check();
  virtual void Show();
  virtual void Hide();
  // Unmarks the tab only; the content stays as it was.
  virtual void HideButtonBg();

  bool BadgeVisible() const;

 protected:
  // Every row under the content, hidden ones too, in drawing order.
  std::vector<CheckButton*> CollectRows() const;
};

}  // namespace verdelle
