// Game time and real time as the frame loop sees them.
#pragma once

namespace verdelle {

struct FrameClock {
  // Seconds of game time since start, the 32-bit reading the rules compare
  // with; advances only with frames, scaled by timeScale.
  float time = 0.0f;
  // The same sum kept in double precision: a float sum of 60 Hz steps drifts
  // after hours and stops advancing after six days.
  double timeSinceStart = 0.0;
  float deltaTime = 0.0f;
  // Unscaled seconds since start, also only advanced by frames.
  double realtimeSinceStartup = 0.0;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  long frameCount = 0;

  void Advance(float deltaSeconds) {
    unscaledDeltaTime = deltaSeconds;
    realtimeSinceStartup += deltaSeconds;
    deltaTime = deltaSeconds * timeScale;
    timeSinceStart += deltaTime;
    time = static_cast<float>(timeSinceStart);
    ++frameCount;
  }
};

}  // namespace verdelle
