/*
 * Checks skinned and loaded models: how blend shapes and bones combine, whether a character keeps
 * its sides and follows a clip, how damaged files fail, and whether the campsite's ground is
 * level. The drawing fixture supplies the window and the content, and the models are judged by
 * pixels, bounds or vertices.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/base/files.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/engine/render/drawing_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using ModelTest = DrawingTest;

TEST_F(ModelTest, BlendShapesApplyBeforeTheBones) {
    const auto mesh = MakeAsset<Mesh>(PrimitiveShape::Quad);
    BlendShape widen{"Widen", {{2, {0.5f, 0, 0}}, {3, {0.5f, 0, 0}}}};
    mesh->SetDeformation({{Matrix4(1)}, std::vector<BoneWeights>(4), {widen}});
    const auto skin = Spawn(R"(
components: {SkinnedMeshRenderer: {bones: [Bone], material: Materials/Unlit}}
children: [{name: Bone, position: [0, 0, 2], rotation: [0, 0, 90]}]
)")
                          ->GetComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    EXPECT_THAT(Pixel(32, 54), Shows(0, 0, 0));
    // Half of the shift of 0.5 is 0.25 units, or 8 pixels. The bone turns it from rightwards to
    // upwards, so the top edge moves from 48 to 56: row 54 is covered and row 58 is not. Applied
    // after the bones, it would widen the quad to the right and reach (54, 32).
    skin->FindAnimatedValue("blendShape.Widen")[0] = 50;
    EXPECT_THAT(Pixel(32, 54), Shows(1, 1, 1));
    EXPECT_THAT(Pixel(32, 58), Shows(0, 0, 0));
    EXPECT_THAT(Pixel(54, 32), Shows(0, 0, 0));
}

TEST_F(ModelTest, LoadedCharacterKeepsItsSidesAndFollowsItsClips) {
    const auto figure = Instantiate(Assets::Load<Template>("Models/Paluma"));
    const auto height = [&] {
        Bounds bounds;
        for (const auto& skin : figure->GetComponentsInChildren<SkinnedMeshRenderer>()) bounds.Add(skin->GetBounds());
        return bounds.max.y;
    };
    // A model mirrored while loading would have this hand on the other side.
    EXPECT_GT(figure->GetTransform()->FindDescendant("Hand_R")->Position().x, 0);
    const float standing = height();
    // Without blending the clip's pose counts in full at once, so two steps are enough.
    figure->AddComponent<Animator>()->PlayClip(Assets::Load<AnimationClip>("Models/Paluma#Sit_loop"), {.blend = 0});
    Step(2);
    EXPECT_NEAR(standing - height(), 0.3f, 0.1f);
}

TEST_F(ModelTest, DamagedModelFailsWithOneLine) {
    const std::string whole = ReadWholeFile(InstallFolder() / "assets/Models/Campsite/Radio.glb").value();
    // Replaces the first character of the value after the key and leaves the size of the file
    // alone. The damage is thus an index or a count that is too large, not a wrong length.
    const auto withDigit = [&](std::string_view key) {
        std::string bytes = whole;
        bytes[bytes.find(key) + key.size()] = '9';
        return bytes;
    };
    for (const std::string& bytes :
         {whole.substr(0, whole.size() / 2), withDigit("\"mesh\":"), withDigit("\"count\":")}) {
        Assets::AddFile("Damaged.glb", bytes);
        EXPECT_FALSE(Assets::Load<Template>("Damaged"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Damaged.glb")));
    }
}

TEST_F(ModelTest, CampsiteIsLevelWhereFieldsStandTheirFigures) {
    const auto land = Instantiate(Assets::Load<Template>("Models/Campsite/Campsite"));
    int checked = 0;
    for (const auto& renderer : land->GetComponentsInChildren<MeshRenderer>()) {
        const Mesh& mesh = *renderer->SharedMesh();
        for (int part = 0; part < mesh.PartCount(); ++part) {
            if (renderer->SharedMaterials()[part]->Name() != "Ground") continue;
            // Goes through the indices, so a vertex shared by several triangles is checked, and
            // counted, more than once.
            for (const std::uint32_t index :
                 std::span(mesh.Indices()).subspan(mesh.PartRange(part).first, mesh.PartRange(part).count)) {
                const Vector3 point = mesh.Vertices()[index].position;
                // Level ground is expected at height 0 within 6 units of the middle, and at -0.3
                // where x is -3 to 7 and z is 10 to 13. Points elsewhere may have any height.
                const bool isCamp = std::hypot(point.x, point.z) < 6;
                if (!isCamp && !Rect{-3, 10, 10, 3}.Contains({point.x, point.z})) continue;
                ASSERT_NEAR(point.y, isCamp ? 0 : -0.3f, 0.01f) << "at " << point.x << ", " << point.z;
                ++checked;
            }
        }
    }
    // Fails if the material or the areas no longer match anything, when the loop would check
    // nothing.
    EXPECT_GT(checked, 100);
}

}  // namespace
