#pragma once
// Where the scene is drawn before it reaches the window: a framebuffer of the quality level's
// share of the window's pixels, with its samples per pixel, resolved and stretched over the
// window's own framebuffer afterwards. At full size and one sample it is the window's framebuffer
// itself, with no copy. Needs a current GL context for every call.
namespace app::window {

class SceneTarget {
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Binds the target for a window of `width` by `height`; returns the size to draw at. A new
    // size or sample count makes new buffers here, so a change shows in this very frame.
    struct Size {
        int width, height;
    };
    Size begin(int width, int height, float scale, int samples);
    // Brings what was drawn onto the window's framebuffer and leaves that bound.
    void end();

    // The samples the driver gave (it may offer fewer than asked).
    int samples() const { return samples_; }

private:
    void release();

    unsigned drawFbo_ = 0, drawColor_ = 0, drawDepth_ = 0; // where the scene is drawn
    unsigned resolveFbo_ = 0, resolveColor_ = 0;           // its samples resolved, when it has several
    int width_ = 0, height_ = 0, samples_ = 1;             // of the buffers above
    int windowWidth_ = 0, windowHeight_ = 0;
    bool direct_ = true;
};

} // namespace app::window
