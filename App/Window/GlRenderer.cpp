/*
 * Draws five basic shapes and round, soft-edged billboards with OpenGL 3.3. The shapes are built
 * as vertices and indices on the CPU, uploaded once and then drawn with a model matrix and a
 * colour. A frame runs from beginFrame through setCamera, which chooses the shader and stores the
 * view-projection, to the draws and endFrame. Impl remembers which program, vertex array and
 * switches are set and skips calls that change nothing, so other code that touches this state
 * between draws would leave it wrong until the next beginFrame. The GL context must be current for
 * every call that reaches GL, construction and destruction included.
 */
#include "App/Window/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"

namespace app::window {
namespace {

// Lit per vertex: the shapes are flat faces and smooth round ones, where per-pixel light looks
// the same and costs a software driver most of its frame. The haze follows the depth along the
// view, which the driver interpolates exactly across a floor's few large triangles; built with
// HAZE or without, for views that reach no haze.
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec4 uColor;
out vec3 vLit;
#ifdef HAZE
uniform vec3 uEye;
uniform vec3 uForward;
uniform vec2 uFog;
out float vHaze;
#endif
void main() {
    vec3 n = normalize(mat3(uModel) * aNormal);
    vLit = uColor.rgb * (0.35 + 0.65 * max(dot(n, normalize(vec3(0.4, 0.8, -0.3))), 0.0));
    vec4 world = uModel * vec4(aPos, 1.0);
#ifdef HAZE
    vHaze = (dot(world.xyz - uEye, uForward) - uFog.x) / (uFog.y - uFog.x);
#endif
    gl_Position = uViewProj * world;
}
)";

// There is no #version line here or in kVertex: ShapeProgram puts it in front. The haze is clamped
// per fragment, not per vertex, to keep its interpolation linear: between vertices at -1 and 3 the
// middle is 1, full haze, where clamped ends would give 0.5.
const char* kFragment = R"(
in vec3 vLit;
uniform vec4 uColor;
out vec4 fragColor;
#ifdef HAZE
in float vHaze;
uniform vec3 uFogColor;
#endif
void main() {
#ifdef HAZE
    fragColor = vec4(mix(vLit, uFogColor, clamp(vHaze, 0.0, 1.0)), uColor.a);
#else
    fragColor = vec4(vLit, uColor.a);
#endif
}
)";

// Positions arrive in world space with the quad already turned to the camera, so there is no model
// matrix. The corner, -1 to 1 each way, lets the fragment shader measure the distance from the
// centre.
const char* kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Full colour out to two thirds of the radius, then soft to the rim.
const char* kBillboardFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.66, 1.0, length(vCorner));
    if (edge <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

// Nine tightly packed floats; the attribute offsets in GlRenderer's constructor depend on this
// order.
struct BillboardVertex {
    float px, py, pz, cx, cy, r, g, b, a;
};

// Position, then normal: Impl::upload describes this layout to GL as two groups of three floats.
struct Vertex {
    float px, py, pz, nx, ny, nz;
    engine::Vec3 position() const { return {px, py, pz}; }
    engine::Vec3 normal() const { return {nx, ny, nz}; }
};

// Indices are 16 bits wide, so a mesh can address at most 65536 vertices. At 24 segments a capsule
// has 14 rings of 25, 350 in all.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    std::uint16_t add(engine::Vec3 p, engine::Vec3 n) {
        vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z});
        return static_cast<std::uint16_t>(vertices.size() - 1);
    }
    // A triangle facing the way its corners' normals point; slivers of no area are left out.
    void triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        const engine::Vec3 pa = vertices[a].position();
        const engine::Vec3 edges =
            engine::Vec3::cross(vertices[b].position() - pa, vertices[c].position() - pa);
        // The cross product is as long as twice the triangle's area. Where a ring shrinks to a
        // point, at a pole or the middle of a cap, one triangle of each quad has no area and is
        // dropped here.
        if (edges.sqrLength() < 1e-12f) return;
        // Front faces wind counter-clockwise on screen; with the view's left-handed axes that is
        // an edge cross product pointing into the shape.
        const engine::Vec3 out = vertices[a].normal() + vertices[b].normal() + vertices[c].normal();
        // Callers may therefore give corners in either order. For the plane's first triangle the
        // edges' cross product is (0, 100, 0) and the normals sum to (0, 3, 0): the product is
        // positive, so b and c change places.
        if (engine::Vec3::dot(edges, out) > 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // The corners must go round the outline, as the split runs from a to c. Each quad adds four
    // vertices of its own, so faces that meet at an edge keep separate normals and look flat.
    void quad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, engine::Vec3 n) {
        const std::uint16_t ia = add(a, n), ib = add(b, n), ic = add(c, n), id = add(d, n);
        triangle(ia, ib, ic);
        triangle(ia, ic, id);
    }
};

// A cube of side 1 about the origin: 24 vertices and 36 indices, because no corner is shared
// between faces.
MeshData boxMesh() {
    MeshData m;
    const float h = 0.5f;
    m.quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    m.quad({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
    m.quad({h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
    m.quad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    m.quad({-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
    m.quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    return m;
}

// A 10 by 10 square at height 0, facing up. It has no inside, so it is uploaded as not closed and
// drawn without culling.
MeshData planeMesh() {
    MeshData m;
    m.quad({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0});
    return m;
}

// One point of a profile turned about y: its distance from the axis, its height, and its normal
// in the plane of the two.
struct ProfilePoint {
    float radius, height, normalOut, normalUp;
};

// The profile, bottom to top, turned once round y in `segments` steps, with smooth normals: the
// vertices of neighbouring faces are shared.
void revolve(MeshData& m, const std::vector<ProfilePoint>& profile, int segments) {
    // Indices count from what the mesh already holds, so several profiles can be turned into one
    // mesh, as cylinderMesh does.
    const auto first = static_cast<std::uint16_t>(m.vertices.size());
    // One vertex more than there are steps: the last column repeats the first one's place, so s +
    // 1 never has to wrap round.
    const int ring = segments + 1;
    for (const ProfilePoint& p : profile)
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.f * engine::kPi * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(a), sn = std::sin(a);
            m.add({p.radius * c, p.height, p.radius * sn}, {p.normalOut * c, p.normalUp, p.normalOut * sn});
        }
    for (int k = 0; k + 1 < static_cast<int>(profile.size()); ++k)
        for (int s = 0; s < segments; ++s) {
            auto at = [&](int kk, int ss) { return static_cast<std::uint16_t>(first + kk * ring + ss); };
            // The order of the corners does not matter here, since triangle() turns each one by
            // its normals.
            m.triangle(at(k, s), at(k, s + 1), at(k + 1, s + 1));
            m.triangle(at(k, s), at(k + 1, s + 1), at(k + 1, s));
        }
}

// A quarter circle of `steps` steps, from below the centre (-90 degrees) up to its side, or from
// its side up to above it.
void arc(std::vector<ProfilePoint>& out, float centreHeight, int steps, bool upper) {
    // Both ends are included, giving steps + 1 points. With 6 steps the lower arc goes -90, -75
    // and so on to 0 degrees. The radius is 0.5, and the normal is the direction from the arc's
    // centre.
    for (int i = 0; i <= steps; ++i) {
        const float phi = (upper ? 0.f : -0.5f * engine::kPi) +
                          0.5f * engine::kPi * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back(
            {0.5f * std::cos(phi), centreHeight + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
    }
}

MeshData sphereMesh(int segments) {
    std::vector<ProfilePoint> profile;
    arc(profile, 0, std::max(2, segments / 4), false);
    // The lower arc ends at the equator where the upper one begins; without this the ring would be
    // there twice. At 24 segments that leaves 7 + 7 - 1 = 13 rings.
    profile.pop_back();
    arc(profile, 0, std::max(2, segments / 4), true);
    MeshData m;
    revolve(m, profile, segments);
    return m;
}

// Radius 0.5, total height 2: hemispheres on a cylinder of height 1.
MeshData capsuleMesh(int segments) {
    std::vector<ProfilePoint> profile;
    arc(profile, -0.5f, std::max(2, segments / 4), false);
    // Unlike the sphere, both middle rings stay: they lie at heights -0.5 and 0.5, and the strip
    // between them is the straight wall.
    arc(profile, 0.5f, std::max(2, segments / 4), true);
    MeshData m;
    revolve(m, profile, segments);
    return m;
}

MeshData cylinderMesh(int segments) {
    MeshData m;
    // The wall and the two caps are turned separately because they need different normals at the
    // same rim; shared vertices would round off the edge. The radius is 0.5 and the height 2.
    revolve(m, {{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}}, segments);
    revolve(m, {{0.5f, 1, 0, 1}, {0, 1, 0, 1}}, segments);
    revolve(m, {{0, -1, 0, -1}, {0.5f, -1, 0, -1}}, segments);
    return m;
}

// Plain GL names with no destructor: Impl::release must free them. `count` is the number of
// indices, and `closed` says that back faces are never seen and may be culled.
struct Mesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
    bool closed = true;
};

GLuint compile(GLenum kind, const char* src);

GLuint link(const char* vertex, const char* fragment) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them when the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile ends here too, since the link then fails. The caller gets 0,
    // which is no program.
    if (!linked) {
        engine::Log::error("shader program did not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

GLuint compile(GLenum kind, const char* src) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The driver's message is cut to fit, with its terminating zero.
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        engine::Log::error(std::string("shader did not compile: ") + log);
    }
    // The name is returned even after a failure; link() finds out and reports it.
    return s;
}

} // namespace

// The shapes' program, with its uniforms (-1 where the build has none).
struct ShapeProgram {
    GLuint id = 0;
    GLint uModel = -1, uViewProj = -1, uColor = -1, uEye = -1, uForward = -1, uFog = -1, uFogColor = -1;

    explicit ShapeProgram(bool haze) {
        // GLSL wants #version before anything else, so the define goes between it and the shared
        // body.
        const std::string head = std::string("#version 330 core\n") + (haze ? "#define HAZE\n" : "");
        id = link((head + kVertex).c_str(), (head + kFragment).c_str());
        uModel = glGetUniformLocation(id, "uModel");
        uViewProj = glGetUniformLocation(id, "uViewProj");
        uColor = glGetUniformLocation(id, "uColor");
        // The build without HAZE has none of these uniforms, so the lookups give -1.
        uEye = glGetUniformLocation(id, "uEye");
        uForward = glGetUniformLocation(id, "uForward");
        uFog = glGetUniformLocation(id, "uFog");
        uFogColor = glGetUniformLocation(id, "uFogColor");
    }
};

// Creating an Impl already compiles both shape programs. `shapes` points into the object itself,
// so a copied or moved Impl would still point at the old one.
struct GlRenderer::Impl {
    ShapeProgram hazy{true}, plain{false};
    // The one of the two this camera draws with.
    const ShapeProgram* shapes = &plain;
    Mesh meshes[5];
    // Kept from setCamera because the billboard program has a matrix uniform of its own, filled
    // only when billboards are drawn.
    Mat4 viewProj;
    bool ok = false;
    GLuint billboardProgram = 0;
    GLint uBillboardViewProj = -1;
    GLuint billboardVao = 0, billboardVbo = 0;
    // Kept between calls so that its memory is reused.
    std::vector<BillboardVertex> billboardVertices;

    // What is bound, so a run of draws changes only what differs from one to the next.
    GLuint boundProgram = 0, boundVao = 0;
    bool blending = false, culling = false, mirrored = false;

    void use(GLuint p) {
        if (p != boundProgram) glUseProgram(boundProgram = p);
    }
    void bind(GLuint vao) {
        if (vao != boundVao) glBindVertexArray(boundVao = vao);
    }
    void setBlending(bool on) {
        if (on == blending) return;
        blending = on;
        on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    }
    void setCulling(bool on) {
        if (on == culling) return;
        culling = on;
        on ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    }
    // A mirroring scale turns a shape's faces inside out: the winding that faces the eye flips.
    void setMirrored(bool on) {
        if (on == mirrored) return;
        mirrored = on;
        glFrontFace(on ? GL_CW : GL_CCW);
    }

    // GL ignores deletion of the name 0, so a mesh that was never uploaded can be released too.
    static void release(Mesh& m) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
        glDeleteVertexArrays(1, &m.vao);
        m = {};
    }

    static Mesh upload(const MeshData& d, bool closed) {
        Mesh m;
        m.closed = closed;
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ebo);
        // Binds directly, past bind(), and leaves 0 bound, so `boundVao` must be 0 when this is
        // called.
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices.size() * sizeof(Vertex)),
                     d.vertices.data(), GL_STATIC_DRAW);
        // The vertex array records the element buffer binding, so this must happen while `vao` is
        // bound; draw() then needs to bind only the array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(d.indices.size() * sizeof(std::uint16_t)), d.indices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(3 * sizeof(float)));
        glBindVertexArray(0);
        m.count = static_cast<GLsizei>(d.indices.size());
        return m;
    }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    // The billboard program does not count here: without it drawBillboards draws nothing and the
    // shapes still work.
    s.ok = s.hazy.id != 0 && s.plain.id != 0;
    s.meshes[int(Primitive::Box)] = Impl::upload(boxMesh(), true);
    s.meshes[int(Primitive::Plane)] = Impl::upload(planeMesh(), false);
    // This makes the three round meshes for the first time, which needs `segments_` to start at
    // some value other than 24, or the call would return early.
    setRoundSegments(24);

    s.billboardProgram = link(kBillboardVertex, kBillboardFragment);
    s.uBillboardViewProj = glGetUniformLocation(s.billboardProgram, "uViewProj");
    glGenVertexArrays(1, &s.billboardVao);
    glGenBuffers(1, &s.billboardVbo);
    glBindVertexArray(s.billboardVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.billboardVbo);
    const auto stride = static_cast<GLsizei>(sizeof(BillboardVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    // The colour follows three floats of position and two of corner, hence the offset of five.
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
}

GlRenderer::~GlRenderer() {
    for (Mesh& m : impl_->meshes)
        Impl::release(m);
    glDeleteProgram(impl_->hazy.id);
    glDeleteProgram(impl_->plain.id);
    glDeleteBuffers(1, &impl_->billboardVbo);
    glDeleteVertexArrays(1, &impl_->billboardVao);
    glDeleteProgram(impl_->billboardProgram);
}

bool GlRenderer::ok() const {
    return impl_->ok;
}

void GlRenderer::setRoundSegments(int segments) {
    // With fewer than 6 steps a round shape is hardly round; a lower request, zero or negative
    // included, becomes 6.
    segments = std::max(segments, 6);
    if (segments == segments_) return;
    segments_ = segments;
    Impl& s = *impl_;
    // Deleting a bound vertex array makes GL fall back to 0 while `boundVao` would keep the old
    // name. GL may hand that name out again, and bind() would then skip a bind that is needed.
    s.bind(0);
    for (Primitive p : {Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder})
        Impl::release(s.meshes[int(p)]);
    s.meshes[int(Primitive::Sphere)] = Impl::upload(sphereMesh(segments), true);
    s.meshes[int(Primitive::Capsule)] = Impl::upload(capsuleMesh(segments), true);
    s.meshes[int(Primitive::Cylinder)] = Impl::upload(cylinderMesh(segments), true);
}

void GlRenderer::beginFrame(int width, int height, engine::Color clear) {
    Impl& s = *impl_;
    glViewport(0, 0, width, height);
    glClearColor(clear.r, clear.g, clear.b, 1.f);
    // glClear obeys the depth mask, so writing must be on before the depth is cleared.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Whatever drew last (the interface) may have left anything bound: state is set afresh.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glUseProgram(0);
    glBindVertexArray(0);
    // These must match the GL calls just above, or the first draws would skip changes they need.
    s.blending = s.culling = s.mirrored = false;
    s.boundProgram = s.boundVao = 0;
    counts_ = {};
}

// Keeps the colours, so what is drawn next covers the picture so far. It needs depth writing on,
// which drawBillboards restores when it is done.
void GlRenderer::clearDepth() {
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::setCamera(const Mat4& view, const Mat4& projection, engine::Vec3 eye, const Fog& fog) {
    Impl& s = *impl_;
    s.viewProj = projection * view;
    // A default Fog stands for no haze, so only a start nearer than its start takes the dearer
    // program.
    s.shapes = fog.start < Fog{}.start ? &s.hazy : &s.plain;
    const ShapeProgram& p = *s.shapes;
    // glUniform calls act on the program in use, so this comes before them.
    s.use(p.id);
    glUniformMatrix4fv(p.uViewProj, 1, GL_FALSE, s.viewProj.m);
    if (&p == &s.plain) return;
    glUniform3f(p.uEye, eye.x, eye.y, eye.z);
    // The view's forward axis is the third row of its rotation.
    glUniform3f(p.uForward, view.at(2, 0), view.at(2, 1), view.at(2, 2));
    // The shader divides by end minus start. Keeping them at least 0.001 apart avoids a zero:
    // start 10 and end 10 become 10 and 10.001, a sharp wall of haze.
    glUniform2f(p.uFog, fog.start, std::max(fog.end, fog.start + 1e-3f));
    glUniform3f(p.uFogColor, fog.color.r, fog.color.g, fog.color.b);
}

// Uses the program and matrix of the last setCamera. Blended shapes still write depth, so the
// caller's order decides what shows through them: whatever lies behind must be drawn first.
void GlRenderer::draw(Primitive shape, const Mat4& model, engine::Color color) {
    Impl& s = *impl_;
    const Mesh& m = s.meshes[static_cast<int>(shape)];
    const ShapeProgram& p = *s.shapes;
    s.use(p.id);
    s.setBlending(color.a < 1.f);
    s.setCulling(m.closed);
    // Winding matters only when faces are culled, so the plane leaves it alone. A scale of (-1, 1,
    // 1) has determinant -1 and flips it.
    if (m.closed) s.setMirrored(model.determinant3() < 0);
    glUniformMatrix4fv(p.uModel, 1, GL_FALSE, model.m);
    glUniform4f(p.uColor, color.r, color.g, color.b, color.a);
    s.bind(m.vao);
    glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_SHORT, nullptr);
    ++counts_.draws;
    // Counts indices, not stored vertices: a box adds 36, not 24.
    counts_.vertices += m.count;
}

void GlRenderer::drawBillboards(const std::vector<Billboard>& quads, engine::Vec3 right, engine::Vec3 up) {
    Impl& s = *impl_;
    if (quads.empty() || !s.billboardProgram) return;
    std::vector<BillboardVertex>& v = s.billboardVertices;
    v.clear();
    for (const Billboard& q : quads) {
        // `right` and `up` should be unit vectors, since halfSize alone is meant to set the size.
        const engine::Vec3 r = right * q.halfSize, u = up * q.halfSize;
        const engine::Vec3 corners[4] = {q.centre - r - u, q.centre + r - u, q.centre + r + u,
                                         q.centre - r + u};
        const float cx[4] = {-1, 1, 1, -1}, cy[4] = {-1, -1, 1, 1};
        // Two triangles share the diagonal from corner 0 to 2. With no index buffer each quad
        // takes six vertices, so 100 quads upload 600.
        for (int i : {0, 1, 2, 0, 2, 3})
            v.push_back({corners[i].x, corners[i].y, corners[i].z, cx[i], cy[i], q.color.r, q.color.g,
                         q.color.b, q.color.a});
    }
    s.use(s.billboardProgram);
    s.setBlending(true);
    s.setCulling(false);
    glUniformMatrix4fv(s.uBillboardViewProj, 1, GL_FALSE, s.viewProj.m);
    s.bind(s.billboardVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.billboardVbo);
    // Giving the buffer new storage each time lets the driver keep the old contents for draws
    // still under way instead of waiting.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(BillboardVertex)), v.data(),
                 GL_STREAM_DRAW);
    // Billboards are hidden by nearer shapes but write no depth, so the soft rim of one cannot cut
    // a hole in another behind it. They blend in the order of `quads`; nothing is sorted here.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size()));
    glDepthMask(GL_TRUE);
    ++counts_.draws;
    counts_.vertices += static_cast<long>(v.size());
}

// Unbinds through the cache so it stays true. Blending, culling and winding are left as the last
// draw set them, and beginFrame resets them.
void GlRenderer::endFrame() {
    Impl& s = *impl_;
    s.bind(0);
    s.use(0);
}

} // namespace app::window
