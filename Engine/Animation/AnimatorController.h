#pragma once
// The description of an animation state machine, as the scene builders write it: parameters,
// layers with a weight, and per layer its states, its transitions and its start state. It is
// plain data; one controller may be shared by many animators (every enemy uses the same one).
// Mistakes in it (unknown state or parameter names, transitions that could never fire) are
// reported by Animator::setController and the offending piece is left out.
// Every member has an initialiser, so a scene builder may give only the leading ones or use
// designated initialisers without a warning.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AnimationClip;

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    // Bools read it as "not 0", ints as the nearest whole number; triggers start clear.
    float defaultValue = 0;
};

// Calls operation `operation` (no argument) on the components of the animator's object when the
// state's time passes `time` seconds; again on every loop of a looping state.
struct AnimationEvent {
    float time = 0;
    std::string operation{};
};

struct AnimatorState {
    std::string name{};
    // Seconds; what currentStateLength reports and what exit times are measured against.
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events{};
    // A clip that fades the colour of the object's image or label: its alpha goes from alphaFrom
    // to alphaTo over the state's length, then holds (the fade overlays of the scenes).
    bool fadesAlpha = false;
    float alphaFrom = 1;
    float alphaTo = 1;
    // The pose it plays on the figure of the animator's object, on the first layer (Animator).
    std::shared_ptr<const AnimationClip> clip{};
    // Above 0: the state plays in step with its object's travel over the ground (x and z), one
    // length per strideLength units, instead of with the clock; standing still, it holds.
    float strideLength = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter{};
    float threshold = 0;

    // A trigger that is set, consumed by the transition it fires.
    static AnimatorCondition trigger(std::string name) {
        return {AnimatorConditionMode::If, std::move(name)};
    }
    static AnimatorCondition isTrue(std::string name) { return {AnimatorConditionMode::If, std::move(name)}; }
    static AnimatorCondition isFalse(std::string name) {
        return {AnimatorConditionMode::IfNot, std::move(name)};
    }
    static AnimatorCondition greater(std::string name, float v) {
        return {AnimatorConditionMode::Greater, std::move(name), v};
    }
    static AnimatorCondition less(std::string name, float v) {
        return {AnimatorConditionMode::Less, std::move(name), v};
    }
    static AnimatorCondition equals(std::string name, int v) {
        return {AnimatorConditionMode::Equals, std::move(name), static_cast<float>(v)};
    }
    static AnimatorCondition notEqual(std::string name, int v) {
        return {AnimatorConditionMode::NotEqual, std::move(name), static_cast<float>(v)};
    }
};

struct AnimatorTransition {
    // The state it leaves; empty means any state of the layer.
    std::string from{};
    std::string to{};
    // All must hold (none: the exit time alone decides).
    std::vector<AnimatorCondition> conditions{};
    // With an exit time the transition also waits until the state has played exitTime of its
    // length (1 = its end; above 1 on a looping state = later loops).
    bool hasExitTime = false;
    float exitTime = 1;
    // Seconds of cross-fade; during it the layer takes no other transition.
    float duration = 0;
    // For any-state transitions: whether it may fire into the state the layer is in (restarting it).
    bool canTransitionToSelf = true;
};

struct AnimatorLayer {
    std::string name{};
    float weight = 1;
    std::vector<AnimatorState> states{};
    std::vector<AnimatorTransition> transitions{};
    // Empty or unknown: the first state.
    std::string startState{};
};

struct AnimatorController {
    std::string name{};
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorLayer> layers{};
};

} // namespace engine
