/*
 * Forwards each call to the current world's clock and caches nothing, so a world must be current.
 * Inside a physics step, deltaTime and time switch to the fixed-step values.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/World.h"

namespace engine {

float Time::deltaTime() {
    const Clock& c = World::current().clock();
    return c.inFixedStep ? fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() {
    return World::current().clock().realDeltaTime;
}
float Time::time() {
    const Clock& c = World::current().clock();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.gameTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(World::current().clock().realTime);
}
float Time::timeScale() {
    return World::current().clock().timeScale;
}
// Negative scales are stored as 0, which pauses game time; there is no upper limit.
void Time::setTimeScale(float scale) {
    World::current().clock().timeScale = scale < 0.f ? 0.f : scale;
}
unsigned long long Time::frameCount() {
    return World::current().clock().frameCount;
}
int Time::targetFrameRate() {
    return World::current().clock().targetFrameRate;
}
void Time::setTargetFrameRate(int fps) {
    World::current().clock().targetFrameRate = fps;
}

} // namespace engine
