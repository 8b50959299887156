#pragma once
// The part of an animator that poses a figure: it plays the clips of the first layer's states on
// the MultiPartRenderer of the animator's own object. Each pass the figure takes the current
// state's clip at the state's time (a looping state's clip repeats over its length, another's holds
// its end); a state without a clip stands the figure at rest. A state entered with a fade blends
// from the pose the figure had at that moment to its own over the fade's seconds. A controller
// whose first layer has no clip at all leaves the figure alone.
#include <string>
#include <vector>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/MultiPartRenderer.h"

namespace engine {

class GameObject;

class FigurePoser {
public:
    // The layer whose clips it plays; null for none. The figure is looked up again.
    void setLayer(const AnimatorLayer* layer);
    bool poses() const { return poses_; }
    // The figure may have changed (the object was enabled): look it up at the next pass.
    void forget();

    // A state of the layer was entered with a fade of `fade` seconds.
    void entered(GameObject& object, float fade);
    // Poses the figure for `state` at `time`, with `fadeLeft` seconds of the entry's fade to go.
    void apply(GameObject& object, int state, double time, float fadeLeft);

private:
    MultiPartRenderer* figure(GameObject& object);
    void bind(MultiPartRenderer& figure, GameObject& object);

    const AnimatorLayer* layer_ = nullptr;
    bool poses_ = false;
    bool sought_ = false;
    Ref<MultiPartRenderer> figure_;
    // Per state, per track of its clip: the part it moves, or -1 (a name the figure lacks); for
    // the figure's parts as they were at boundParts_ (0: not looked up).
    std::vector<std::vector<int>> parts_;
    unsigned boundParts_ = 0;
    std::vector<PartPose> from_;
    float fadeLength_ = 0;
};

} // namespace engine
