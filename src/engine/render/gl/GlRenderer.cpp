// OpenGL drawing of cameras, sky, meshes, particles and the UI.
// Sections (search for "[SECTION] name"):
//   constants and shaders: the GLSL sources
//   programs and buffers: compiling, linking, buffer growth
//   set-up and tear-down: Init (uniform locations looked up once), Shutdown
//   meshes and textures on the GPU: uploads, packing, freeing what is gone
//   the frame: Draw
//   a camera: opaque, sky, transparent, particles
//   the UI: its draw list and atlas
#include "engine/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedWorld.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TexturePixels.h"

#if __has_include("engine/ui/UiSystem.h")
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiRoles.h"
#include "engine/ui/UiSystem.h"
// Guards the UI gathering in PrepareUi and the scene walk in PackWaitingPictures. The rest of the
// UI drawing compiles either way and works from the batch list.
#define ER_RENDER_HAS_UI 1
#else
#define ER_RENDER_HAS_UI 0
#endif

namespace engine {

namespace {

// [SECTION] constants and shaders

// Frames after which a picture's own texture that is not drawn leaves GL (about half a minute).
constexpr uint64_t kIdleFrames = 1800;

// The bend, fog distance and fog blend, shared by meshes and particles so both curve alike.
constexpr const char* kBendAndFog = R"(
uniform vec4 uBend;  // x bend, y bend (already scaled), x bias, y bias
vec4 Bend(vec4 viewPos, out float depth) {
    depth = -viewPos.z;
    float dx = max(0.0, depth - uBend.z);
    float dy = max(0.0, depth - uBend.w);
    viewPos.x += uBend.x * dx * dx;
    viewPos.y -= uBend.y * dy * dy;
    return viewPos;
}
)";

// The factor is the share of the object's own colour that is kept. With start 20, end 60 and depth
// 50 it is (60 - 50) / 40 = 0.25, so three quarters is fog. If the end is not beyond the start the
// division would fail, so fog becomes a hard edge: from the end distance on, pure fog colour.
constexpr const char* kFogFragment = R"(
uniform vec4 uFogColor;
uniform vec3 uFog;  // start, end, on
vec3 Fog(vec3 rgb, float depth) {
    if (uFog.z < 0.5) return rgb;
    float f = uFog.y > uFog.x ? clamp((uFog.y - depth) / (uFog.y - uFog.x), 0.0, 1.0)
                              : 1.0 - step(uFog.y, depth);
    return mix(uFogColor.rgb, rgb, f);
}
)";

// Needs Bend, which Init puts in front of this source. The instance matrix fills attribute
// locations 3 to 6, one per column, and MeshFor and DrawItems set them up by those numbers.
// Lighting uses the normal as it was before the bend.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModelView;  // per instance: view * model, made on the CPU
uniform mat4 uProj;
uniform vec4 uTexST;
out vec3 vNormal;
out vec2 vUv;
out float vDepth;
void main() {
    vec4 viewPos = Bend(aModelView * vec4(aPos, 1.0), vDepth);
    // The view only turns and moves, so the model's scale is still in these columns.
    mat3 m = mat3(aModelView);
    // Inverse-transpose of rotation * scale, without an inverse: divide by the squared scale.
    vec3 s2 = max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-12));
    vNormal = m * (aNormal / s2);
    vUv = aUv * uTexST.xy + uTexST.zw;
    gl_Position = uProj * viewPos;
}
)";

// Emission is added after lighting, so it shows in the dark, but before fog, so it still fades
// with distance. The normal is normalised here because interpolation between vertices shortens it.
constexpr const char* kMeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in float vDepth;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTex;
uniform int uUnlit;
uniform vec3 uLightDir;  // in the camera's space, like the normals
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 oColor;
void main() {
    // Textures are stored top row first; mesh coordinates have v going up.
    vec4 c = uColor * texture(uTex, vec2(vUv.x, 1.0 - vUv.y));
    vec3 rgb = c.rgb;
    if (uUnlit == 0) {
        float nd = max(dot(normalize(vNormal), -uLightDir), 0.0);
        rgb *= uAmbient + uLightColor * nd;
    }
    oColor = vec4(Fog(rgb + uEmission, vDepth), c.a);
}
)";

// Positions arrive in world space, already spread into quads by DrawParticles, so there is no
// model matrix. The locations must match the layout Init records for ParticleVertex.
constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
out float vDepth;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProj * Bend(uView * vec4(aPos, 1.0), vDepth);
}
)";

// With uRound set, the quad becomes a soft disc. The distance is 0 at the centre and 1 at the
// middle of an edge; alpha is full up to 0.5 and gone at 1, so at 0.75 half is left. Almost
// invisible pixels are discarded before the fog is worked out.
constexpr const char* kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vDepth;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uRound;
out vec4 oColor;
void main() {
    vec4 c = vColor * uColor * texture(uTex, vUv);
    if (uRound != 0) c.a *= 1.0 - smoothstep(0.5, 1.0, length(vUv * 2.0 - 1.0));
    if (c.a <= 0.002) discard;
    oColor = vec4(Fog(c.rgb, vDepth), c.a);
}
)";

// Needs no vertex buffer. Vertex numbers 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), a triangle
// whose middle part is exactly the screen square.
constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    // On the far plane, so the depth test leaves only the pixels nothing else covered.
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Turns each pixel back into a view direction, then blends from the horizon colour up to the top
// or down to the bottom. A texture multiplies that gradient rather than replacing it. It is read
// as a panorama: direction (0, 0, 1) gives the centre (0.5, 0.5), and straight up gives v = 0, the
// top row. The clamp keeps rounding from pushing acos outside its domain.
constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;  // of the camera's rotation only
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform float uRotation;  // radians
uniform sampler2D uTex;
uniform int uHasTex;
out vec4 oColor;
const float PI = 3.14159265;
void main() {
    vec4 p = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(p.xyz / p.w);
    float c = cos(uRotation), s = sin(uRotation);
    dir = vec3(c * dir.x - s * dir.z, dir.y, s * dir.x + c * dir.z);
    vec3 rgb = dir.y >= 0.0 ? mix(uHorizon.rgb, uTop.rgb, pow(dir.y, 0.6))
                            : mix(uHorizon.rgb, uBottom.rgb, pow(-dir.y, 0.6));
    if (uHasTex != 0) {
        vec2 uv = vec2(atan(dir.x, dir.z) / (2.0 * PI) + 0.5, acos(clamp(dir.y, -1.0, 1.0)) / PI);
        rgb *= texture(uTex, uv).rgb;
    }
    oColor = vec4(rgb, 1.0);
}
)";

// Positions are pixels from the top left, so y is flipped for GL. On a 540 by 960 screen, (0, 0)
// becomes (-1, 1) and (270, 480) becomes (0, 0).
constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = vColor * texture(uTex, vUv); }
)";

// [SECTION] programs and buffers

GLuint Compile(GLenum kind, const std::string& source, std::string* error) {
    // Returns 0 on failure, with the driver's log in error. The caller owns a shader that is
    // returned.
    GLuint s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (error) *error = std::string("a shader did not compile: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// On failure nothing is left behind: whichever shaders and program were made are deleted before 0
// is returned.
GLuint Link(const std::string& vs, const std::string& fs, std::string* error) {
    // GLSL wants the version line before any other code, so it is added here, ahead of the shared
    // functions that Init puts in front of each source.
    const std::string head = "#version 330 core\n";
    GLuint v = Compile(GL_VERTEX_SHADER, head + vs, error);
    if (!v) return 0;
    GLuint f = Compile(GL_FRAGMENT_SHADER, head + fs, error);
    if (!f) {
        glDeleteShader(v);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // An attached shader is only marked for deletion here; it goes when the program does. That way
    // a program's name is enough to free everything.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        if (error) *error = std::string("a shader program did not link: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// Gives -1 for a name the program does not use. GL ignores writes to location -1, which is why the
// same uniform code can serve programs with different uniforms.
GLint U(GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
}

// Compares the shared ownership, not the address. A mesh created where a destroyed one used to be
// has the same address but a different owner, so a stale cache entry is recognised. An empty
// weak_ptr does not match a live mesh either.
bool SameOwner(const std::weak_ptr<Mesh>& w, const MeshPtr& p) {
    return !w.owner_before(p) && !p.owner_before(w);
}
bool SameOwner(const std::weak_ptr<Texture>& w, const TexturePtr& p) {
    return !w.owner_before(p) && !p.owner_before(w);
}

// Grows a GL buffer to hold at least `bytes`, doubling so growth is rare; returns the capacity.
size_t Reserve(GLenum target, GLuint buffer, size_t capacity, size_t bytes) {
    // The buffer stays bound for the caller's glBufferSubData. Growing discards the old contents,
    // so callers upload everything again. With capacity 1000, a need of 1200 gives 2000 and a need
    // of 5000 gives 5000. The buffer keeps its name, so vertex layouts that refer to it stay
    // valid.
    glBindBuffer(target, buffer);
    if (bytes <= capacity) return capacity;
    size_t grown = std::max(bytes, capacity * 2);
    glBufferData(target, static_cast<GLsizeiptr>(grown), nullptr, GL_STREAM_DRAW);
    return grown;
}

}  // namespace

// [SECTION] set-up and tear-down

GlRenderer::GlRenderer() = default;
// Makes no GL calls of its own: Shutdown has to run earlier, while the context is still current,
// as GlBackend::Close does.
GlRenderer::~GlRenderer() = default;

// Needs a current context. A failure part-way leaves what was already made in the members, and
// Shutdown, reached through the backend's Close, frees it.
bool GlRenderer::Init(std::string* error) {
    std::string bend = kBendAndFog, fog = kFogFragment;
    meshProgram_ = Link(bend + kMeshVertex, fog + kMeshFragment, error);
    particleProgram_ = Link(bend + kParticleVertex, fog + kParticleFragment, error);
    skyProgram_ = Link(kSkyVertex, kSkyFragment, error);
    uiProgram_ = Link(kUiVertex, kUiFragment, error);
    if (!meshProgram_ || !particleProgram_ || !skyProgram_ || !uiProgram_) return false;

    // The core profile refuses to draw without a vertex array bound, even for the sky triangle,
    // which has no attributes.
    glGenVertexArrays(1, &emptyVao_);
    glGenBuffers(1, &instanceVbo_);

    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    // The vertex array remembers the layout together with the buffer bound at each
    // glVertexAttribPointer call, so DrawParticles only has to bind the array.
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    auto stride = static_cast<GLsizei>(sizeof(ParticleVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ParticleVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ParticleVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ParticleVertex, r)));

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glGenBuffers(1, &uiIbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    // The index buffer binding is part of the vertex array's state, so it must be made while
    // uiVao_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    // Unbound so that a later index buffer binding cannot change the UI's layout by accident.
    glBindVertexArray(0);

    // Stands in wherever there is no picture. It samples as 1, so the shaders' multiplication
    // leaves the plain colour.
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // A bound sampler overrides the texture's own filter and wrap settings. The same texture can
    // therefore repeat on a mesh and clamp on a particle, and TextureFor need not set filters.
    glGenSamplers(1, &repeatSampler_);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenSamplers(1, &clampSampler_);
    glSamplerParameteri(clampSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(clampSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(clampSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(clampSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    if (!atlas_.Init()) {
        if (error) *error = "could not make the interface texture";
        return false;
    }
    // The shaders read from texture unit 0, the unit used by the drawing code. The value stays
    // with the program, so once is enough, but the program must be in use when it is set.
    for (GLuint p : {meshProgram_, particleProgram_, skyProgram_, uiProgram_}) {
        glUseProgram(p);
        glUniform1i(U(p, "uTex"), 0);
    }
    glUseProgram(0);
    meshU_ = LocationsOf(meshProgram_);
    particleU_ = LocationsOf(particleProgram_);
    skyU_ = LocationsOf(skyProgram_);
    uiU_ = LocationsOf(uiProgram_);
    // Drawing from a given first instance is core from GL 4.2. A 3.3 context may still offer it,
    // either as a newer version or through the extension; DrawItems has another route if not.
    baseInstance_ = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_base_instance");
    return true;
}

// One list serves the four programs; names a program lacks come out as -1 and are ignored when
// written.
GlRenderer::Locations GlRenderer::LocationsOf(uint32_t p) {
    Locations u;
    u.view = U(p, "uView");
    u.proj = U(p, "uProj");
    u.bend = U(p, "uBend");
    u.fogColor = U(p, "uFogColor");
    u.fog = U(p, "uFog");
    u.ambient = U(p, "uAmbient");
    u.lightDir = U(p, "uLightDir");
    u.lightColor = U(p, "uLightColor");
    u.color = U(p, "uColor");
    u.emission = U(p, "uEmission");
    u.unlit = U(p, "uUnlit");
    u.texST = U(p, "uTexST");
    u.round = U(p, "uRound");
    u.invViewProj = U(p, "uInvViewProj");
    u.top = U(p, "uTop");
    u.horizon = U(p, "uHorizon");
    u.bottom = U(p, "uBottom");
    u.rotation = U(p, "uRotation");
    u.hasTex = U(p, "uHasTex");
    u.screen = U(p, "uScreen");
    return u;
}

// Requires the context to be current. Names are zeroed as they are deleted, so it can follow a
// failed Init or an earlier Shutdown.
void GlRenderer::Shutdown() {
    for (auto& [key, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        // A mesh may outlive the renderer, so its handle is cleared to stop it naming a GL object
        // that no longer exists.
        if (auto live = m.owner.lock()) live->gpuHandle = 0, live->gpuVersion = 0;
    }
    meshes_.clear();
    for (auto& [key, t] : textures_) {
        glDeleteTextures(1, &t.name);
        if (auto live = t.owner.lock()) live->gpuHandle = 0, live->gpuVersion = 0;
    }
    textures_.clear();
    for (GLuint* p : {&meshProgram_, &particleProgram_, &skyProgram_, &uiProgram_}) {
        if (*p) glDeleteProgram(*p);
        *p = 0;
    }
    for (GLuint* b : {&instanceVbo_, &particleVbo_, &uiVbo_, &uiIbo_}) {
        if (*b) glDeleteBuffers(1, b);
        *b = 0;
    }
    for (GLuint* v : {&emptyVao_, &particleVao_, &uiVao_}) {
        if (*v) glDeleteVertexArrays(1, v);
        *v = 0;
    }
    atlas_.Shutdown();
    if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
    whiteTexture_ = 0;
    for (GLuint* s : {&repeatSampler_, &clampSampler_}) {
        if (*s) glDeleteSamplers(1, s);
        *s = 0;
    }
    // New buffers start without storage. A capacity left over here would make Reserve skip the
    // allocation after another Init.
    instanceCapacity_ = particleCapacity_ = uiVertexCapacity_ = uiIndexCapacity_ = 0;
}

// [SECTION] meshes and textures on the GPU

const GlRenderer::GpuMesh* GlRenderer::MeshFor(const MeshPtr& mesh) {
    // Creates an empty entry on first sight. The returned pointer refers into the map and is null
    // when the mesh cannot be drawn.
    GpuMesh& g = meshes_[mesh.get()];
    if (!SameOwner(g.owner, mesh)) {
        // A new mesh, or a new one at the address of one that is gone: start afresh.
        g.owner = mesh;
        g.version = 0;
    }
    // The usual path: nothing is uploaded while the version is unchanged. Whoever edits a mesh
    // must change its version for the edit to show.
    if (g.vao != 0 && g.version == mesh->version) return g.usable ? &g : nullptr;

    const Mesh& m = *mesh;
    g.version = m.version;
    // Stays false until the upload is complete, so a bad new version does not draw with the old
    // version's buffers.
    g.usable = false;
    size_t n = m.positions.size();
    // GL would read past the vertex buffer for an index that is too large. With 4 vertices the
    // highest valid index is 3, and 7 indices fail because they are not whole triangles. An empty
    // mesh fails too.
    bool indicesOk = !m.indices.empty() && m.indices.size() % 3 == 0 &&
                     std::all_of(m.indices.begin(), m.indices.end(), [n](uint32_t i) { return i < n; });
    if (!indicesOk) {
        Debug::LogWarning("mesh \"" + m.name +
                          "\" has indices outside its vertices or no whole triangles; not drawn");
        return nullptr;
    }
    // Interleave position, normal and uv; missing normals and uvs get plain defaults.
    meshScratch_.clear();
    meshScratch_.reserve(n * 8);
    for (size_t i = 0; i < n; ++i) {
        Vector3 p = m.positions[i];
        Vector3 nn = i < m.normals.size() ? m.normals[i] : Vector3::up();
        Vector2 uv = i < m.uvs.size() ? m.uvs[i] : Vector2{};
        for (float f : {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y}) meshScratch_.push_back(f);
    }
    // The GL objects are made once and reused by later versions, so the instance layout that
    // DrawItems stored in this vertex array stays in force.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(meshScratch_.size() * sizeof(float)),
                 meshScratch_.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    // Eight floats make 32 bytes per vertex: position at byte 0, normal at 12, uv at 24. The
    // locations are those declared in kMeshVertex.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    // A divisor of 1 advances the matrix columns once per instance instead of once per vertex.
    // Their pointers are set in DrawItems, which knows where the instances lie.
    for (GLuint col = 0; col < 4; ++col) {
        glEnableVertexAttribArray(3 + col);
        glVertexAttribDivisor(3 + col, 1);
    }
    glBindVertexArray(0);
    // The upload unbound the vertex array, so DrawItems must not believe its last one is still
    // bound.
    boundVao_ = 0;
    g.indexCount = static_cast<int32_t>(m.indices.size());
    g.usable = true;
    mesh->gpuHandle = g.vao;
    mesh->gpuVersion = m.version;
    return &g;
}

uint32_t GlRenderer::TextureFor(const TexturePtr& texture) {
    if (!texture) return whiteTexture_;
    GpuTexture& g = textures_[texture.get()];
    // A different texture now lives at this address. The GL name is kept and refilled, but the
    // version is reset so that the old picture is not taken for the new one.
    if (!SameOwner(g.owner, texture)) {
        g.owner = texture;
        g.version = 0;
    }
    // Stamped before the early return, so a texture that is drawn from the cache does not look
    // idle to FreeExpired.
    g.lastDrawn = frame_;
    if (g.name != 0 && g.version == texture->version) return g.usable ? g.name : whiteTexture_;
    const Texture& t = *texture;
    g.version = t.version;
    g.usable = false;
    TexturePixels& store = TexturePixels::Shared();
    // The store supplies the pixels even if they have been packed away since the last upload; null
    // means there are none that fit the texture's size.
    const uint8_t* rgba = store.Get(texture);
    if (!rgba) {
        Debug::LogWarning("texture \"" + t.name + "\" has " + std::to_string(t.rgba.size()) + " bytes for " +
                          std::to_string(t.width) + "x" + std::to_string(t.height) + " pixels; drawn plain");
        return whiteTexture_;
    }
    if (!g.name) glGenTextures(1, &g.name);
    glBindTexture(GL_TEXTURE_2D, g.name);
    // Rows are tightly packed, so GL must not assume padding between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (g.width == t.width && g.height == t.height) {
        // Same size (a label's new text, a picture redrawn): keep the storage.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    } else {
        // One level only: said before the storage is made, so none is made for smaller ones.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        g.width = t.width;
        g.height = t.height;
    }
    // GL has the pixels now; ours are packed away until they are needed again.
    store.Release(texture);
    g.usable = true;
    texture->gpuHandle = g.name;
    texture->gpuVersion = t.version;
    return g.name;
}

void GlRenderer::PackWaitingPictures() {
#if ER_RENDER_HAS_UI
    // Pages and boxes that are not showing hold their pictures from the start; only GL reads
    // them in the window, and it can as well read them packed.
    TexturePixels& store = TexturePixels::Shared();
    // An explicit stack replaces recursion, so a deep scene cannot exhaust the call stack, and the
    // vector keeps its memory between walks. Visiting order does not matter here.
    std::vector<const Transform*>& stack = walkScratch_;
    stack.assign(World::Get().roots().begin(), World::Get().roots().end());
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        // The Graphic test comes first so that the slower dynamic_cast is spared for components
        // that cannot be a RawImage.
        for (const auto& c : t->gameObject()->components()) {
            if (const auto* image = UiRoles::As<Image>(c.get())) {
                if (image->sprite) store.Release(image->sprite->texture);
            } else if (const auto* raw =
                           UiRoles::Is<Graphic>(c.get()) ? dynamic_cast<const RawImage*>(c.get()) : nullptr) {
                store.Release(raw->texture);
            }
        }
        stack.insert(stack.end(), t->children().begin(), t->children().end());
    }
#endif
}

// Called from Draw before the frame has bound anything, so no object deleted here is in use by a
// half-drawn frame.
void GlRenderer::FreeExpired() {
    atlas_.Sweep();
    TexturePixels::Shared().Sweep();
    PackWaitingPictures();
#ifdef __GLIBC__
    // Pictures, labels and scenes come and go and leave free pages all over the heap, which the
    // allocator gives back only from its top; handing them back now and then keeps the window's
    // memory flat (about a millisecond every few seconds).
    malloc_trim(0);
#endif
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            // erase returns the next entry, so the iterator moves on only in the other branch;
            // advancing here too would skip one.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    // A picture of its own not drawn for a while (a box that closed) leaves GL too, when its
    // pixels can be uploaded again from their packed copy.
    for (auto it = textures_.begin(); it != textures_.end();) {
        TexturePtr live = it->second.owner.lock();
        // Checked every 300 frames, so an idle texture leaves between 1800 and 2099 frames after
        // it was last drawn. The Has test keeps a texture whose pixels could not be restored. If
        // the picture is shown again, TextureFor finds no entry and uploads it afresh.
        bool idle = live && frame_ - it->second.lastDrawn >= kIdleFrames && TexturePixels::Shared().Has(live);
        if (!live || idle) {
            glDeleteTextures(1, &it->second.name);
            if (live) live->gpuHandle = 0, live->gpuVersion = 0;
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// [SECTION] the frame

void GlRenderer::Draw(int width, int height) {
    // The counts cover a single frame, so they start again from zero.
    stats_ = {};
    if (++frame_ % 300 == 0) FreeExpired();
    glViewport(0, 0, width, height);
    // The scissor box and the depth mask also limit glClear. Left over from earlier drawing, they
    // would leave part of the old frame or its depth behind.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The UI is gathered first and its pictures uploaded before any 3D work is queued: with
    // software GL a texture upload behind queued drawing stalls until that drawing is done.
    PrepareUi(width, height);
    stats_.uiAtlasResets = atlas_.resets();

    Camera::AllEnabled(cameras_);
    // Cameras are drawn one over another in list order, and the UI goes on top of them all.
    for (Camera* c : cameras_) DrawCamera(*c);
    stats_.cameras = static_cast<int>(cameras_.size());
    DrawUi(width, height);
    atlas_.Trim();
    TexturePixels::Shared().Trim();
    glBindVertexArray(0);
    glUseProgram(0);
}

// [SECTION] a camera: opaque, sky, transparent, particles

void GlRenderer::DrawCamera(const Camera& camera) {
    // Depth keeps the colours already there but clears depth, so this camera draws over earlier
    // ones. Nothing keeps both, so its objects are also hidden by what is nearer from before.
    // Skybox skips the colour clear because the sky fills the pixels left uncovered.
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:  // the sky itself is drawn after the opaque objects
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor: {
            Color b = camera.backgroundColor;
            glClearColor(b.r, b.g, b.b, 1);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    // Fills the lists and the view and projection matrices that the rest of this method,
    // SetSceneUniforms and DrawParticles read, so it has to come first.
    queue_.Build(camera);
    stats_.culled += queue_.culled();

    // Every instance matrix of this camera in one upload; batches then point into it.
    instanceData_.clear();
    // Opaque before transparent: DrawItems counts on this order to find its matrices. With 5
    // opaque items, transparent item 2 is instance 7.
    for (const auto* list : {&queue_.opaque(), &queue_.transparent()})
        for (const DrawItem& d : *list) {
            Matrix4x4 mv = queue_.view * d.model;
            instanceData_.insert(instanceData_.end(), mv.m, mv.m + 16);
        }
    if (!instanceData_.empty()) {
        size_t bytes = instanceData_.size() * sizeof(float);
        instanceCapacity_ = Reserve(GL_ARRAY_BUFFER, instanceVbo_, instanceCapacity_, bytes);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceData_.data());
    }

    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth exactly 1, equal to the cleared value, so a plain less-than test would
    // reject it.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our meshes wind outward-facing in the game's left-handed world; the view flips z, so
    // front faces reach the screen clockwise.
    glFrontFace(GL_CW);
    glUseProgram(meshProgram_);
    // Uniforms go to the program in use, so glUseProgram must come just before.
    SetSceneUniforms(meshProgram_, meshU_);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawItems(queue_.opaque(), false);
    // Behind everything opaque, so only the pixels left uncovered pay for the sky.
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        // The sky triangle winds counter-clockwise, which counts as a back face here, so culling
        // would remove it.
        glDisable(GL_CULL_FACE);
        DrawSky(camera);
        glEnable(GL_CULL_FACE);
        // DrawSky left its own program in use. The scene uniforms set earlier are still stored in
        // the mesh program and need no second upload.
        glUseProgram(meshProgram_);
    }
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target stays opaque. Drawing alpha 0.5 over 1 gives
    // 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by opaque ones but write no depth, so they do not cut
    // away others drawn after them.
    glDepthMask(GL_FALSE);
    DrawItems(queue_.transparent(), true);
    glDisable(GL_CULL_FACE);
    DrawParticles();
    // Depth writes go back on so that the next camera's clear and opaque objects work.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

// The program p must be in use and u must be its own locations. Uniforms it lacks, such as the
// view matrix in the mesh program, are skipped by GL.
void GlRenderer::SetSceneUniforms(GLuint p, const Locations& u) {
    glUniformMatrix4fv(u.view, 1, GL_FALSE, queue_.view.m);
    glUniformMatrix4fv(u.proj, 1, GL_FALSE, queue_.projection.m);
    // Without a curved world the bend is zero, which makes Bend return the position unchanged.
    const CurvedWorld* curve = CurvedWorld::Current();
    if (curve)
        glUniform4f(u.bend, curve->xBend * CurvedWorld::kScale, curve->yBend * CurvedWorld::kScale,
                    curve->xBias, curve->yBias);
    else
        glUniform4f(u.bend, 0, 0, 0, 0);
    Color fc = RenderSettings::fogColor;
    glUniform4f(u.fogColor, fc.r, fc.g, fc.b, 1);
    glUniform3f(u.fog, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                RenderSettings::fog ? 1.0f : 0.0f);
    if (p == meshProgram_) {
        Color a = RenderSettings::ambientLight;
        glUniform3f(u.ambient, a.r, a.g, a.b);
        const Light* light = Light::Current();
        // The shader's normals are in camera space, so the light direction is turned there too.
        // With no light the direction is arbitrary and the colour black, leaving ambient light
        // alone.
        Vector3 dir = queue_.view.MultiplyVector(light ? light->direction() : Vector3::down());
        Color lc = light ? light->color * light->intensity : Color::black();
        glUniform3f(u.lightDir, dir.x, dir.y, dir.z);
        glUniform3f(u.lightColor, lc.r, lc.g, lc.b);
    }
}

void GlRenderer::DrawItems(const std::vector<DrawItem>& items, bool transparent) {
    const GLint uColor = meshU_.color, uEmission = meshU_.emission, uUnlit = meshU_.unlit,
                uTexST = meshU_.texST;
    // Where this list starts in the shared instance buffer filled by DrawCamera.
    size_t base = transparent ? queue_.opaque().size() : 0;
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, repeatSampler_);
    // Remembered only within this call, since other drawing changes the uniforms' texture and
    // sampler in between.
    const Material* boundMaterial = nullptr;
    boundVao_ = 0;
    for (size_t i = 0; i < items.size();) {
        const DrawItem& first = items[i];
        size_t j = i + 1;
        // Neighbours with the same mesh and material become one instanced draw. The order is kept,
        // so A A A B A takes three draws: three instances, then one, then one.
        while (j < items.size() && items[j].mesh->get() == first.mesh->get() &&
               items[j].material->get() == first.material->get())
            ++j;
        const GpuMesh* gm = MeshFor(*first.mesh);
        if (gm) {
            const Material& mat = **first.material;
            // Consecutive runs often differ only in mesh; the material's uniforms and texture are
            // then left as they are.
            if (&mat != boundMaterial) {
                boundMaterial = &mat;
                glUniform4f(uColor, mat.color.r, mat.color.g, mat.color.b, mat.color.a);
                glUniform3f(uEmission, mat.emission.r, mat.emission.g, mat.emission.b);
                glUniform1i(uUnlit, mat.unlit ? 1 : 0);
                glUniform4f(uTexST, mat.textureScale.x, mat.textureScale.y, mat.textureOffset.x,
                            mat.textureOffset.y);
                glBindTexture(GL_TEXTURE_2D, TextureFor(mat.texture));
            }
            // MeshFor zeroes boundVao_ when it uploads, which forces the bind here even if the
            // same array was bound before.
            if (gm->vao != boundVao_) {
                boundVao_ = gm->vao;
                glBindVertexArray(gm->vao);
            }
            if (baseInstance_) {
                // The layout points at the start of the instance buffer once; the draw says
                // where its instances start.
                if (!gm->instancesBound) {
                    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
                    for (GLuint col = 0; col < 4; ++col)
                        glVertexAttribPointer(3 + col, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float),
                                              reinterpret_cast<void*>(col * 4 * sizeof(float)));
                    const_cast<GpuMesh*>(gm)->instancesBound = true;
                }
                // The base instance shifts where the per-instance columns are read, so the
                // pointers need not move between draws.
                glDrawElementsInstancedBaseInstance(GL_TRIANGLES, gm->indexCount, GL_UNSIGNED_INT, nullptr,
                                                    static_cast<GLsizei>(j - i),
                                                    static_cast<GLuint>(base + i));
            } else {
                glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
                // Without base instances the pointers themselves are moved to the run. Each matrix
                // is 64 bytes, so a run starting at instance 8 begins at byte 512.
                size_t offset = (base + i) * 16 * sizeof(float);
                for (GLuint col = 0; col < 4; ++col)
                    glVertexAttribPointer(3 + col, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float),
                                          reinterpret_cast<void*>(offset + col * 4 * sizeof(float)));
                glDrawElementsInstanced(GL_TRIANGLES, gm->indexCount, GL_UNSIGNED_INT, nullptr,
                                        static_cast<GLsizei>(j - i));
            }
            ++stats_.drawCalls;
            stats_.instances += static_cast<int>(j - i);
        }
        // Skips the whole run, including one whose mesh could not be drawn.
        i = j;
    }
}

// Puts the quads of all the systems into one buffer, uploads it once, then draws each system's
// slice with its own material. Both loops must go through the systems in the same order.
void GlRenderer::DrawParticles() {
    const auto& systems = queue_.particles();
    if (systems.empty()) return;
    // Camera-facing quads: the camera's right and up axes in world space, from the view matrix rows.
    const Matrix4x4& v = queue_.view;
    Vector3 right{v.at(0, 0), v.at(0, 1), v.at(0, 2)};
    Vector3 up{v.at(1, 0), v.at(1, 1), v.at(1, 2)};
    particleVerts_.clear();
    for (const ParticleSystem* ps : systems) {
        bool local = ps->simulationSpace == ParticleSimulationSpace::Local;
        // Particles simulated locally are stored relative to their system and move with it. The
        // transform applies to the centre only, so scaling the system does not change a particle's
        // size.
        Matrix4x4 toWorld = local ? ps->transform()->localToWorldMatrix() : Matrix4x4::Identity();
        for (const Particle& p : ps->particles()) {
            Vector3 c = local ? toWorld.MultiplyPoint(p.position) : p.position;
            // Half the size in each direction: a particle of size 2 reaches 1 unit from its
            // centre.
            Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            Vector3 corners[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
            // Corner 0 is the lower left and takes v = 1, because textures are stored with their
            // top row first.
            const float uvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            // Two triangles that share the diagonal from corner 0 to corner 2.
            for (int k : {0, 1, 2, 0, 2, 3})
                particleVerts_.push_back({corners[k].x, corners[k].y, corners[k].z, uvs[k][0], uvs[k][1],
                                          p.color.r, p.color.g, p.color.b, p.color.a});
        }
    }
    size_t bytes = particleVerts_.size() * sizeof(ParticleVertex);
    particleCapacity_ = Reserve(GL_ARRAY_BUFFER, particleVbo_, particleCapacity_, bytes);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), particleVerts_.data());

    GLuint p = particleProgram_;
    glUseProgram(p);
    SetSceneUniforms(p, particleU_);
    const GLint uColor = particleU_.color, uRound = particleU_.round;
    glBindVertexArray(particleVao_);
    glBindSampler(0, clampSampler_);
    GLint first = 0;
    for (const ParticleSystem* ps : systems) {
        // Six vertices per particle, matching the loop above; first then points at the next
        // system's slice.
        auto count = static_cast<GLsizei>(ps->particles().size() * 6);
        const Material* m = ps->material.get();
        Color tint = m ? m->color : Color::white();
        glUniform4f(uColor, tint.r, tint.g, tint.b, tint.a);
        // A particle without a texture would be a hard square, so the shader rounds it off.
        glUniform1i(uRound, m && m->texture ? 0 : 1);
        glBindTexture(GL_TEXTURE_2D, TextureFor(m ? m->texture : nullptr));
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
        ++stats_.drawCalls;
        stats_.particles += static_cast<int>(ps->particles().size());
    }
}

void GlRenderer::DrawSky(const Camera& camera) {
    // The sky only turns with the camera; its position does not matter.
    Matrix4x4 rot = Matrix4x4::View(Vector3::zero(), camera.transform()->rotation());
    // Undoes projection and rotation together, so the shader can turn a screen position into a
    // direction.
    Matrix4x4 inv = (camera.projectionMatrix() * rot).inverse();
    GLuint p = skyProgram_;
    glUseProgram(p);
    glUniformMatrix4fv(skyU_.invViewProj, 1, GL_FALSE, inv.m);
    Color t = RenderSettings::skyTopColor, h = RenderSettings::skyHorizonColor,
          b = RenderSettings::skyBottomColor;
    glUniform4f(skyU_.top, t.r, t.g, t.b, 1);
    glUniform4f(skyU_.horizon, h.r, h.g, h.b, 1);
    glUniform4f(skyU_.bottom, b.r, b.g, b.b, 1);
    // The setting is in degrees, the shader works in radians.
    glUniform1f(skyU_.rotation, RenderSettings::skyRotation * kDeg2Rad);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, repeatSampler_);
    GLuint tex = TextureFor(RenderSettings::skyTexture);
    // TextureFor also gives the white texture when a picture has no usable pixels, so comparing
    // with it covers both cases and leaves the plain gradient.
    glUniform1i(skyU_.hasTex, tex != whiteTexture_ ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, tex);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The sky is tested against depth but must not write it.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++stats_.drawCalls;
}

// [SECTION] the UI

void GlRenderer::PrepareUi(int width, int height) {
#if ER_RENDER_HAS_UI
    ui_.Clear();
    UiSystem::BuildDrawList(ui_, width, height);
#else
    (void)width;
    (void)height;
#endif
    // Cleared before the early return, so that DrawUi finds nothing left from the frame before.
    uiDraws_.clear();
    if (ui_.batches.empty()) return;
    const size_t vertexCount = ui_.vertices.size();
    // Batches that point outside their own list would make GL read out of bounds: skip them.
    for (const UiBatch& b : ui_.batches) {
        UiDraw d;
        // Added as size_t, so a huge first index cannot wrap round in 32 bits and pass the test.
        // The loop that follows then checks each index against the vertex count.
        d.skip = b.indexCount == 0 || static_cast<size_t>(b.firstIndex) + b.indexCount > ui_.indices.size();
        for (uint32_t k = b.firstIndex; !d.skip && k < b.firstIndex + b.indexCount; ++k)
            if (ui_.indices[k] >= vertexCount) d.skip = true;
        uiDraws_.push_back(d);
    }

    // Place every picture of this frame; when the atlas fills up, start it over once and place
    // them all again, and let whatever still does not fit draw from its own texture.
    uiVertices_.assign(ui_.vertices.begin(), ui_.vertices.end());
    uiRemapped_.assign(vertexCount, 0);
    float uvs[4];
    // The second round runs only if the first found the atlas full. Reset makes earlier placements
    // worthless, so every batch is placed again, and a picture that still does not fit falls
    // through to TextureFor.
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool full = false;
        for (size_t i = 0; i < ui_.batches.size() && !full; ++i) {
            const UiBatch& b = ui_.batches[i];
            UiDraw& d = uiDraws_[i];
            if (d.skip) continue;
            // Batches without a picture use the atlas as well, at its white spot, so they can
            // share a draw call with pictures around them.
            d.texture = atlas_.texture();
            if (!b.texture) continue;
            if (GlUiAtlas::Accepts(b.texture, TexturePixels::Shared())) {
                if (atlas_.Place(b.texture, TexturePixels::Shared(), uvs)) continue;
                if (attempt == 0) {
                    full = true;
                    continue;
                }
            }
            d.texture = TextureFor(b.texture);
        }
        if (!full) break;
        atlas_.Reset();
    }
    // Atlas coordinates for the vertices of atlas batches (each vertex once, should batches share).
    float white[2];
    atlas_.WhiteUv(white);
    for (size_t i = 0; i < ui_.batches.size(); ++i) {
        const UiBatch& b = ui_.batches[i];
        const UiDraw& d = uiDraws_[i];
        // A batch with its own texture keeps its coordinates, since they already span the whole
        // picture.
        if (d.skip || d.texture != atlas_.texture()) continue;
        bool plain = !b.texture;
        if (!plain && !atlas_.Place(b.texture, TexturePixels::Shared(), uvs))
            continue;  // placed above: only looks up
        for (uint32_t k = b.firstIndex; k < b.firstIndex + b.indexCount; ++k) {
            uint32_t v = ui_.indices[k];
            // A vertex may be used by several triangles. Remapping it twice would shrink its
            // coordinates into the rectangle a second time and sample the wrong place.
            if (uiRemapped_[v]) continue;
            uiRemapped_[v] = 1;
            UiVertex& out = uiVertices_[v];
            if (plain) {
                out.u = white[0];
                out.v = white[1];
            } else {
                // Maps 0 to 1 onto the picture's rectangle: if that runs from 0.25 to 0.5, u = 0.5
                // becomes 0.25 + 0.5 * 0.25 = 0.375.
                out.u = uvs[0] + out.u * (uvs[2] - uvs[0]);
                out.v = uvs[1] + out.v * (uvs[3] - uvs[1]);
            }
        }
    }
}

// Uses what PrepareUi left for this frame, so it must follow it. Batches are drawn in list order,
// since later ones cover earlier ones and there is no depth test.
void GlRenderer::DrawUi(int width, int height) {
    if (uiDraws_.empty() || uiVertices_.empty()) return;
    GLuint p = uiProgram_;
    glUseProgram(p);
    glUniform2f(uiU_.screen, static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
    // Bound before the index buffer is touched, because that binding belongs to the vertex array.
    glBindVertexArray(uiVao_);
    size_t vb = uiVertices_.size() * sizeof(UiVertex), ib = ui_.indices.size() * sizeof(uint32_t);
    uiVertexCapacity_ = Reserve(GL_ARRAY_BUFFER, uiVbo_, uiVertexCapacity_, vb);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vb), uiVertices_.data());
    uiIndexCapacity_ = Reserve(GL_ELEMENT_ARRAY_BUFFER, uiIbo_, uiIndexCapacity_, ib);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ib), ui_.indices.data());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, clampSampler_);
    // Zero matches no batch's texture, so the first draw binds one.
    GLuint bound = 0;
    for (size_t i = 0; i < ui_.batches.size();) {
        const UiBatch& b = ui_.batches[i];
        const UiDraw& d = uiDraws_[i];
        if (d.skip) {
            if (b.view) {
                DrawView(b, width, height);
                // Forgets the bound texture, so the next batch binds its own again.
                bound = 0;
            }
            ++i;
            continue;
        }
        // Following batches with the same texture and clip whose indices continue this one's
        // go in the same draw call.
        uint32_t count = b.indexCount;
        size_t j = i + 1;
        // Indices 0 to 5 followed by a batch starting at 6 join into one draw of 12 if that batch
        // has 6 indices. A skipped batch ends the run, which keeps a view at its place in the
        // order.
        for (; j < ui_.batches.size(); ++j) {
            const UiBatch& n = ui_.batches[j];
            const UiDraw& nd = uiDraws_[j];
            if (nd.skip || nd.texture != d.texture || n.clip != b.clip ||
                (b.clip && !(n.clipRect == b.clipRect)) || n.firstIndex != b.firstIndex + count)
                break;
            count += n.indexCount;
        }
        if (b.clip) {
            // Clip rectangles come top-left based; GL's scissor counts from the bottom.
            int x = static_cast<int>(std::floor(b.clipRect.x));
            int y = static_cast<int>(std::floor(b.clipRect.y));
            // The edges are rounded outwards, so a partly covered pixel is not cut off. With y
            // 10.5 and height 20, the rows run from 10 to 31, so h is 21; in a window 100 high the
            // scissor then starts at 100 - 31 = 69.
            int w = std::max(0, static_cast<int>(std::ceil(b.clipRect.x + b.clipRect.width)) - x);
            int h = std::max(0, static_cast<int>(std::ceil(b.clipRect.y + b.clipRect.height)) - y);
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, height - (y + h), w, h);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (d.texture != bound) {
            glBindTexture(GL_TEXTURE_2D, d.texture);
            bound = d.texture;
        }
        // With an index buffer bound, the last argument is a byte offset into it: first index 6
        // means byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(b.firstIndex) * sizeof(uint32_t)));
        ++stats_.drawCalls;
        ++stats_.uiDrawCalls;
        stats_.uiBatches += static_cast<int>(j - i);
        i = j;
    }
    // Switched off so that a clip rectangle does not limit later drawing.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace engine
