#include "engine/render/pipeline/render_system.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <stdexcept>

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/pipeline/lighting.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

/// Shader clocks start again after this many seconds, before floats get too coarse for smooth motion.
constexpr double ClockPeriod = 4 * 3600;
/// The sky is drawn above the horizon only; below it the view is cleared to this property of its material.
constexpr PropertyId HorizonColor = "_HorizonColor";

template <class Interface>
Interface* FindRunning(const Camera& camera) {
    for (const auto& component : camera.GetGameObject()->Components())
        if (auto* match = dynamic_cast<Interface*>(component.get()); match && component->IsActiveAndEnabled())
            return match;
    return nullptr;
}

void AfterCamera(const Camera& camera) {
    if (auto* hook = FindRunning<IPostRender>(camera)) Guarded("OnPostRender", [&] { hook->OnPostRender(); });
}

PixelRect Whole(const Texture& texture) {
    return {0, 0, texture.Width(), texture.Height()};
}

PixelRect WholeScreen() {
    return {0, 0, Screen::Width(), Screen::Height()};
}

PixelRect AreaOf(const Camera& camera) {
    const Rect rect = camera.GetPixelRect();
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), camera.PixelWidth(), camera.PixelHeight()};
}

/// A camera with an image step draws a surface of more samples than this a band of rows at a time. With colour and
/// depth a sample takes 8 bytes in a software driver, so a photo of 1920×1080 with 4 samples would take 66 MB at
/// once, the largest allocation of the game by far; in bands of 270 rows it takes 16 MB. The window's camera draws
/// every frame and never in bands.
constexpr long MostSamplesAtOnce = 1 << 21;

/// The rows of each band for a picture of that size: all of them when it is small enough.
int BandRows(int width, int height, int samples) {
    const long rowSamples = static_cast<long>(width) * std::max(samples, 1);
    const long bands = (rowSamples * height + MostSamplesAtOnce - 1) / MostSamplesAtOnce;
    return static_cast<int>((height + bands - 1) / std::max(bands, 1L));
}

/// Whether `item` leaves nothing drawn before it to be seen in the view.
bool Hides(const DrawItem& item, const Matrix4& viewProjection) {
    if (!item.opaqueArea || item.scissor || item.material->State().depthTest) return false;
    // Every sample of the view lies inside, so a little beyond its edges is enough.
    constexpr float Reach = 1.001f;
    const Matrix4 toClip = viewProjection * item.matrix;
    std::array<Vector2, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector4 clip = toClip * Vector4((*item.opaqueArea)[i], 1);
        // Cut by the near or the far plane, its drawn part is smaller than the corners say.
        if (!(clip.w > 0) || std::abs(clip.z) > clip.w) return false;
        corners[i] = Vector2(clip) / clip.w;
    }
    float turn = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 edge = corners[(i + 1) % corners.size()] - corners[i];
        for (const Vector2 viewCorner :
             {Vector2(-Reach, -Reach), Vector2(-Reach, Reach), Vector2(Reach, Reach), Vector2(Reach, -Reach)}) {
            const Vector2 towards = viewCorner - corners[i];
            const float side = edge.x * towards.y - edge.y * towards.x;
            // All on the same side of every edge, whichever way the corners run on the screen.
            if (turn == 0) turn = side;
            if (!(side * turn > 0)) return false;
        }
    }
    return true;
}

/// The side of a small picture that is a power of two exactly when `side` is.
int SidesLike(int side) {
    return std::has_single_bit(static_cast<unsigned>(side)) ? 4 : 3;
}

Vector4 Clock(PixelRect viewport) {
    return {std::fmod(Time::Now(), ClockPeriod), std::fmod(Time::UnscaledNow(), ClockPeriod), viewport.width,
            viewport.height};
}

}  // namespace

RenderSystem::RenderSystem()
    : hasGraphics(Application::GetHost().HasGraphics()),
      painter(hasGraphics ? Gpu::CreateGlesDevice() : Gpu::CreateNullDevice()) {
    for (Vertex& vertex : skyBox.EditVertices()) vertex.position.y = std::max(vertex.position.y, 0.0f);
    skyBox.EditIndices().resize(skyBox.Indices().size() - 6);
    Application::AddStep(Phase::Drawing, [this] { Step(); });
}

void RenderSystem::Step() {
    if (hasGraphics && drawsFrames) {
        DrawEverything();
        Application::GetHost().Present();
    } else {
        areTargetsBehind = hasGraphics;
        std::erase_if(rehearsals, [](const Rehearsal& rehearsal) {
            return (rehearsal.hasMaterial && rehearsal.material.expired()) ||
                   (rehearsal.hasTexture && rehearsal.texture.expired());
        });
    }
    std::erase_if(surfaces, [](const Scratch& surface) { return !surface.isUsed; });
    for (Scratch& surface : surfaces) surface.isUsed = false;
    cameras.ForEach(AfterCamera);
}

void RenderSystem::DrawEverything() {
    WarmUp();
    const int rehearsals = painter.TakeStatistics().draws;
    ListCameras();
    PrepareScene();
    DrawTargetCameras();
    DrawScreenCameras();
    DrawOverlay();
    lastFrame = painter.TakeStatistics();
    lastFrame.rehearsals = rehearsals;
}

void RenderSystem::DrawNow(Camera& camera) {
    if (hasGraphics) {
        ListCameras();
        shadowCameras.assign(1, &camera);
        PrepareScene();
        // What this camera sees may itself show a texture that skipped frames have not filled.
        if (areTargetsBehind) DrawTargetCameras();
        // Should the camera draw again in this frame's drawing, it finds its surfaces here; otherwise they go at the
        // end of the frame, like any unused one.
        DrawIntoTarget(camera);
    }
    AfterCamera(camera);
}

void RenderSystem::CatchUp() {
    if (!areTargetsBehind) return;
    ListCameras();
    PrepareScene();
    DrawTargetCameras();
}

void RenderSystem::Blit(Texture& source, RenderTexture* destination, Material* material) {
    if (&source == destination) return;
    if (dynamic_cast<RenderTexture*>(&source)) CatchUp();
    if (destination)
        painter.Blit(source, &destination->TargetOn(painter.Device()), Whole(*destination), material);
    else
        painter.Blit(source, nullptr, screenArea, material);
}

std::vector<Color32> RenderSystem::Read(RenderTexture* source, PixelRect area) {
    std::vector<Color32> pixels(static_cast<std::size_t>(area.width) * area.height);
    Read(source, area, pixels);
    return pixels;
}

void RenderSystem::Read(RenderTexture* source, PixelRect area, std::span<Color32> pixels) {
    if (std::ssize(pixels) != static_cast<std::ptrdiff_t>(area.width) * area.height)
        throw std::invalid_argument("the pixels do not fit the area");
    CatchUp();
    painter.Device().Read(source ? &source->TargetOn(painter.Device()) : nullptr, area, pixels);
    for (Color32& pixel : pixels) pixel.a = 255;
}

void RenderSystem::WarmUpSoon(const AssetRef<Material>& material, const AssetRef<Texture>& texture) {
    if (hasGraphics) rehearsals.push_back({.material = material, .texture = texture, .hasTexture = texture != nullptr});
}

void RenderSystem::WarmUpBlit(const AssetRef<Material>& material, const AssetRef<RenderTexture>& destination) {
    if (hasGraphics && destination)
        rehearsals.push_back({.material = material,
                              .texture = destination,
                              .hasTexture = true,
                              .isBlit = true,
                              .hasMaterial = material != nullptr});
}

void RenderSystem::WarmUp() {
    if (rehearsals.empty()) return;
    // A driver compiles for the kind of target too, so rehearse on one like the real ones.
    RenderTexture stage(4, 4, QualitySettings::Current().antiAliasing);
    for (const Rehearsal& cold : std::exchange(rehearsals, {})) {
        const std::shared_ptr<Material> material = cold.material.lock();
        const std::shared_ptr<Texture> texture = cold.texture.lock();
        if ((cold.hasMaterial && (!material || !material->GetShader())) || (cold.hasTexture && !texture)) continue;
        if (cold.isBlit) {
            auto& destination = static_cast<RenderTexture&>(*texture);
            // What a camera hands to its image step: a picture with the destination's samples. The driver compiles
            // for whether each side is a power of two, not for the size, so a small picture stands for the large one.
            RenderTexture picture(SidesLike(destination.Width()), SidesLike(destination.Height()),
                                  destination.Samples());
            picture.CameraTargetOn(painter.Device());
            painter.Begin({.target = &destination.TargetOn(painter.Device()), .viewport = Whole(destination)}, {});
            painter.RehearseBlit(picture, material.get());
            continue;
        }
        painter.Begin({.target = &stage.CameraTargetOn(painter.Device()), .viewport = Whole(stage)}, {});
        painter.Rehearse(*material, texture.get());
        // Rehearsing each of the hundreds of sprites on the window as well left every later frame about a third
        // slower in the software driver, so only loaded materials are rehearsed there.
        if (!material->GetShader()->Source().isForOverlay || texture) continue;
        painter.Begin({.viewport = WholeScreen()}, {});
        painter.Rehearse(*material);
    }
}

void RenderSystem::ListCameras() {
    orderedCameras.clear();
    shadowCameras.clear();
    cameras.ForEach([&](Camera& camera) {
        const auto depthOf = [](const Ref<Camera>& each) { return each->Depth(); };
        orderedCameras.emplace(std::ranges::upper_bound(orderedCameras, camera.Depth(), {}, depthOf), &camera);
        if (!camera.isStill) shadowCameras.push_back(&camera);
    });
}

void RenderSystem::PrepareScene() {
    items.clear();
    renderers.ForEach([&](Renderer& renderer) { AddItems(renderer); });
    sources.ForEach([](DrawSource& source) { source.PrepareToDraw(); });
    sceneView = {};
    const Light* sun = GatherLighting(lights, sceneView);
    shadows = sun ? shadowMap.Draw(painter, *sun, items, shadowCameras, sceneView) : nullptr;
}

void RenderSystem::AddItems(Renderer& renderer) {
    const Renderer::Shape shape = renderer.BuildShape();
    if (!shape.mesh || shape.mesh->GetBounds().IsEmpty()) return;
    Bounds bounds = shape.mesh->GetBounds().Transformed(shape.matrix);
    bounds = {bounds.min - shape.margin, bounds.max + shape.margin};
    const ShadowCastingMode mode = renderer.shadowCastingMode;

    for (int part = 0; part < std::min<int>(shape.mesh->PartCount(), renderer.materials.size()); ++part) {
        Material* material = renderer.materials[part].Get();
        if (!material) continue;
        const bool isSolid = !material->State().IsTransparent() || shape.castsWhenTransparent;
        items.push_back(
            {.draw = {.mesh = shape.mesh,
                      .range = shape.mesh->PartRange(part),
                      .material = material,
                      .texture = shape.texture,
                      .matrix = shape.matrix,
                      .tint = shape.tint,
                      .sortingOrder = renderer.sortingOrder,
                      .sortPosition = bounds.Center(),
                      .lightmapIndex = renderer.lightmapIndex,
                      .lightmapScaleOffset = renderer.lightmapScaleOffset},
             .bounds = bounds,
             .layer = renderer.GetGameObject()->Layer(),
             .isSeen = mode != ShadowCastingMode::ShadowsOnly,
             .castsShadow = mode == ShadowCastingMode::ShadowsOnly || (mode == ShadowCastingMode::On && isSolid)});
    }
}

void RenderSystem::DrawTargetCameras() {
    areTargetsBehind = false;
    for (const Ref<Camera>& camera : orderedCameras) {
        if (!camera->TargetTexture()) continue;
        const int version = RenderSettings::Version();
        if (camera->isStill && std::exchange(camera->drawnSettingsVersion, version) == version) continue;
        DrawIntoTarget(*camera);
    }
}

void RenderSystem::DrawIntoTarget(Camera& camera) {
    const AssetRef<RenderTexture> target = camera.TargetTexture();
    IImageStep* step = FindRunning<IImageStep>(camera);
    if (!step) return DrawView(camera, *target, Whole(*target));

    const int width = target->Width(), height = target->Height(), samples = target->Samples();
    const int rows = BandRows(width, height, samples);
    if (rows >= height) {
        RenderTexture& surface = Surface(width, height, samples);
        DrawView(camera, surface, Whole(surface));
        Guarded("OnRenderImage", [&] { step->OnRenderImage(surface, target.Get()); });
        return;
    }
    // A picture this large is a photo, taken now and then and read back at the end of the frame, so its surfaces are
    // its own and go as soon as the image step has read them. Each band sees the whole view through a viewport that
    // reaches past its edges, so its pixels and samples are those of the whole picture. Only `gl_FragCoord` starts
    // again in each band.
    RenderTexture picture(width, height), band(width, rows, samples);
    for (int start = 0; start < height; start += rows) {
        const int bottom = std::min(start, height - rows);
        DrawView(camera, band, {0, -bottom, width, height});
        painter.Device().Copy(band.TargetOn(painter.Device()), picture.TargetOn(painter.Device()),
                              {0, bottom, width, rows});
    }
    Guarded("OnRenderImage", [&] { step->OnRenderImage(picture, target.Get()); });
}

void RenderSystem::DrawScreenCameras() {
    int coveredPixels = 0;
    for (const Ref<Camera>& camera : orderedCameras)
        if (!camera->TargetTexture() && camera->ClearFlags() != CameraClearFlags::Depth)
            coveredPixels += camera->PixelWidth() * camera->PixelHeight();
    if (coveredPixels != Screen::Width() * Screen::Height())
        painter.Begin({.viewport = WholeScreen(), .clearColor = Color::Black}, {});

    // A picture goes to the window only once no further camera draws over it.
    RenderTexture* waiting = nullptr;
    const auto show = [&] {
        if (waiting)
            painter.Device().CopyToWindow(std::exchange(waiting, nullptr)->TargetOn(painter.Device()), screenArea);
    };
    for (const Ref<Camera>& camera : orderedCameras) {
        if (camera->TargetTexture()) continue;
        const PixelRect area = AreaOf(*camera);
        const glm::ivec2 size = glm::max(glm::round(camera->GetPixelRect().Size() * camera->ResolutionScale()), 1.0f);
        const int samples = camera->Samples() > 0 ? camera->Samples() : QualitySettings::Current().antiAliasing;
        RenderTexture& surface = Surface(size.x, size.y, samples);
        if (area != screenArea || &surface != waiting) show();
        screenArea = area;
        if (!waiting && camera->ClearFlags() == CameraClearFlags::Depth)
            painter.Begin({&surface.CameraTargetOn(painter.Device()), Whole(surface), camera->BackgroundColor()}, {});
        DrawView(*camera, surface, Whole(surface));

        IImageStep* step = FindRunning<IImageStep>(*camera);
        if (step) Guarded("OnRenderImage", [&] { step->OnRenderImage(surface, nullptr); });
        waiting = step ? nullptr : &surface;
    }
    show();
}

void RenderSystem::DrawView(const Camera& camera, RenderTexture& surface, PixelRect viewport) {
    Gpu::ViewUniforms view = sceneView;
    view.viewProjection = camera.ViewProjection();
    view.cameraToWorld = camera.CameraToWorld();
    view.time = Clock(viewport);

    const Frustum frustum(view.viewProjection);
    list.clear();
    for (const SceneItem& item : items)
        if (item.isSeen && camera.CullingMask().Contains(item.layer) && frustum.Touches(item.bounds))
            list.push_back(item.draw);
    sources.ForEach([&](DrawSource& source) { source.CollectDraws(camera, list); });

    order.clear();
    for (int i = 0; i < std::ssize(list); ++i) {
        if (!list[i].mesh || !list[i].material) continue;
        const RenderState& state = list[i].material->State();
        const float distance = glm::distance(list[i].sortPosition, Vector3(view.cameraToWorld[3]));
        if (std::isnan(distance)) continue;
        order.push_back({state.IsTransparent(), list[i].sortingOrder, state.queue,
                         state.IsTransparent() ? -distance : distance, i});
    }
    std::ranges::sort(order);
    // The interface may cover the view, as a chat on the phone does: the field behind it need not be drawn.
    auto first = order.begin();
    for (auto cover = order.end(); cover != order.begin();) {
        const DrawItem& item = list[(--cover)->index];
        if (item.material->State().depthTest) break;
        if (item.texture != &surface && Hides(item, view.viewProjection)) {
            first = cover;
            break;
        }
    }

    Material* sky = camera.ClearFlags() == CameraClearFlags::Skybox && first == order.begin()
                        ? RenderSettings::Skybox().Get()
                        : nullptr;
    Gpu::Pass pass{.target = &surface.CameraTargetOn(painter.Device()),
                   .viewport = viewport,
                   .clearDepth = true,
                   .shadowMap = shadows};
    if (camera.ClearFlags() != CameraClearFlags::Depth)
        pass.clearColor = sky ? sky->GetColor(HorizonColor) : camera.BackgroundColor();
    painter.Begin(pass, view);
    if (sky) painter.Draw({&skyBox, skyBox.PartRange(0), sky});
    // The sky and the background queues are many pixels and few triangles: a software driver can fill them on its other
    // threads while this one works through the rest.
    auto next = first;
    for (; next != order.end() && next->queue < RenderState().queue; ++next) painter.Draw(list[next->index]);
    painter.Device().Flush();
    for (; next != order.end(); ++next) painter.Draw(list[next->index]);
}

void RenderSystem::DrawOverlay() {
    list.clear();
    sources.ForEach([&](DrawSource& source) { source.CollectOverlay(list); });
    order.clear();
    for (int i = 0; i < std::ssize(list); ++i)
        if (list[i].mesh && list[i].material) order.push_back({true, list[i].sortingOrder, 0, 0, i});
    std::ranges::sort(order);

    Gpu::ViewUniforms view;
    view.viewProjection = glm::orthoLH_NO(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, -1.0f, 1.0f);
    view.viewProjection[2][2] = 0;
    view.time = Clock(WholeScreen());
    painter.Begin({.viewport = WholeScreen()}, view);
    for (const SortKey& key : order) painter.Draw(list[key.index]);
}

RenderTexture& RenderSystem::Surface(int width, int height, int samples) {
    for (Scratch& surface : surfaces) {
        const RenderTexture& texture = *surface.texture;
        if (texture.Width() != width || texture.Height() != height || texture.Samples() != samples) continue;
        surface.isUsed = true;
        return *surface.texture;
    }
    return *surfaces.emplace_back(MakeAsset<RenderTexture>(width, height, samples)).texture;
}

}  // namespace Engine
