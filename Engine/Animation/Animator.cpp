/*
 * Runs a layered state machine: parameters drive transitions, states keep time, and their events
 * send messages to the game object. Setting a controller compiles its names into indices and then
 * restarts the machine. Each advance steps the layers in order (transition, time, alpha, events)
 * and finally poses the figure from the first layer. An event handler may change the machine in
 * the middle of a step, so counts of restarts and state entries tell the running step when to
 * stop.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/AnimationService.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Graphic.h"

namespace engine {

namespace {

// currentStateName returns a reference, so its answer for "no state" must outlive the call.
const std::string kNoState;

// Loops of a looping state looked at in one step; more than this in one frame is a degenerate
// (near-zero) length, and the older loops' events are skipped.
constexpr long long kMaxLoopsPerStep = 64;

// Frame times add up with rounding errors: a time this close counts as reached, so an event at
// 1 s fires in the frame that should reach 1 s at 60 frames per second.
constexpr double kTimeEpsilon = 1e-5;

// Ground covered faster than this between two frames is a placement, not a walk: it plays no
// steps.
constexpr float kFastestTravel = 20.f;

const char* typeName(AnimatorParameterType t) {
    switch (t) {
    case AnimatorParameterType::Trigger:
        return "trigger";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Float:
        return "float";
    }
    return "?";
}

// Which conditions a parameter type admits. compile() leaves out a transition that fails this, so
// conditionsHold can compare plain floats without looking at the type. A trigger admits only If,
// and exact comparison is for Int alone.
bool modeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
    case AnimatorConditionMode::If:
        return type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
    case AnimatorConditionMode::IfNot:
        return type == AnimatorParameterType::Bool;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
        return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
        return type == AnimatorParameterType::Int;
    }
    return false;
}

// Every type is held as one float: a Bool becomes 0 or 1, an Int default is rounded (2.6 gives 3),
// and a trigger starts unset whatever default it declares.
float initialValue(const AnimatorParameter& p) {
    switch (p.type) {
    case AnimatorParameterType::Trigger:
        return 0;
    case AnimatorParameterType::Bool:
        return p.defaultValue != 0 ? 1.f : 0.f;
    case AnimatorParameterType::Int:
        return std::round(p.defaultValue);
    case AnimatorParameterType::Float:
        return p.defaultValue;
    }
    return 0;
}

} // namespace

std::string Animator::describeSelf() const {
    std::string s = "animator on " + gameObject().name();
    if (controller_ && !controller_->name.empty()) s += " (" + controller_->name + ")";
    return s;
}

// ---------------------------------------------------------------- set-up

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Must come before restart(), which reads the layers and values built here.
    compile();
    restart();
}

// Resolves names to indices once, so that testing a transition compares no strings. Layers point
// into the controller's own data, which controller_ keeps alive. A transition that cannot be
// resolved is logged and left out, and the others still work.
void Animator::compile() {
    layers_.clear();
    values_.clear();
    // Done before the early return, so that a null controller leaves no old layer in the poser.
    poser_.setLayer(nullptr);
    paced_ = false;
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    for (std::size_t i = 0; i < c.parameters.size(); ++i) {
        const AnimatorParameter& p = c.parameters[i];
        // Duplicates get a slot too, which keeps values_ parallel to the controller's parameters:
        // one index serves both.
        values_.push_back({p.type, initialValue(p)});
        for (std::size_t j = 0; j < i; ++j)
            if (c.parameters[j].name == p.name)
                Log::error(describeSelf() + ": parameter '" + p.name +
                           "' is declared twice; the first counts");
    }
    layers_.resize(c.layers.size());
    for (std::size_t li = 0; li < c.layers.size(); ++li) {
        const AnimatorLayer& data = c.layers[li];
        Layer& l = layers_[li];
        l.data = &data;
        for (const AnimatorState& s : data.states) {
            // One state with a stride, in whichever layer, is enough to make advance() measure the
            // ground covered.
            paced_ = paced_ || s.strideLength > 0;
            // Sorted as a copy, since the controller is const; the stable sort keeps events of
            // equal time in their written order.
            auto& evs = l.events.emplace_back(s.events);
            std::stable_sort(evs.begin(), evs.end(), [](const AnimationEvent& a, const AnimationEvent& b) {
                return a.time < b.time;
            });
        }
        if (!data.states.empty()) {
            l.startState = data.startState.empty() ? 0 : findState(l, data.startState);
            if (l.startState < 0) {
                Log::error(describeSelf() + ": start state '" + data.startState + "' of layer " +
                           std::to_string(li) + " does not exist; starting in '" + data.states.front().name +
                           "'");
                l.startState = 0;
            }
        }
        for (const AnimatorTransition& t : data.transitions) {
            std::string what = describeSelf() + ": transition '" + (t.from.empty() ? "(any state)" : t.from) +
                               "' -> '" + t.to + "' of layer " + std::to_string(li);
            Transition ct{-1,         findState(l, t.to),   {}, t.hasExitTime, t.exitTime,
                          t.duration, t.canTransitionToSelf};
            if (!t.from.empty()) ct.from = findState(l, t.from);
            // A `from` of -1 means any state, and findState also gives -1 for an unknown name.
            // Without this test a misspelt source state would turn into a transition from
            // everywhere.
            if ((!t.from.empty() && ct.from < 0) || ct.to < 0) {
                Log::error(what + " names a state that does not exist; left out");
                continue;
            }
            // With neither, conditionsHold would be true at once and the state would be left in
            // the first step that tests it.
            if (t.conditions.empty() && !t.hasExitTime) {
                Log::error(what + " has neither a condition nor an exit time; left out");
                continue;
            }
            bool ok = true;
            for (const AnimatorCondition& cond : t.conditions) {
                int p = -1;
                // Stops at the first match, so of two parameters with one name the first counts,
                // as in findParameter.
                for (std::size_t k = 0; k < c.parameters.size() && p < 0; ++k)
                    if (c.parameters[k].name == cond.parameter) p = static_cast<int>(k);
                if (p < 0 || !modeFits(cond.mode, c.parameters[static_cast<std::size_t>(p)].type)) {
                    Log::error(what + ": condition on '" + cond.parameter +
                               (p < 0 ? "' names no parameter" : "' does not fit the parameter's type") +
                               "; left out");
                    ok = false;
                    break;
                }
                ct.conditions.push_back({cond.mode, p, cond.threshold});
            }
            if (ok) l.transitions.push_back(std::move(ct));
        }
    }
    if (!layers_.empty()) poser_.setLayer(layers_.front().data);
}

// Returns to default parameters, the controller's layer weights and the start states, without a
// fade. Raising restarts_ lets a fireEvents call further up the stack see that its step is stale.
void Animator::restart() {
    ++restarts_;
    if (controller_)
        for (std::size_t i = 0; i < values_.size(); ++i)
            values_[i].value = initialValue(controller_->parameters[i]);
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        Layer& l = layers_[i];
        l.weight = std::clamp(l.data->weight, 0.f, 1.f);
        // A layer without a start state stays at -1, and advanceLayer passes over it.
        l.state = -1;
        if (l.startState >= 0) enterState(static_cast<int>(i), l.startState, 0);
    }
    // The next groundTravel then only records the position, so a move made across the restart
    // plays no steps.
    placed_ = false;
    pose();
}

void Animator::onEnable() {
    poser_.forget();
    gameObject().world().service<AnimationService>().add(*this);
}

void Animator::onDisable() {
    if (auto* s = gameObject().world().findService<AnimationService>()) s->remove(*this);
    // Resets on the way out, so that enabling again begins in the start states. It also ends an
    // event pass whose handler did the disabling.
    restart();
}

// ---------------------------------------------------------------- parameters

int Animator::findParameter(std::string_view name, AnimatorParameterType type) const {
    if (controller_)
        for (std::size_t i = 0; i < controller_->parameters.size(); ++i)
            if (controller_->parameters[i].name == name) {
                if (controller_->parameters[i].type == type) return static_cast<int>(i);
                // A name found with another type ends the search and counts as missing, even if a
                // later duplicate would fit.
                break;
            }
    // Logged once per controller and name, across the animators that share the controller.
    if (gameObject().world().service<AnimationService>().firstMissing(controller_.get(), name))
        Log::info(describeSelf() + " has no " + typeName(type) + " parameter '" + std::string(name) + "'");
    return -1;
}

// The trigger stays set until a transition that tests it fires, or until resetTrigger or a
// restart.
void Animator::setTrigger(std::string_view name) {
    if (int p = findParameter(name, AnimatorParameterType::Trigger); p >= 0)
        values_[static_cast<std::size_t>(p)].value = 1;
}
void Animator::resetTrigger(std::string_view name) {
    if (int p = findParameter(name, AnimatorParameterType::Trigger); p >= 0)
        values_[static_cast<std::size_t>(p)].value = 0;
}
void Animator::setBool(std::string_view name, bool value) {
    if (int p = findParameter(name, AnimatorParameterType::Bool); p >= 0)
        values_[static_cast<std::size_t>(p)].value = value ? 1.f : 0.f;
}
bool Animator::getBool(std::string_view name) const {
    int p = findParameter(name, AnimatorParameterType::Bool);
    return p >= 0 && values_[static_cast<std::size_t>(p)].value != 0;
}
void Animator::setInteger(std::string_view name, int value) {
    if (int p = findParameter(name, AnimatorParameterType::Int); p >= 0)
        values_[static_cast<std::size_t>(p)].value = static_cast<float>(value);
}
int Animator::getInteger(std::string_view name) const {
    int p = findParameter(name, AnimatorParameterType::Int);
    return p >= 0 ? static_cast<int>(std::lround(values_[static_cast<std::size_t>(p)].value)) : 0;
}
void Animator::setFloat(std::string_view name, float value) {
    if (int p = findParameter(name, AnimatorParameterType::Float); p >= 0)
        values_[static_cast<std::size_t>(p)].value = value;
}
float Animator::getFloat(std::string_view name) const {
    int p = findParameter(name, AnimatorParameterType::Float);
    return p >= 0 ? values_[static_cast<std::size_t>(p)].value : 0.f;
}

// ---------------------------------------------------------------- states and layers

int Animator::findState(const Layer& l, std::string_view name) const {
    for (std::size_t i = 0; i < l.data->states.size(); ++i)
        if (l.data->states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::validLayer(int layer, const char* what) const {
    if (layer >= 0 && layer < layerCount()) return true;
    Log::error(describeSelf() + ": " + what + " on layer " + std::to_string(layer) +
               ", which does not exist");
    return false;
}

// For layer -1 finds the first layer that has the state, otherwise checks the given one. Failures
// are logged here, so callers need only test for a negative result.
int Animator::resolveLayer(std::string_view state, int layer, const char* what) const {
    if (layer == -1) {
        for (int i = 0; i < layerCount(); ++i)
            if (findState(layers_[static_cast<std::size_t>(i)], state) >= 0) return i;
        Log::error(describeSelf() + ": " + what + " to state '" + std::string(state) +
                   "', which no layer has");
        return -1;
    }
    if (!validLayer(layer, what)) return -1;
    if (findState(layers_[static_cast<std::size_t>(layer)], state) < 0) {
        Log::error(describeSelf() + ": " + what + " to state '" + std::string(state) + "', which layer " +
                   std::to_string(layer) + " does not have");
        return -1;
    }
    return layer;
}

// Every switch to a state goes through here. `fresh` lets the first step include events at time 0,
// and `entries` shows a running fireEvents that the layer has moved on, even when it enters the
// same state again. Only layer 0 drives the poser.
void Animator::enterState(int layer, int state, float fade) {
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    l.state = state;
    l.time = 0;
    l.fresh = true;
    l.fadeLeft = std::max(fade, 0.f);
    ++l.entries;
    if (layer == 0) poser_.entered(gameObject(), l.fadeLeft);
}

void Animator::crossFadeInFixedTime(std::string_view state, float seconds, int layer) {
    int l = resolveLayer(state, layer, "cross-fade");
    // findState cannot fail here: resolveLayer has just found the name in that layer.
    if (l >= 0) enterState(l, findState(layers_[static_cast<std::size_t>(l)], state), seconds);
}

void Animator::play(std::string_view state, int layer) {
    int l = resolveLayer(state, layer, "play");
    if (l >= 0) enterState(l, findState(layers_[static_cast<std::size_t>(l)], state), 0);
}

void Animator::setLayerWeight(int layer, float weight) {
    if (validLayer(layer, "set weight"))
        layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.f, 1.f);
}

float Animator::getLayerWeight(int layer) const {
    return validLayer(layer, "get weight") ? layers_[static_cast<std::size_t>(layer)].weight : 0.f;
}

const std::string& Animator::currentStateName(int layer) const {
    // Unlike the weight calls, the state queries answer for a bad layer without an error line.
    if (layer < 0 || layer >= layerCount()) return kNoState;
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    return l.state >= 0 ? l.data->states[static_cast<std::size_t>(l.state)].name : kNoState;
}

float Animator::currentStateLength(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    return l.state >= 0 ? l.data->states[static_cast<std::size_t>(l.state)].length : 0.f;
}

float Animator::currentStateTime(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    // Not wrapped at the length: a looping 2 s state reads 5 after two and a half loops.
    return static_cast<float>(layers_[static_cast<std::size_t>(layer)].time);
}

bool Animator::isInState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= layerCount()) return false;
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    return l.state >= 0 && l.data->states[static_cast<std::size_t>(l.state)].name == name;
}

bool Animator::isInTransition(int layer) const {
    // The layer is already in the new state while this holds; only the blend is unfinished.
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].fadeLeft > 0;
}

// ---------------------------------------------------------------- stepping

bool Animator::conditionsHold(const Transition& t, const Layer& l) const {
    // The exit time is a fraction of the length: 0.75 in a 2 s state is reached at 1.5 s. As time
    // is not wrapped, an exit time once passed stays passed in later loops.
    if (t.hasExitTime) {
        float length = l.data->states[static_cast<std::size_t>(l.state)].length;
        if (l.time + kTimeEpsilon < static_cast<double>(t.exitTime) * length) return false;
    }
    for (const Condition& c : t.conditions) {
        float v = values_[static_cast<std::size_t>(c.parameter)].value;
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            holds = v != 0;
            break;
        case AnimatorConditionMode::IfNot:
            holds = v == 0;
            break;
        case AnimatorConditionMode::Greater:
            holds = v > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = v < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = v == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = v != c.threshold;
            break;
        }
        if (!holds) return false;
    }
    // Reached without conditions too: such a transition fires on its exit time alone.
    return true;
}

void Animator::advance(float dt) {
    if (dt <= 0) return;
    // Measured once for all layers, because groundTravel moves its reference point: a second call
    // in the same step would give 0.
    const float travel = paced_ ? groundTravel(dt) : 0.f;
    // False means that an event has destroyed, disabled or restarted this animator, so neither the
    // remaining layers nor the pose may be touched.
    for (int i = 0; i < layerCount(); ++i)
        if (!advanceLayer(i, dt, travel)) return;
    pose();
}

// Horizontal distance since the previous step; height is ignored, so rising or falling plays no
// steps. The first call after a restart has no earlier place and gives 0.
float Animator::groundTravel(float dt) {
    const Vec3 at = transform().position();
    const bool known = placed_;
    const Vec3 last = lastPlace_;
    placed_ = true;
    lastPlace_ = at;
    if (!known) return 0;
    const float d = std::hypot(at.x - last.x, at.z - last.z);
    // With dt 0.05 the limit is 20 * 0.05 = 1: a move of 0.8 counts, one of 1.5 gives 0. The new
    // place is stored either way, so the next step measures from there.
    return d > kFastestTravel * dt ? 0.f : d;
}

// Only the first layer moves the figure, and its weight plays no part; further layers act through
// alpha and events.
void Animator::pose() {
    if (!poser_.poses() || layers_.empty()) return;
    const Layer& l = layers_.front();
    poser_.apply(gameObject(), l.state, l.time, l.fadeLeft);
}

bool Animator::advanceLayer(int layer, float dt, float travel) {
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    if (l.state < 0) return true;
    // No transition is tested while a fade runs, nor in the step that ends it. Triggers set
    // meanwhile keep their value and can fire afterwards.
    if (l.fadeLeft <= 0) {
        const Transition* fired = nullptr;
        // The first pass takes transitions from any state, the second those from the current
        // state, each in written order; so a fitting any-state transition wins wherever it stands
        // in the list.
        for (int pass = 0; pass < 2 && !fired; ++pass)
            for (const Transition& t : l.transitions) {
                bool any = t.from < 0;
                if (pass == 0 ? !any : t.from != l.state) continue;
                if (any && !t.canTransitionToSelf && t.to == l.state) continue;
                if (!conditionsHold(t, l)) continue;
                fired = &t;
                break;
            }
        if (fired) {
            // Only the transition that fires uses up its triggers. Layers share the values, so a
            // trigger used by layer 0 is already unset when layer 1 is stepped.
            for (const Condition& c : fired->conditions)
                if (values_[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
                    values_[static_cast<std::size_t>(c.parameter)].value = 0;
            enterState(layer, fired->to, fired->duration);
        }
    } else {
        l.fadeLeft = std::max(l.fadeLeft - dt, 0.f);
    }
    // After a transition this is 0, and the new state receives the whole step.
    double from = l.time;
    bool inclusive = l.fresh;
    // Cleared even when the weight is 0, so events at time 0 are not delivered late once the layer
    // gains weight.
    l.fresh = false;
    const AnimatorState& now = l.data->states[static_cast<std::size_t>(l.state)];
    // A state with a stride is paced by the ground: stride 2, length 1 and travel 0.5 move its
    // time by 0.25, and standing still holds it.
    l.time += now.strideLength > 0 ? travel / now.strideLength * now.length : dt;
    // A layer without weight still keeps time and takes transitions, but changes no alpha and
    // fires no events.
    if (l.weight <= 0) return true;
    applyAlpha(l);
    return fireEvents(layer, from, l.time, inclusive);
}

void Animator::applyAlpha(const Layer& l) {
    const AnimatorState& s = l.data->states[static_cast<std::size_t>(l.state)];
    if (!s.fadesAlpha) return;
    Graphic* g = gameObject().getComponent<Graphic>();
    if (!g) return;
    // From alpha 1 to 0 over 2 s, a time of 0.5 s gives 0.75. Beyond the length the end value
    // holds, and a length of 0 goes straight to it.
    const float t = s.length > 0 ? static_cast<float>(l.time) / s.length : 1.f;
    Color c = g->color();
    c.a = s.alphaFrom + (s.alphaTo - s.alphaFrom) * std::clamp(t, 0.f, 1.f);
    g->setColor(c);
}

// Sends the events passed between two times of the current state. Returns false when the whole
// step must be abandoned, and true when the other layers may go on.
bool Animator::fireEvents(int layer, double from, double to, bool inclusive) {
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState& s = l.data->states[static_cast<std::size_t>(l.state)];
    const std::vector<AnimationEvent>& events = l.events[static_cast<std::size_t>(l.state)];
    if (events.empty()) return true;
    const unsigned long long entries = l.entries;
    const unsigned long long restarts = restarts_;
    // Tested first after each message, because the counters are members of an animator that may
    // have gone with its object.
    Ref<GameObject> self(&gameObject());
    bool looping = s.loop && s.length > 0;
    long long firstLoop = 0;
    long long lastLoop = 0;
    if (looping) {
        // With length 1, a step from 1.9 to 3.2 looks at loops 1 to 3. An event at 0.5 then falls
        // on 1.5, 2.5 and 3.5, and only 2.5 lies within the step.
        firstLoop = static_cast<long long>(std::floor((from + kTimeEpsilon) / s.length));
        lastLoop = static_cast<long long>(std::floor((to + kTimeEpsilon) / s.length));
        firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerStep);
    }
    for (long long loop = firstLoop; loop <= lastLoop; ++loop) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            // A negative time counts as 0, so the event fires on entry.
            float t = std::max(events[i].time, 0.f);
            // Time runs on past the end of a state that does not loop, so an event placed beyond
            // the length has to be excluded here.
            if (!looping && s.length > 0 && t > s.length) continue;
            double at = static_cast<double>(loop) * s.length + t;
            // The start is excluded except in a state's first step, and the tolerance shifts both
            // ends alike, so neighbouring steps do not fire one event twice. If a step ends at
            // 0.999995, an event at 1 fires in it, and the next step, starting there, skips it.
            if (at > to + kTimeEpsilon || (inclusive ? at < from : at <= from + kTimeEpsilon)) continue;
            // The copy stays valid while the handler runs, even if `events` is freed.
            std::string operation = events[i].operation;
            gameObject().sendMessage(operation);
            // The call may have switched this layer, restarted or disabled the machine, or set a
            // new controller (which frees `events`): then what is left of this step is stale.
            if (!self || restarts_ != restarts || !isActiveAndEnabled()) return false;
            // layers_ may be indexed again only after the restart test, since a new controller can
            // have fewer layers. True, because just this layer's step is over: the others continue
            // and the pose follows.
            if (layers_[static_cast<std::size_t>(layer)].entries != entries) return true;
        }
    }
    return true;
}

} // namespace engine
