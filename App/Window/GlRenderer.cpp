#include "App/Window/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <vector>

#include "Engine/Core/Log.h"

namespace app::window {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec3 vNormal;
void main() {
    vNormal = mat3(uModel) * aNormal;
    gl_Position = uViewProj * uModel * vec4(aPos, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float light = 0.35 + 0.65 * max(dot(n, normalize(vec3(0.4, 0.8, -0.3))), 0.0);
    fragColor = vec4(uColor.rgb * light, uColor.a);
}
)";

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

struct BillboardVertex {
    float px, py, pz, cx, cy, r, g, b, a;
};

struct Vertex {
    float px, py, pz, nx, ny, nz;
};

struct Mesh {
    GLuint vao = 0, vbo = 0;
    GLsizei count = 0;
};

void addQuad(std::vector<Vertex>& v, engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d,
             engine::Vec3 n) {
    for (engine::Vec3 p : {a, b, c, a, c, d})
        v.push_back({p.x, p.y, p.z, n.x, n.y, n.z});
}

std::vector<Vertex> boxVertices() {
    std::vector<Vertex> v;
    const float h = 0.5f;
    using engine::Vec3;
    addQuad(v, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    addQuad(v, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
    addQuad(v, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
    addQuad(v, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    addQuad(v, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
    addQuad(v, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    return v;
}

// A surface of revolution about y: radius(t) and height(t) for t in [0, 1] from bottom to top.
template <class R, class H>
std::vector<Vertex> revolve(int rings, int segments, R radius, H height) {
    std::vector<Vertex> v;
    auto point = [&](int ring, int seg) {
        float t = static_cast<float>(ring) / static_cast<float>(rings);
        float a = 2.f * engine::kPi * static_cast<float>(seg) / static_cast<float>(segments);
        return engine::Vec3{radius(t) * std::cos(a), height(t), radius(t) * std::sin(a)};
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            engine::Vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            engine::Vec3 n = engine::Vec3::cross(d - a, b - a).normalized();
            if (n.sqrLength() == 0) n = engine::Vec3::cross(c - b, a - b).normalized();
            // Smooth-ish: point the normal away from the axis where the surface is round.
            engine::Vec3 mid = (a + b + c + d) * 0.25f;
            engine::Vec3 radial{mid.x, 0, mid.z};
            if (engine::Vec3::dot(n, radial) < 0) n = -n;
            addQuad(v, a, b, c, d, n);
        }
    return v;
}

std::vector<Vertex> sphereVertices() {
    return revolve(
        16, 24, [](float t) { return 0.5f * std::sin(engine::kPi * t); },
        [](float t) { return -0.5f * std::cos(engine::kPi * t); });
}

std::vector<Vertex> capsuleVertices() {
    // Radius 0.5, total height 2: hemispheres on a cylinder of height 1.
    return revolve(
        24, 24,
        [](float t) {
            if (t < 0.25f) return 0.5f * std::sin(engine::kPi * 2.f * t);
            if (t > 0.75f) return 0.5f * std::sin(engine::kPi * 2.f * (1.f - t));
            return 0.5f;
        },
        [](float t) {
            if (t < 0.25f) return -0.5f - 0.5f * std::cos(engine::kPi * 2.f * t);
            if (t > 0.75f) return 0.5f + 0.5f * std::cos(engine::kPi * 2.f * (1.f - t));
            return -0.5f + (t - 0.25f) * 2.f;
        });
}

std::vector<Vertex> cylinderVertices() {
    std::vector<Vertex> v = revolve(
        1, 24, [](float) { return 0.5f; }, [](float t) { return -1.f + 2.f * t; });
    for (int s = 0; s < 24; ++s) {
        float a0 = 2.f * engine::kPi * static_cast<float>(s) / 24.f,
              a1 = 2.f * engine::kPi * static_cast<float>(s + 1) / 24.f;
        engine::Vec3 p0{0.5f * std::cos(a0), 1, 0.5f * std::sin(a0)},
            p1{0.5f * std::cos(a1), 1, 0.5f * std::sin(a1)};
        for (engine::Vec3 p : {engine::Vec3{0, 1, 0}, p0, p1})
            v.push_back({p.x, p.y, p.z, 0, 1, 0});
        for (engine::Vec3 p : {engine::Vec3{0, -1, 0}, p1, p0})
            v.push_back({p.x, -1, p.z, 0, -1, 0});
    }
    return v;
}

std::vector<Vertex> planeVertices() {
    std::vector<Vertex> v;
    addQuad(v, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0});
    return v;
}

GLuint compile(GLenum kind, const char* src);

GLuint link(const char* vertex, const char* fragment) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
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
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        engine::Log::error(std::string("shader did not compile: ") + log);
    }
    return s;
}

} // namespace

struct GlRenderer::Impl {
    GLuint program = 0;
    GLint uModel = -1, uViewProj = -1, uColor = -1;
    Mesh meshes[5];
    Mat4 viewProj;
    bool ok = false;
    GLuint billboardProgram = 0;
    GLint uBillboardViewProj = -1;
    GLuint billboardVao = 0, billboardVbo = 0;
    std::vector<BillboardVertex> billboardVertices;

    Mesh upload(const std::vector<Vertex>& v) {
        Mesh m;
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(3 * sizeof(float)));
        glBindVertexArray(0);
        m.count = static_cast<GLsizei>(v.size());
        return m;
    }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {
    impl_->program = link(kVertex, kFragment);
    impl_->ok = impl_->program != 0;
    impl_->uModel = glGetUniformLocation(impl_->program, "uModel");
    impl_->uViewProj = glGetUniformLocation(impl_->program, "uViewProj");
    impl_->uColor = glGetUniformLocation(impl_->program, "uColor");
    impl_->meshes[int(Primitive::Box)] = impl_->upload(boxVertices());
    impl_->meshes[int(Primitive::Sphere)] = impl_->upload(sphereVertices());
    impl_->meshes[int(Primitive::Capsule)] = impl_->upload(capsuleVertices());
    impl_->meshes[int(Primitive::Cylinder)] = impl_->upload(cylinderVertices());
    impl_->meshes[int(Primitive::Plane)] = impl_->upload(planeVertices());

    impl_->billboardProgram = link(kBillboardVertex, kBillboardFragment);
    impl_->uBillboardViewProj = glGetUniformLocation(impl_->billboardProgram, "uViewProj");
    glGenVertexArrays(1, &impl_->billboardVao);
    glGenBuffers(1, &impl_->billboardVbo);
    glBindVertexArray(impl_->billboardVao);
    glBindBuffer(GL_ARRAY_BUFFER, impl_->billboardVbo);
    const auto stride = static_cast<GLsizei>(sizeof(BillboardVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
}

GlRenderer::~GlRenderer() {
    for (Mesh& m : impl_->meshes) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteVertexArrays(1, &m.vao);
    }
    glDeleteProgram(impl_->program);
    glDeleteBuffers(1, &impl_->billboardVbo);
    glDeleteVertexArrays(1, &impl_->billboardVao);
    glDeleteProgram(impl_->billboardProgram);
}

bool GlRenderer::ok() const {
    return impl_->ok;
}

void GlRenderer::beginFrame(int width, int height, engine::Color clear) {
    glViewport(0, 0, width, height);
    glClearColor(clear.r, clear.g, clear.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::clearDepth() {
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::setCamera(const Mat4& view, const Mat4& projection) {
    impl_->viewProj = projection * view;
}

void GlRenderer::draw(Primitive shape, const Mat4& model, engine::Color color) {
    const Mesh& m = impl_->meshes[static_cast<int>(shape)];
    glUseProgram(impl_->program);
    glUniformMatrix4fv(impl_->uModel, 1, GL_FALSE, model.m);
    glUniformMatrix4fv(impl_->uViewProj, 1, GL_FALSE, impl_->viewProj.m);
    glUniform4f(impl_->uColor, color.r, color.g, color.b, color.a);
    glBindVertexArray(m.vao);
    glDrawArrays(GL_TRIANGLES, 0, m.count);
    glBindVertexArray(0);
}

void GlRenderer::drawBillboards(const std::vector<Billboard>& quads, engine::Vec3 right, engine::Vec3 up) {
    if (quads.empty() || !impl_->billboardProgram) return;
    std::vector<BillboardVertex>& v = impl_->billboardVertices;
    v.clear();
    for (const Billboard& q : quads) {
        const engine::Vec3 r = right * q.halfSize, u = up * q.halfSize;
        const engine::Vec3 corners[4] = {q.centre - r - u, q.centre + r - u, q.centre + r + u,
                                         q.centre - r + u};
        const float cx[4] = {-1, 1, 1, -1}, cy[4] = {-1, -1, 1, 1};
        for (int i : {0, 1, 2, 0, 2, 3})
            v.push_back({corners[i].x, corners[i].y, corners[i].z, cx[i], cy[i], q.color.r, q.color.g,
                         q.color.b, q.color.a});
    }
    glUseProgram(impl_->billboardProgram);
    glUniformMatrix4fv(impl_->uBillboardViewProj, 1, GL_FALSE, impl_->viewProj.m);
    glBindVertexArray(impl_->billboardVao);
    glBindBuffer(GL_ARRAY_BUFFER, impl_->billboardVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(BillboardVertex)), v.data(),
                 GL_STREAM_DRAW);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size()));
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace app::window
