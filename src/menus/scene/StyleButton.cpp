// A background or shelf-style row.
#include "menus/scene/StyleButton.h"

#include "menus/scene/ListArt.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {
namespace {
// Builds one row of a style list and restyles it on demand. The constructor makes the child items
// and wires the buttons to the callbacks in actions_, so what a press does is decided by whoever
// supplied them. UpdateButton then switches between the use button and the current marker, which
// share one position, from the look it is handed. The row keeps no record of its index or look.
constexpr QSizeF kUse{220, 120};
constexpr double kThumbW = 200;
}  // namespace

StyleButton::StyleButton(QGraphicsItem* parent, const QString& name, ArtRef thumb, const QString& title,
                         Actions actions)
    : CheckButton(parent), actions_(std::move(actions)) {
  setObjectName(name);
  background = new ArtItem(ListArt::RowCard(QSizeF(kWidth, kHeight), false), this);
  background->SetAnchor({0, 0});
  thumbnail = new ArtItem(std::move(thumb), this);
  // The centre is at 24 + 200 / 2 = 124, so a 200-wide picture spans 24 to 224 and ends before the
  // title at 250.
  thumbnail->setPos(24 + kThumbW / 2, kHeight / 2);
  titleLabel = new RichTextLabel(this, name + ".Title");
  titleLabel->SetFontSize(44);
  titleLabel->SetBold(true);
  titleLabel->SetAlignment(Qt::AlignLeft);
  titleLabel->setPos(250, kHeight / 2);
  titleLabel->SetText(title);
  useButton = new Button(this, name + ".Use", UiPainter::Button(kUse, Palette::ButtonStyle::Green));
  useButton->setPos(kWidth - 24 - kUse.width() / 2, kHeight / 2);
  current = new ArtItem(UiPainter::Pill({220, 90}), this);
  current->setObjectName(name + ".Current");
  current->setPos(useButton->pos());
  auto* currentText = new RichTextLabel(current, name + ".CurrentText");
  currentText->SetFontSize(38);
  currentText->SetColor(Palette::Color(Palette::kTextLight));
  currentText->SetText(QStringLiteral("当前"));
  previewButton = new Button(this, name + ".Preview", UiPainter::Button({150, 100}, Palette::ButtonStyle::Blue));
  previewButton->SetText(QStringLiteral("预览"));
  // The use button is centred at 866 and starts at 756. Taking off the 30 gap and half of the
  // preview's 150 width puts this centre at 651.
  previewButton->setPos(kWidth - 24 - kUse.width() - 30 - 75, kHeight / 2);
  connect(useButton, &Button::clicked, this, [this] {
    // Calling an empty std::function throws, so the test lets a caller leave an action out.
    if (actions_.set) actions_.set();
  });
  // Held down to look; let go to come back.
  connect(previewButton, &Button::pressed, this, [this] {
    if (actions_.showPreview) actions_.showPreview();
  });
  connect(previewButton, &Button::released, this, [this] {
    if (actions_.hidePreview) actions_.hidePreview();
  });
}

void StyleButton::UpdateButton(CustomizationRows::Look look) {
  show();
  const bool isCurrent = look == CustomizationRows::Look::Current;
  current->setVisible(isCurrent);
  useButton->setVisible(!isCurrent);
  useButton->SetText(isCurrent ? QString() : QStringLiteral("使用"));
  // Current also gets orange here, which does not show because the use button is hidden for it.
  const Palette::ButtonStyle style =
      look == CustomizationRows::Look::Owned ? Palette::ButtonStyle::Green : Palette::ButtonStyle::Orange;
  useButton->SetArt(UiPainter::Button(kUse, style));
  background->SetArt(ListArt::RowCard(QSizeF(kWidth, kHeight), isCurrent));
}

}  // namespace verdelle
