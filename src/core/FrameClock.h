// Game time and real time as the frame loop sees them.
#pragma once

namespace verdelle {

struct FrameClock {
  // Seconds of game time since start; advances only with frames, scaled by timeScale.
  float time = 0.0f;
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
    time += deltaTime;
    ++frameCount;
  }
};

}  // namespace verdelle
