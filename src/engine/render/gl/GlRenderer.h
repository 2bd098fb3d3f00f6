// Draws the world and the UI with OpenGL 3.3 core into the current context, per camera: opaque
// batches (instanced by mesh and material), the sky behind them, transparent items far to near,
// particles; then the UI draw list from one shared texture (GlUiAtlas) on top. Meshes and
// textures are uploaded once and again only when their version changes;
// GPU copies of assets that no longer exist are freed from time to time. Per-frame buffers are
// kept and reused, so a settled scene draws without allocating.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/gl/GlUiAtlas.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Camera;
class MeshRenderer;
class Transform;

struct GlFrameStats {
    int cameras = 0;
    int drawCalls = 0;
    int instances = 0;
    int culled = 0;  // objects left out as wholly out of view
    int particles = 0;
    int uiBatches = 0;  // UI batches drawn (several may share one draw call)
    int uiDrawCalls = 0;
    int uiAtlasResets = 0;  // times the shared UI texture has filled up and started over, so far
};

class GlRenderer {
  public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Compiles the shaders and makes the shared buffers; needs a current context.
    bool Init(std::string* error);
    // Frees every GPU object; the context must still be current.
    void Shutdown();

    // Draws one frame into the bound framebuffer of `width` x `height` pixels.
    void Draw(int width, int height);
    const GlFrameStats& stats() const { return stats_; }

  private:
    struct GpuMesh {
        std::weak_ptr<Mesh> owner;
        uint32_t vao = 0, vbo = 0, ibo = 0;
        int32_t indexCount = 0;
        uint64_t version = 0;
        bool usable = false;
        bool instancesBound = false;  // its instance attributes point at the instance buffer
    };
    struct GpuTexture {
        std::weak_ptr<Texture> owner;
        uint32_t name = 0;
        int width = 0, height = 0;  // of the storage made for `name`
        uint64_t version = 0;
        bool usable = false;
        uint64_t lastDrawn = 0;  // frame
    };
    struct ParticleVertex {
        float x, y, z, u, v;
        float r, g, b, a;
    };

    const GpuMesh* MeshFor(const MeshPtr& mesh);
    uint32_t TextureFor(const TexturePtr& texture);  // the white texture when none or unusable
    void FreeExpired();
    // Packs the pictures of every image in the world, shown or not (see TexturePixels).
    void PackWaitingPictures();

    void DrawCamera(const Camera& camera);
    void DrawSky(const Camera& camera);
    // Uniform locations of a program, looked up once when it is linked (-1: not in it).
    struct Locations {
        int32_t view = -1, proj = -1, bend = -1, fogColor = -1, fog = -1, ambient = -1, lightDir = -1,
                lightColor = -1, color = -1, emission = -1, unlit = -1, texST = -1, round = -1,
                invViewProj = -1, top = -1, horizon = -1, bottom = -1, rotation = -1, hasTex = -1,
                screen = -1;
    };
    static Locations LocationsOf(uint32_t program);
    void SetSceneUniforms(uint32_t program, const Locations& u);
    void DrawItems(const std::vector<DrawItem>& items, bool transparent);
    void DrawParticles();
    void PrepareUi(int width, int height);
    void DrawUi(int width, int height);
    // A model view inside the UI, in its rectangle (GlRendererViews.cpp).
    void DrawView(const UiBatch& batch, int width, int height);

    uint32_t meshProgram_ = 0, particleProgram_ = 0, skyProgram_ = 0, uiProgram_ = 0;
    Locations meshU_, particleU_, skyU_, uiU_;
    // Instanced draws can start at any instance (GL 4.2 or ARB_base_instance): each mesh's
    // layout then points at the instance buffer once, and a batch is one draw call.
    bool baseInstance_ = false;
    uint32_t boundVao_ = 0;  // while drawing items: the mesh layout bound last (0: unknown)
    uint32_t emptyVao_ = 0;
    uint32_t instanceVbo_ = 0;
    size_t instanceCapacity_ = 0;
    uint32_t particleVao_ = 0, particleVbo_ = 0;
    size_t particleCapacity_ = 0;
    uint32_t uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0;
    size_t uiVertexCapacity_ = 0, uiIndexCapacity_ = 0;
    uint32_t whiteTexture_ = 0;
    uint32_t repeatSampler_ = 0, clampSampler_ = 0;

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture*, GpuTexture> textures_;
    uint64_t frame_ = 0;

    RenderQueue queue_;
    std::vector<float> instanceData_;
    std::vector<ParticleVertex> particleVerts_;
    std::vector<Camera*> cameras_;
    UiDrawList ui_;
    // Per UI batch: the texture it draws from and whether it is drawn at all.
    struct UiDraw {
        uint32_t texture = 0;
        bool skip = false;
    };
    std::vector<UiDraw> uiDraws_;
    std::vector<UiVertex> uiVertices_;  // the list's vertices with atlas coordinates
    std::vector<uint8_t> uiRemapped_;
    GlUiAtlas atlas_;
    std::vector<float> meshScratch_;
    std::vector<const Transform*> walkScratch_;
    std::vector<std::pair<const MeshRenderer*, Matrix4x4>> viewScratch_;
    GlFrameStats stats_;
};

}  // namespace engine
