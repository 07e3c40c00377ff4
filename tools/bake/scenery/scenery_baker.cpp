/*
 * Plans a job for each scenery source; the job builds the landscape, drops what the stage cannot
 * see, and writes the model and the light of each time of day. `PlanScenery` reads the description
 * only to learn the job's inputs, and `BakeScenery` reads it again when the job runs. The order of
 * steps there matters: the occluders are copied before anything is removed, and the lightmap is
 * laid out before the model is written, because the layout gives the corners their lightmap
 * coordinates.
 */
#include "tools/bake/scenery/scenery_baker.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include "tools/bake/frame/files.h"
#include "tools/bake/frame/plan.h"
#include "tools/bake/models/gltf_writer.h"
#include "tools/bake/scenery/chunks.h"
#include "tools/bake/scenery/light_baker.h"

namespace Bake {
namespace {

using namespace Scenery;

// Compared with a triangle's first edge only. Longer ones are hidden by the land alone, not by
// other objects.
constexpr float LargestTreeFace = 10;

vec3 Rgb(const Node& color) {
    const Engine::Color value = color.AsColor();
    return {value.r, value.g, value.b};
}

std::string SourceOf(const Node& resourcePath) {
    return resourcePath.AsString() + ".yaml";
}

/// The light is read from the templates that the game lights the scene with, so the two cannot drift apart.
Lighting ReadLighting(const Node::Entry& time, const Node& environment, const Description::FileReader& read) {
    time.value.AllowKeys({"sun", "fire"});
    const Node table = Node::Parse(read(SourceOf(environment)), SourceOf(environment));
    const auto& rows = table["components"]["EnvironmentLightSettings"]["environmentLightList"].Items();
    // The key of a time of day must equal the `skyboxType` of a row, or the bake fails with the
    // name of the missing entry.
    const auto row = std::ranges::find(rows, time.key, [](const Node& each) { return each["skyboxType"].AsString(); });
    if (row == rows.end()) time.value.Fail(fmt::format("{} has no entry for {}", environment.AsString(), time.key));

    const Node sun = Node::Parse(read(SourceOf(time.value["sun"])), SourceOf(time.value["sun"]))["with"];
    Lighting lighting{Rgb((*row)["skyColor"]), Rgb((*row)["equatorColor"]), Rgb((*row)["groundColor"]),
                      Rotation(sun["sunRotation"].AsVector3()) * vec3(0, 0, -1), Rgb(sun["sunColor"])};
    // Without this key `fire` stays empty, and the mask then holds the sun's shadows.
    if (const Node* fire = time.value.Find("fire")) lighting.fire = fire->AsVector3();
    return lighting;
}

/// One channel takes a quarter of the memory in the game.
void WriteGrey(const Picture& picture, const std::filesystem::path& file) {
    // Only the first channel is kept, so a mask must carry its value there.
    std::vector<std::uint8_t> greys;
    for (const Picture::Pixel& pixel : picture.pixels) greys.push_back(pixel[0]);
    // A stride of 0 tells stb that the rows are packed; it returns 0 on failure.
    if (!stbi_write_png(file.c_str(), picture.width, picture.height, 1, greys.data(), 0))
        throw std::runtime_error("cannot write " + file.string());
}

void BakeScenery(const std::string& path, Workspace& workspace) {
    const Description::FileReader read = [&](const std::string& file) { return ReadFile(workspace.Content(file)); };
    const Description description(path, read);
    const Node scenery = description.Section("scenery");
    scenery.AllowKeys({"stage", "terrain", "peaks", "fixtures", "clearings", "scatter", "fineMaterial", "lightmapSize",
                       "environment", "times"});
    const Terrain terrain(scenery["terrain"], description);
    Landscape landscape = BuildLandscape(scenery, terrain, description);

    // A copy taken before the culling below, so objects that the stage never sees still block
    // light. Water and cover are not in it and cast no shadows.
    Surface solids = landscape.objects;
    Append(solids, landscape.land);
    const RayTracer occluders(solids);
    const Stage stage{scenery["stage"]["from"].AsVector3(), scenery["stage"]["to"].AsVector3()};
    // Only the land may hide land and mountains: a gap between trees must not show a hole.
    const RayTracer hills(landscape.land);
    // `occluders` and `hills` hold their own faces, so erasing triangles here and below does not
    // change what the rays meet.
    std::erase_if(landscape.objects, [&](const Triangle& triangle) {
        const bool isLarge =
            glm::distance(triangle.corners[0].position, triangle.corners[1].position) > LargestTreeFace;
        return !stage.Sees(triangle) || stage.IsScreenedFrom(triangle, isLarge ? hills : occluders);
    });

    // Comes after the hidden objects are gone, so they take no room in the lightmap, but before
    // the hidden land is, so the ground texels under it are still filled.
    const LightmapLayout layout = LayOutLightmap(landscape, terrain, CountOr(scenery, "lightmapSize", 1024, 64),
                                                 scenery["fineMaterial"].AsString());
    std::erase_if(landscape.land, [&](const Triangle& triangle) { return stage.IsScreenedFrom(triangle, hills); });
    const std::string model = WithExtension(path, ".glb"), name = std::filesystem::path(model).stem();
    workspace.Write(model, WriteGlb({.name = name, .meshes = CutIntoChunks(landscape, terrain)}));

    const LightBaker baker(layout, occluders);
    for (const Node::Entry& time : scenery["times"].Entries()) {
        const BakedLight baked = baker.Bake(ReadLighting(time, scenery["environment"], read));
        // For a time `Night` and a model `Camp.glb` the files are `Lightmaps/Night/Camp_light.png`
        // and `Lightmaps/Night/Camp_shadowmask.png`.
        const std::string prefix = fmt::format("Lightmaps/{}/{}", time.key, name);
        workspace.Write(prefix + "_light.png", baked.light.EncodePng());
        WriteGrey(baked.shadowMask, workspace.Output(prefix + "_shadowmask.png"));
    }
}

}  // namespace

void PlanScenery(Plan& plan) {
    for (const std::string& path : plan.Sources(".scenery.yaml")) {
        // `path` is captured by value because the job outlives this loop's variable.
        Job job{.name = path, .work = [path](Workspace& workspace) { BakeScenery(path, workspace); }};
        // A source that fails to parse is reported, and the remaining ones are still planned.
        try {
            // This takes long, so it depends on exactly the files that it reads.
            const Description description(path, [&](const std::string& file) {
                // Records each file as the description asks for it. The environment and the suns
                // are added by hand below, because only `ReadLighting` opens them.
                job.inputs.push_back(file);
                return ReadFile(plan.Content(file));
            });
            const Node scenery = description.Section("scenery");
            job.inputs.push_back(SourceOf(scenery["environment"]));
            for (const Node::Entry& time : scenery["times"].Entries())
                job.inputs.push_back(SourceOf(time.value["sun"]));
            plan.Add(std::move(job));
        } catch (const std::exception& error) {
            plan.Report(error.what());
        }
    }
}

}  // namespace Bake
