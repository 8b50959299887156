#pragma once
// The engine's clocks, sampled once per frame. Game time runs at `timeScale` (0 pauses it); real
// time always runs. Everything reads these, never the wall clock, so tests advance time by hand.
namespace engine {

struct Clock {
    double gameTime = 0;     // total game time
    double realTime = 0;     // total real time since the world began
    double fixedTime = 0;    // game time of the last physics step
    float deltaTime = 0;     // this frame's game time
    float realDeltaTime = 0; // this frame's real time
    float timeScale = 1;
    unsigned long long frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

// Static views of the current world's clock, in the shape behaviours use them.
class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    // Inside fixedUpdate this is the physics step; elsewhere the frame's game time.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    static unsigned long long frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
};

} // namespace engine
