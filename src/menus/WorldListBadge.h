// The rules of the world-map button in the bottom panel: when it shows, and
// what its marker says (new, a world to buy, kinds to buy in another world).
#pragma once

#include <cstdint>
#include <optional>

namespace verdelle {

struct GameData;

class WorldListBadge {
 public:
  static constexpr int32_t kAppearLevel = 20;

  // The plain marker, or the coloured one when the first-time flow is on;
  // the other is hidden.
  struct Markers {
    bool badge = false;
    bool badgeNew = false;
    static Markers Show(bool shown, bool ftue) { return ftue ? Markers{false, shown} : Markers{shown, false}; }
    bool operator==(const Markers&) const = default;
  };

  struct LevelCheck {
    bool shown = false;
    std::optional<Markers> markers;  // unset: left as they are
  };
  // After a level-up, at start and on a configuration change. `wasHidden`
  // (the button was hidden for lack of level) is read and updated.
  static LevelCheck CheckLevelUp(const GameData& data, bool mapOn, bool ftue, bool& wasHidden);

  // Some owned world other than the current one has a kind to buy now.
  static bool LinesAvailable(const GameData& data);
  // On every change of the balance: only with more than one world owned;
  // `linesAvailable` is updated.
  static std::optional<Markers> CheckLinesAvailable(const GameData& data, bool ftue, bool& linesAvailable);
  // Every frame: the next world's price against the balance.
  static std::optional<Markers> Check(const GameData& data, bool ftue, bool linesAvailable);
};

}  // namespace verdelle
