// The offer of the current world's away earnings: what a check does (stop,
// pay silently or offer), the three ways to take the offer, and when the
// away period closes so that the next one starts counting.
#pragma once

#include <cstdint>

#include "core/DateTime.h"
#include "core/TimeSpan.h"

namespace verdelle {

struct GameData;
struct GameData_World;

class AwayOffer {
 public:
  static constexpr int kCountUpSteps = 30;   // the offer's count-up, one step each 1/15 s
  static constexpr int kMultiplySteps = 16;  // the x3 and x5 count-ups, one step each 0.1 s
  // Periods shorter than this are paid without a popup, and a start this
  // soon after the period began offers nothing.
  static TimeSpan SilentWindow() { return TimeSpan::FromMinutes(4); }

  enum class Check {
    Cheated,      // the clock was found manipulated: nothing is computed
    JustStarted,  // the app started less than 4 minutes after the period began
    NothingToPay,
    PaidSilently,  // credited at once, the period restarted
    Offered,       // the popup shows `earnings`
  };

  enum class Outcome {
    Ignored,  // an option was already chosen
    Paid,
    Started,            // chosen; paid when its animation ends
    ClosedUnpaid,       // on a manipulated clock the plain and triple options only close
    NotEnoughCrystals,  // nothing taken, the popup stays usable
  };

  double earnings = 0;     // the amount offered
  bool claimed = false;    // the current period has been paid: the timestamp may move on
  bool collected = false;  // an option was chosen

  // Every world's away earnings to now, then what the current world's mean.
  // Reads the clock verdict of TimeCheatDetector and Main::startTime.
  Check RunCheck(GameData& data, DateTime now);

  // Starts a new away period of the current world, unless the clock is
  // being checked or was found manipulated. False when nothing moved.
  static bool Save(GameData& data, DateTime now);
  // A new period for one world: earnings 0 from now. A clock set back behind
  // the period's start never moves it backwards.
  static bool StartPeriod(GameData_World& world, DateTime now);
  // The app goes to the background, quits, or the popup goes away.
  void ClosePeriod(GameData& data, DateTime now) const;

  Outcome Collect(GameData& data, DateTime now);
  Outcome ChooseTriple();
  Outcome PayTriple(GameData& data, DateTime now);
  Outcome ChooseFiveFold(const GameData& data, int32_t crystalPrice);
  Outcome PayFiveFold(GameData& data, int32_t crystalPrice, DateTime now);

  // What the amount labels add at each step of the offer's count-up, and
  // show after step k of the x3 and x5 count-ups.
  double CountUpStep() const { return earnings / kCountUpSteps; }
  double TripleLabel(int k) const { return earnings + k * (earnings * 2 * 0.0625); }
  double FiveFoldLabel(int k) const { return earnings + k * (earnings * 4 * 0.0625); }

 private:
  void Credit(GameData& data, double factor, DateTime now);
};

}  // namespace verdelle
