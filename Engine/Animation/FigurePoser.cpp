/*
 * Turns a state and its time into part poses on the object's MultiPartRenderer. Both entered and
 * apply reach the figure through figure(), which looks it up and rebinds track names when needed.
 * On a fade, entered keeps a copy of the current pose for apply to blend from, so it must run
 * before the new state's first apply overwrites that pose.
 */
#include "Engine/Animation/FigurePoser.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace engine {

void FigurePoser::setLayer(const AnimatorLayer* layer) {
    layer_ = layer;
    poses_ = layer && std::any_of(layer->states.begin(), layer->states.end(),
                                  [](const AnimatorState& s) { return s.clip != nullptr; });
    figure_ = nullptr;
    // The indices in parts_ follow the old layer's states, so zero forces a new bind even when the
    // same figure is found again.
    boundParts_ = 0;
    forget();
}

void FigurePoser::forget() {
    sought_ = false;
    fadeLength_ = 0;
}

MultiPartRenderer* FigurePoser::figure(GameObject& object) {
    if (!poses_) return nullptr;
    if (!sought_) {
        sought_ = true;
        MultiPartRenderer* found = object.getComponent<MultiPartRenderer>();
        if (found != figure_.get()) {
            figure_ = found;
            boundParts_ = 0;
        }
    }
    MultiPartRenderer* f = figure_.get();
    // Track names are looked up once per set of parts: a name the figure lacks is said once and
    // left out.
    if (f && boundParts_ != f->partsVersion()) bind(*f, object);
    return f;
}

void FigurePoser::bind(MultiPartRenderer& figure, GameObject& object) {
    boundParts_ = figure.partsVersion();
    parts_.clear();
    for (const AnimatorState& s : layer_->states) {
        // A state without a clip still gets an empty entry, and a missing part a -1, because apply
        // indexes by state and by track.
        std::vector<int>& parts = parts_.emplace_back();
        if (!s.clip) continue;
        for (const PartTrack& t : s.clip->tracks) {
            parts.push_back(figure.findPart(t.part));
            if (parts.back() < 0)
                Log::error("animator on " + object.name() + ": state '" + s.name + "' moves part '" + t.part +
                           "', which the figure does not have; left out");
        }
    }
}

void FigurePoser::entered(GameObject& object, float fade) {
    MultiPartRenderer* f = figure(object);
    fadeLength_ = f ? fade : 0;
    if (fadeLength_ > 0) from_ = f->pose();
}

void FigurePoser::apply(GameObject& object, int state, double time, float fadeLeft) {
    MultiPartRenderer* f = figure(object);
    if (!f || state < 0) return;
    std::vector<PartPose>& pose = f->pose();
    std::fill(pose.begin(), pose.end(), PartPose{});
    const AnimatorState& s = layer_->states[static_cast<std::size_t>(state)];
    if (s.clip) {
        double t = time;
        // With length 2 and time 5, a loop samples at 1 and another state at 2; a loop of length 0
        // takes the second branch, as fmod by zero gives NaN.
        if (s.loop && s.length > 0)
            t = std::fmod(time, static_cast<double>(s.length));
        else
            t = std::min(time, static_cast<double>(s.length));
        const std::vector<int>& parts = parts_[static_cast<std::size_t>(state)];
        for (std::size_t k = 0; k < parts.size(); ++k)
            if (parts[k] >= 0)
                pose[static_cast<std::size_t>(parts[k])] =
                    sampleTrack(s.clip->tracks[k], static_cast<float>(t));
    }
    // A fade of 0.4 s with 0.1 s left gives w = 0.75. If the part count has changed since entry,
    // the blend is skipped.
    if (fadeLength_ > 0 && fadeLeft > 0 && from_.size() == pose.size()) {
        const float w = 1.f - fadeLeft / fadeLength_;
        for (std::size_t i = 0; i < pose.size(); ++i)
            pose[i] = blendPose(from_[i], pose[i], w);
    }
}

} // namespace engine
