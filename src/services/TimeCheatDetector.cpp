// The clock-trust flags (both start false in every run) and the check.
#include "services/TimeCheatDetector.h"

#include "core/MyLog.h"
#include "publisher/NetworkClockDetector.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Runs clock checks against whichever detector is installed and turns the answers into the two
// shared flags. Check clears the verdict, takes a new number and hands the detector a callback
// carrying it; OnResult acts only if that number is still the latest. The installed pointer is not
// owned, and while it is null a network detector kept for the whole process answers instead.
TimeCheatDetection*& Installed() {
  static TimeCheatDetection* installed = nullptr;
  return installed;
}

const char* ResultName(TimeCheckResult r) {
  switch (r) {
    case TimeCheckResult::Unknown: return "Unknown";
    case TimeCheckResult::Passed: return "Passed";
    case TimeCheckResult::CheatDetected: return "CheatDetected";
    case TimeCheckResult::WrongTimeDetected: return "WrongTimeDetected";
  }
  return "?";
}

const char* ErrorName(TimeCheckError e) {
  switch (e) {
    case TimeCheckError::None: return "None";
    case TimeCheckError::NoTimeSource: return "NoTimeSource";
    case TimeCheckError::NoAnswer: return "NoAnswer";
  }
  return "?";
}

}  // namespace

uint64_t TimeCheatDetector::lastCheck_ = 0;

void TimeCheatDetector::SetDetection(TimeCheatDetection* detection) { Installed() = detection; }

TimeCheatDetection& TimeCheatDetector::Detection() {
  static NetworkClockDetector fallback;
  return Installed() ? *Installed() : fallback;
}

void TimeCheatDetector::Check() {
  cheated = false;
  if (!ZarnJsonData::data.Defaults.TimeCheatPrevention) return;
  // Raised before the detector starts, so an answer delivered inside StartDetection or ForceCheck
  // can still lower it.
  isChecking = true;
  const uint64_t check = ++lastCheck_;
  TimeCheatDetection& d = Detection();
  d.StopDetection();
  d.StartDetection([check](TimeCheckResult r, TimeCheckError e) { OnResult(check, r, e); });
  d.ForceCheck();
}

void TimeCheatDetector::OnResult(uint64_t check, TimeCheckResult result, TimeCheckError error) {
  MyLog::Log(Format("clock check result = {0}, error = {1}", ResultName(result), ErrorName(error)));
  // An answer to a check that a newer one replaced says nothing about now.
  if (check != lastCheck_) return;
  const bool wrong = result == TimeCheckResult::CheatDetected || result == TimeCheckResult::WrongTimeDetected;
  // A wrong clock counts only when it comes without an error; NoTimeSource or NoAnswer leaves the
  // verdict false.
  if (wrong && error == TimeCheckError::None) cheated = true;
  isChecking = false;
}

void TimeCheatDetector::Reset() {
  isChecking = false;
  cheated = false;
  // Moves the number on, so OnResult drops an answer still due from an earlier check.
  ++lastCheck_;
}

}  // namespace verdelle
