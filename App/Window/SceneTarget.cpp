/*
 * Lets a scene be drawn at a scaled size with several samples, then copies its colour onto
 * framebuffer 0, the window's own. begin() chooses between that framebuffer and private buffers,
 * which are kept from frame to frame while size and sample count stay the same. end() follows the
 * choice and the sizes begin() stored, so each end() belongs after its begin().
 */
#include "App/Window/SceneTarget.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"

namespace app::window {

SceneTarget::~SceneTarget() {
    release();
}

// OpenGL ignores the name 0 when deleting, so this works with some or none of the buffers made.
// Zeroing the names makes the next begin() that needs buffers build them afresh.
void SceneTarget::release() {
    glDeleteFramebuffers(1, &drawFbo_);
    glDeleteRenderbuffers(1, &drawColor_);
    glDeleteRenderbuffers(1, &drawDepth_);
    glDeleteFramebuffers(1, &resolveFbo_);
    glDeleteRenderbuffers(1, &resolveColor_);
    drawFbo_ = drawColor_ = drawDepth_ = resolveFbo_ = resolveColor_ = 0;
    width_ = height_ = 0;
}

SceneTarget::Size SceneTarget::begin(int width, int height, float scale, int samples) {
    windowWidth_ = width;
    windowHeight_ = height;
    // Rounded to the nearest pixel and at least 1, since an attachment without area leaves a
    // framebuffer incomplete: 1280 at a scale of 0.75 gives 960, and 0 gives 1.
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Clamped before the comparisons below: asking for 8 where the driver allows 4 settles on 4,
    // so the buffers are not rebuilt every frame.
    samples = std::clamp(samples, 1, std::max(1, static_cast<int>(most)));
    direct_ = samples == 1 && w == width && h == height;
    if (direct_) {
        if (drawFbo_) release();
        samples_ = 1;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return {width, height};
    }
    if (!drawFbo_ || w != width_ || h != height_ || samples != samples_) {
        release();
        width_ = w;
        height_ = h;
        samples_ = samples;
        glGenFramebuffers(1, &drawFbo_);
        glGenRenderbuffers(1, &drawColor_);
        glGenRenderbuffers(1, &drawDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, drawColor_);
        // A count of 0 gives plain storage. Colour and depth take the same count, as a complete
        // framebuffer requires.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, drawDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24, w,
                                         h);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawDepth_);
        // The samples are resolved into a plain buffer of the same size first: a blit from
        // several samples may not change the size or the format.
        if (samples > 1) {
            glGenFramebuffers(1, &resolveFbo_);
            glGenRenderbuffers(1, &resolveColor_);
            glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
            glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            engine::Log::error("the scene's framebuffer could not be made; drawing straight to the window");
            release();
            // Makes end() skip its copy, matching the full window size returned here.
            direct_ = true;
            samples_ = 1;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return {width, height};
        }
    }
    // Needed even when the buffers are kept, because end() leaves the window's framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    return {width_, height_};
}

void SceneTarget::end() {
    if (direct_) return;
    GLuint from = drawFbo_;
    if (samples_ > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        // Equal rectangles, so this step only merges samples; the stretch comes in the second
        // blit.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        from = resolveFbo_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Stretched pixel for pixel: cheaper for a software driver than a smooth stretch.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace app::window
