#pragma once
// An animation state machine on an object, running an AnimatorController.
//
// Timing: machines advance once per frame in game time, after the frame callbacks and before
// timed routines resume (AnimationService::afterUpdate), in the order they were enabled. While
// game time stands still (a pause) nothing happens at all: times hold and set triggers wait.
//
// Each frame, per layer: first, unless a cross-fade is under way, one transition may fire — the
// any-state transitions in the order written, then those of the current state — and a fired
// transition consumes the triggers of its conditions; then the current state's time moves on by
// the frame time and the events it passed are called, in time order. A trigger that no
// transition uses stays set until one does or until resetTrigger.
//
// Cross-fades switch at once: the target becomes the current state from time 0 when the
// transition (or crossFadeInFixedTime) starts, so currentStateName reports it right away; the
// state faded out plays no events. The fade's duration holds off further transitions on that
// layer, shows in isInTransition, and blends a figure's pose.
//
// Poses: the clips of the first layer's states pose the MultiPartRenderer on this object, each
// frame after the machine has moved on, blended over a fade from the pose the figure had when the
// state was entered (FigurePoser). Starting afresh puts the figure in its start state's pose.
//
// Events: an event calls its operation by name on the components of this object (the same
// delivery as GameObject::sendMessage: an error line when nothing receives it). Events fire only
// on layers whose weight is above 0. An event may do anything, including switching this machine
// or deactivating its object; the rest of that frame's step is then dropped.
//
// Starting afresh: when a controller is set, and every time the animator is disabled (its object
// deactivated, or the animator itself switched off), the machine goes back to its start: every
// layer in its start state at time 0, parameters at their defaults, layer weights as the
// controller gives. So an object shown again plays from its start state, and what is set on the
// machine while it is off (by any component's enable callback, too) is kept for its next run.
// Setting or reading a parameter the controller does not have (or of another type) is ignored
// with one log line per controller and name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/FigurePoser.h"
#include "Engine/Core/Behaviour.h"

namespace engine {

class AnimationService;

class Animator : public Behaviour {
public:
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    // Starts `state` from time 0 with a fade of `seconds` (see above); the state may be the
    // current one, which restarts it. Layer -1 means the first layer that has such a state.
    // An unknown state or layer is an error line and changes nothing.
    void crossFadeInFixedTime(std::string_view state, float seconds, int layer = -1);
    void play(std::string_view state, int layer = -1);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // Clamped to 0..1. An unknown layer is an error line (and reads as 0).
    void setLayerWeight(int layer, float weight);
    float getLayerWeight(int layer) const;

    // The current state of a layer: its name ("" for an unknown layer or one without states), its
    // own length in seconds, and how long it has played (growing past the length on a loop).
    const std::string& currentStateName(int layer) const;
    float currentStateLength(int layer) const;
    float currentStateTime(int layer) const;
    bool isInState(int layer, std::string_view name) const;
    bool isInTransition(int layer) const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimationService;
    struct Condition {
        AnimatorConditionMode mode;
        int parameter;
        float threshold;
    };
    struct Transition {
        int from; // -1: any state
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        float duration;
        bool canTransitionToSelf;
    };
    struct Layer {
        const AnimatorLayer* data = nullptr;
        int startState = -1;
        std::vector<Transition> transitions;
        float weight = 1;
        int state = -1;
        double time = 0;
        bool fresh = true; // the state has not advanced yet: events at its time 0 are still due
        float fadeLeft = 0;
        unsigned long long entries = 0;                  // bumps at every state entry
        std::vector<std::vector<AnimationEvent>> events; // per state, in time order
    };
    struct Value {
        AnimatorParameterType type;
        float value;
    };

    // Called by AnimationService once per frame with the frame's game time.
    void advance(float dt);
    // False when an event restarted or switched off the machine. `travel` is how far the object
    // went over the ground this frame, for states played in step with it.
    bool advanceLayer(int layer, float dt, float travel);
    float groundTravel(float dt);
    void pose();
    bool conditionsHold(const Transition& t, const Layer& l) const;
    void enterState(int layer, int state, float fade);
    bool fireEvents(int layer, double from, double to, bool inclusive);
    void applyAlpha(const Layer& l);
    void restart();
    void compile();
    int findParameter(std::string_view name, AnimatorParameterType type) const;
    int findState(const Layer& l, std::string_view name) const;
    int resolveLayer(std::string_view state, int layer, const char* what) const;
    bool validLayer(int layer, const char* what) const;
    std::string describeSelf() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Layer> layers_;
    std::vector<Value> values_;
    unsigned long long restarts_ = 0;
    FigurePoser poser_;
    bool paced_ = false; // some state plays in step with the object's travel
    bool placed_ = false;
    Vec3 lastPlace_{};
};

} // namespace engine
