// The clock of a simulated session: frames, turns, visits and hourly rows.
#include "players/PlaySession.h"

#include <algorithm>
#include <cmath>

#include "players/Simulation.h"

namespace verdelle {
namespace {

constexpr double kHour = 3600.0;
constexpr double kEpsilon = 1e-6;

}  // namespace

PlaySession::PlaySession(Simulation& simulation, Player player)
    : sim_(simulation),
      player_(std::move(player)),
      turnFrames_(std::max(1L, std::lround(player_.turnSeconds / static_cast<double>(kFrame)))) {
  visitEnds_ = sim_.seconds() + player_.visitSeconds;
  nextVisit_ = sim_.seconds() + player_.awayHours * kHour;
}

void PlaySession::Frame() {
  sim_.Step(kFrame);
  if (frames_ % turnFrames_ == 0) player_.Turn(sim_.garden(), counts_);
  ++frames_;
}

void PlaySession::Advance(double until) {
  if (player_.awayHours <= 0) {
    // Hours are whole frames; another end is reached with the frame that passes it.
    while (sim_.seconds() < until - kEpsilon) Frame();
    return;
  }
  while (sim_.seconds() < until - kEpsilon) {
    if (!sim_.away()) {
      if (sim_.seconds() < visitEnds_ - kEpsilon) {
        Frame();
        continue;
      }
      sim_.Leave();
    }
    if (nextVisit_ > until + kEpsilon) {
      sim_.Pass(TimeSpan::FromSeconds(until - sim_.seconds()));
      return;
    }
    sim_.Pass(TimeSpan::FromSeconds(nextVisit_ - sim_.seconds()));
    sim_.Return();
    visitEnds_ = nextVisit_ + player_.visitSeconds;
    nextVisit_ += player_.awayHours * kHour;
    frames_ = 0;
  }
}

void PlaySession::PlayUntil(double seconds, const std::function<void(const ProgressRow&)>& row,
                            const std::function<void(double)>& progress) {
  const double start = sim_.seconds();
  if (row && start < kEpsilon) row(sim_.Measure());
  double nextHour = (std::floor(start / kHour + kEpsilon) + 1) * kHour;
  double lastRow = start;
  while (sim_.seconds() < seconds - kEpsilon) {
    const double mark = std::min(seconds, nextHour);
    Advance(mark);
    if (sim_.seconds() >= nextHour - kEpsilon) {
      if (row) row(sim_.Measure());
      lastRow = sim_.seconds();
      nextHour += kHour;
    }
    if (progress) progress(seconds > start ? (sim_.seconds() - start) / (seconds - start) : 1.0);
  }
  // A span that ends between two hours ends with a row of its own.
  if (row && sim_.seconds() > lastRow + kEpsilon) row(sim_.Measure());
}

}  // namespace verdelle
