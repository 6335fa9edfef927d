// The tag converter.
#include "platform/qt/RichTextMarkup.h"

#include <QColor>
#include <QRegularExpression>
#include <cmath>
#include <vector>

namespace verdelle {
namespace {

enum class Kind { Color, Size, Bold };

struct Open {
  Kind kind;
  QString openHtml;
  QString closeHtml;
  double size;  // the font size inside this element
};

struct Tag {
  bool closing = false;
  QString name;   // lower case
  QString value;  // without quotes
  qsizetype length = 0;
};

// Reads a tag at `from` (which is '<'); false when it is not one of ours.
bool ReadTag(const QString& s, qsizetype from, Tag& tag) {
  static const QRegularExpression re(
      R"re(\G<(/?)(sprite|color|size|b|space)(?:\s*(?:index)?\s*=\s*(?:"([^"]*)"|([^>\s]*)))?\s*>)re",
      QRegularExpression::CaseInsensitiveOption);
  const auto m = re.match(s, from, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
  if (!m.hasMatch()) return false;
  tag.closing = !m.captured(1).isEmpty();
  tag.name = m.captured(2).toLower();
  tag.value = m.captured(3).isEmpty() ? m.captured(4) : m.captured(3);
  tag.length = m.capturedLength(0);
  const bool needsValue = tag.name == "sprite" || tag.name == "color" || tag.name == "size" || tag.name == "space";
  if (tag.closing) return tag.value.isEmpty() && tag.name != "sprite" && tag.name != "space";
  return needsValue ? !tag.value.isEmpty() : tag.value.isEmpty();
}

// A length in pixels: "12", "12px", "1.5em", "150%"; relative forms "+4" and
// "-4" only where `allowSigned`. Absolute lengths count `px` pixels per unit.
bool Length(QString v, double base, double* out, bool allowSigned, double px = 1.0) {
  v = v.trimmed().toLower();
  double unit = px;
  bool relative = false;
  if (v.endsWith("px")) {
    v.chop(2);
  } else if (v.endsWith("em")) {
    v.chop(2);
    unit = base;
  } else if (v.endsWith('%')) {
    v.chop(1);
    unit = base / 100.0;
  } else if (allowSigned && (v.startsWith('+') || v.startsWith('-'))) {
    relative = true;
  }
  bool ok = false;
  const double n = v.toDouble(&ok);
  if (!ok || !std::isfinite(n)) return false;
  *out = relative ? base + n * px : n * unit;
  return *out > 0;
}

QString Css(const QColor& c) {
  if (c.alpha() == 255) return c.name(QColor::HexRgb);
  return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF(), 0, 'f', 3);
}

// "#RGB", "#RRGGBB", "#RRGGBBAA" (alpha last, as the game writes it) or a colour name.
bool ParseColor(const QString& v, QColor* out) {
  QString s = v.trimmed();
  if (s.startsWith('#') && s.size() == 9) {
    bool ok = false;
    const uint rgba = s.mid(1).toUInt(&ok, 16);
    if (!ok) return false;
    *out = QColor((rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF);
    return true;
  }
  if (!s.startsWith('#') && !QColor::isValidColorName(s)) return false;
  QColor c = QColor::fromString(s);
  if (!c.isValid()) return false;
  *out = c;
  return true;
}

QString Px(double v) { return QString::number(std::max(1L, std::lround(v))); }

// Whether a recognised tag also has a usable value; unusable ones are shown as text.
bool Usable(const Tag& tag, double base) {
  if (tag.closing || tag.name == "b") return true;
  double v = 0;
  QColor c;
  if (tag.name == "sprite") {
    bool ok = false;
    return tag.value.toInt(&ok) >= 0 && ok;
  }
  if (tag.name == "color") return ParseColor(tag.value, &c);
  return Length(tag.value, base, &v, tag.name == "size");
}

}  // namespace

QUrl RichTextMarkup::SpriteUrl(int index) { return QUrl(QStringLiteral("sprite:%1").arg(index)); }
QUrl RichTextMarkup::SpaceUrl() { return QUrl(QStringLiteral("space:")); }

QString RichTextMarkup::ToHtml(const QString& markup, double fontSize, double unit) {
  QString out;
  std::vector<Open> open;
  auto size = [&] { return open.empty() ? fontSize : open.back().size; };
  auto push = [&](Open o) {
    out += o.openHtml;
    open.push_back(std::move(o));
  };
  QString text;
  auto flush = [&] {
    out += text.toHtmlEscaped().replace('\n', QStringLiteral("<br/>"));
    text.clear();
  };
  for (qsizetype i = 0; i < markup.size();) {
    Tag tag;
    if (markup[i] != '<' || !ReadTag(markup, i, tag) || !Usable(tag, size())) {
      text += markup[i];
      ++i;
      continue;
    }
    // Usable() has checked every value read below.
    i += tag.length;
    if (tag.name == "sprite") {
      const int n = tag.value.toInt();
      flush();
      const QString px = Px(size() * kSpriteScale);
      out += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\" style=\"vertical-align: middle\"/>")
                 .arg(SpriteUrl(n).toString(), px);
      continue;
    }
    if (tag.name == "space") {
      double w = 0;
      Length(tag.value, size(), &w, false, unit);
      flush();
      out += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"1\"/>").arg(SpaceUrl().toString(), Px(w));
      continue;
    }
    const Kind kind = tag.name == "color" ? Kind::Color : tag.name == "size" ? Kind::Size : Kind::Bold;
    if (tag.closing) {
      // Close the latest element of this kind; elements opened inside it are
      // closed and opened again, so crossing tags keep working.
      auto it = std::find_if(open.rbegin(), open.rend(), [&](const Open& o) { return o.kind == kind; });
      if (it == open.rend()) continue;
      flush();
      const size_t at = static_cast<size_t>(open.rend() - it) - 1;
      std::vector<Open> above(open.begin() + static_cast<std::ptrdiff_t>(at) + 1, open.end());
      for (size_t k = open.size(); k-- > at;) out += open[k].closeHtml;
      open.resize(at);
      // Reopened sizes keep the pixel size they had; other kinds take the size now current.
      for (Open& o : above) {
        if (o.kind != Kind::Size) o.size = size();
        push(o);
      }
      continue;
    }
    Open o{kind, {}, {}, size()};
    if (kind == Kind::Bold) {
      o.openHtml = "<b>";
      o.closeHtml = "</b>";
    } else if (kind == Kind::Color) {
      QColor c;
      ParseColor(tag.value, &c);
      o.openHtml = QStringLiteral("<span style=\"color:%1\">").arg(Css(c));
      o.closeHtml = "</span>";
    } else {
      double px = 0;
      Length(tag.value, size(), &px, true, unit);
      o.size = px;
      o.openHtml = QStringLiteral("<span style=\"font-size:%1px\">").arg(Px(px));
      o.closeHtml = "</span>";
    }
    flush();
    push(std::move(o));
  }
  flush();
  for (size_t k = open.size(); k-- > 0;) out += open[k].closeHtml;
  return out;
}

QString RichTextMarkup::ToPlainText(const QString& markup) {
  QString out;
  for (qsizetype i = 0; i < markup.size();) {
    Tag tag;
    if (markup[i] == '<' && ReadTag(markup, i, tag) && Usable(tag, 40)) {
      i += tag.length;
      continue;
    }
    out += markup[i];
    ++i;
  }
  return out;
}

}  // namespace verdelle
