// Turns the game's text tags into Qt rich text: "<sprite=N>" becomes an inline
// image, <color=...>, <size=...>, <b> and <space=...> become spans, bold and
// spacers; newlines become line breaks. Other text, including unknown tags,
// is shown as written.
#pragma once

#include <QString>
#include <QUrl>

namespace verdelle {

struct RichTextMarkup {
  // The HTML fragment for `markup` at a base font size in pixels (which
  // relative sizes and sprite sizes follow). Absolute lengths in the tags
  // ("<size=12>", "<space=8px>") are multiplied by `unit`: the pixels of one
  // unit of the label's own lengths at the size it is drawn.
  static QString ToHtml(const QString& markup, double fontSize, double unit = 1.0);
  // The text without any of the known tags (sprites and spaces leave nothing).
  static QString ToPlainText(const QString& markup);

  // Image names the label registers with its document.
  static QUrl SpriteUrl(int index);
  static QUrl SpaceUrl();
  static constexpr double kSpriteScale = 1.15;  // sprite height per font size
};

}  // namespace verdelle
