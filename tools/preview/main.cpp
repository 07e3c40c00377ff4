// Draws templates from the baked assets into a PNG file, for looking at content without playing up to it.

#include <fmt/format.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <sstream>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/assets/type_registry.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/host/test_host.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/application.h"
#include "game/playing/field/environment_light_settings.h"
#include "game/playing/field/wave_conroller.h"
#include "game/types.h"

using namespace Engine;

namespace {

constexpr const char* Usage = R"(usage: qesta-preview OUT.png [--size W,H] STEP...
The steps are carried out in order:
  TEMPLATE[@X,Y,Z[,YAW]]  adds a template or model; the next three steps apply to it
  --play STATE            plays an animator state
  --clip PATH#NAME        plays a clip
  --shape NAME=WEIGHT     sets a blend shape
  --sky NAME              Noon, Evening, Night, Morning or MorningSunrise, with its lightmaps, light and fog
  --eye X,Y,Z  --look X,Y,Z  --turn PITCH,YAW  --fov DEGREES
                          places the camera; by default it frames the first template from the front
  --time SECONDS          lets time pass
  --shot                  takes a picture, as the end does; several are laid out two abreast
  --measure               prints how long a frame takes to draw
)";

// Stops at the first number it cannot read and leaves the rest at zero: "1,2" gives 1, 2, 0, 0 and
// "3,x,5" gives 3, 0, 0, 0. Numbers after the fourth are ignored.
Vector4 ReadNumbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    Vector4 numbers{};
    for (int i = 0; i < 4 && stream >> numbers[i]; ++i) {
    }
    return numbers;
}

// Throws on a missing asset, so a misspelt name ends the run with a message instead of an empty
// picture.
template <class T>
AssetRef<T> Require(const std::string& name) {
    const AssetRef<T> asset = Assets::Load<T>(name);
    if (!asset) throw std::runtime_error("cannot load " + name);
    return asset;
}

// Holds the scene that the steps build up. Two subjects are kept: the latest template, which the
// animation and shape options change, and the first, which the camera frames by default. The host
// is held by reference and must outlive the preview.
class Preview {
public:
    explicit Preview(TestHost& host) : host(host), application(host) {
        Corvalen::RegisterGameTypes(RunWide<TypeRegistry>());
        Assets::Mount(InstallFolder() / "assets");
        Graphics::SetDrawsFrames(false);
        camera = GameObject::Create("Preview camera")->AddComponent<Camera>();
        camera->GetGameObject()->SetTag("MainCamera");
        camera->SetBackgroundColor({0.62f, 0.72f, 0.76f});
        studioLight = GameObject::Create("Studio light")->AddComponent<Light>();
        studioLight->SetColor({0.46f, 0.42f, 0.33f});
        studioLight->GetTransform()->SetEulerAngles({40, 215, 0});
        RenderSettings::SetAmbient(
            {AmbientMode::Trilight, {0.68f, 0.72f, 0.8f}, {0.66f, 0.68f, 0.72f}, {0.52f, 0.52f, 0.48f}});
    }

    // Without an '@', find gives npos and the whole step is the name. "Model@1,0,2,90" puts the
    // model at 1, 0, 2 and turns it by 90 degrees about the vertical axis; the yaw arrives as the
    // fourth number and is zero when left out.
    void Add(const std::string& step) {
        const std::size_t at = step.find('@');
        subject = Instantiate(Require<Template>(step.substr(0, at)));
        if (!firstSubject) firstSubject = subject;
        // The waves would ask for sound, which is not set up here.
        if (const auto waves = subject->GetComponentInChildren<Corvalen::WaveConroller>()) waves->SetEnabled(false);
        if (at == std::string::npos) return;
        const Vector4 place = ReadNumbers(step.substr(at + 1));
        subject->GetTransform()->SetPosition(place);
        subject->GetTransform()->SetEulerAngles({0, place.w, 0});
    }

    // Each option takes effect at once, so their order on the command line matters. The options
    // --play, --clip and --shape change the current subject, so a template has to come before
    // them.
    void Apply(const std::string& option, const std::string& value) {
        Transform& eye = *camera->GetTransform();
        if (option == "--play") {
            SubjectAnimator().Play(value);
        } else if (option == "--clip") {
            SubjectAnimator().PlayClip(Require<AnimationClip>(value), {.blend = 0});
        } else if (option == "--shape") {
            SetShape(value.substr(0, value.find('=')), ReadNumbers(value.substr(value.find('=') + 1)).x);
        } else if (option == "--sky") {
            SetSky(value);
        } else if (option == "--eye") {
            eye.SetPosition(ReadNumbers(value));
            // Only --eye turns off the automatic framing. With --look or --turn alone, Shoot still
            // moves and aims the camera itself. Give --eye before --look, as the aim is worked out
            // from where the camera stands.
            isCameraPlaced = true;
        } else if (option == "--look") {
            eye.LookAt(ReadNumbers(value));
        } else if (option == "--turn") {
            eye.SetEulerAngles(ReadNumbers(value));
        } else if (option == "--fov") {
            camera->SetFieldOfView(ReadNumbers(value).x);
        } else if (option == "--time") {
            // Time passes in whole frames and is rounded up: at 0.1 seconds a frame, 0.25 seconds
            // take three steps.
            for (float left = ReadNumbers(value).x; left > 0; left -= host.frameTime) application.Step();
        } else {
            throw std::runtime_error("unknown option " + option);
        }
    }

    // The step comes before the framing, so that the bounds are measured on the scene as it stands
    // after the update. The framing is repeated for each shot, since the first subject may have
    // moved in between.
    void Shoot() {
        application.Step();
        if (!isCameraPlaced && firstSubject) Frame(*firstSubject);
        shots.push_back(Graphics::CaptureScreen());
        fmt::print("{} triangles in {} draws\n", Graphics::LastFrame().triangles, Graphics::LastFrame().draws);
    }

    void Measure() {
        // An odd number of runs has a true middle: after sorting, index 30 has 30 times on either
        // side. This median is hardly moved by a few slow frames, such as the first.
        std::vector<double> times(61);
        for (double& time : times) {
            const auto start = std::chrono::steady_clock::now();
            Graphics::CaptureScreen();
            time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        std::ranges::sort(times);
        fmt::print("{:.1f} ms at best, {:.1f} ms as a rule, with the read-back\n", times.front(),
                   times[times.size() / 2]);
    }

    // Expects at least one shot, which Run makes sure of by taking one at the end. One shot fills
    // the sheet; from two on there are two columns, and the rows are rounded up, so three shots
    // make two rows with one place left empty.
    std::string ContactSheet() const {
        const int count = static_cast<int>(shots.size()), columns = std::min(count, 2), rows = (count + 1) / 2;
        const glm::ivec2 size = host.screenSize;
        Texture2D sheet(size.x * columns, size.y * rows);
        std::vector<Color32> pixels(static_cast<std::size_t>(sheet.Width()) * sheet.Height());
        for (int i = 0; i < count; ++i) {
            // The first pictures go into the highest rows of the array, as row 0 is the bottom of
            // the image. With three shots of 100 by 50 the sheet is 200 by 100, and the corners
            // are at 10000, 10100 and 0.
            Color32* corner = &pixels[(rows - 1 - i / 2) * size.y * sheet.Width() + i % 2 * size.x];
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x)
                    corner[y * sheet.Width() + x] = Color32::From(shots[i]->GetPixel(x, y));
        }
        sheet.SetPixels(pixels);
        return sheet.EncodeToPNG();
    }

private:
    // A plain model may have no animator, so one is added on the spot; that lets --clip work on
    // it.
    Animator& SubjectAnimator() const {
        const Ref<Animator> animator = subject->GetComponentInChildren<Animator>();
        return animator ? *animator : *subject->AddComponent<Animator>();
    }

    // The index is looked up for each mesh, because the same shape can have a different index in
    // another.
    void SetShape(const std::string& name, float weight) const {
        for (const auto& skin : subject->GetComponentsInChildren<SkinnedMeshRenderer>())
            skin->SetBlendShapeWeight(skin->SharedMesh()->GetBlendShapeIndex(name), weight);
    }

    // The name has to be a value of SkyboxType, and is then used to build the names of the
    // material and the lightmaps. The studio light goes out, so that it does not add to the light
    // of the chosen sky.
    void SetSky(const std::string& name) {
        const auto type = EnumFromName<Corvalen::Field::SkyboxType>(name);
        if (!type) throw std::runtime_error("unknown sky " + name);
        studioLight->SetEnabled(false);
        // MorningSunrise is the one name whose material is spelt with an extra underscore.
        RenderSettings::SetSkybox(
            Require<Material>(name == "MorningSunrise" ? "Skybox_Morning_Sunrise" : "Skybox_" + name));
        const std::string lightmap = "Lightmaps/" + name + "/Campsite";
        // Loaded without Require, so a missing lightmap does not end the run as a missing skybox
        // does.
        RenderSettings::SetLightmaps(
            {{Assets::Load<Texture2D>(lightmap + "_light"), Assets::Load<Texture2D>(lightmap + "_shadowmask")}});
        const Ref<GameObject> table = Instantiate(Require<Template>("Prefabs/Field/EnvironmentLight"));
        table->GetComponent<Corvalen::EnvironmentLightSettings>()->SetEnvironmentLight(*type);
    }

    void Frame(const GameObject& object) const {
        Bounds bounds;
        for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>())
            bounds.Add(renderer->GetBounds());
        if (bounds.IsEmpty()) return;
        // The distance at which a sphere around the bounds just fits the view angle: radius 1 at
        // 60 degrees gives 1 / sin 30°, which is 2. A narrower --fov therefore moves the camera
        // back and the subject stays about the same size.
        const float distance = glm::length(bounds.Extents()) / std::sin(camera->FieldOfView() * Deg2Rad / 2);
        camera->GetTransform()->SetPosition(bounds.Center() + Normalized({0.35f, 0.25f, 1}) * distance);
        camera->GetTransform()->LookAt(bounds.Center());
    }

    TestHost& host;
    Application application;
    Ref<Camera> camera;
    Ref<Light> studioLight;
    Ref<GameObject> firstSubject;
    Ref<GameObject> subject;
    bool isCameraPlaced = false;
    std::vector<AssetRef<Texture2D>> shots;
};

// Works through its own copy of the arguments from the front. The size must be known before
// graphics are enabled and the preview is built, so --size is recognised only right after the
// output name. The host is declared before the preview and so is destroyed after it.
void Run(std::deque<std::string> arguments) {
    const auto take = [&] {
        if (arguments.empty()) throw std::runtime_error("an option lacks its value");
        const std::string first = arguments.front();
        arguments.pop_front();
        return first;
    };
    const std::string output = take();
    TestHost host;
    // Reading the front needs one more argument behind the output name; main turns away shorter
    // command lines.
    if (arguments.front() == "--size") {
        take();
        // Missing or zero sides become 1, so the picture is never empty: "640" alone gives 640 by
        // 1.
        host.screenSize = glm::max(glm::ivec2(ReadNumbers(take())), 1);
    }
    host.EnableGraphics();

    Preview preview(host);
    while (!arguments.empty()) {
        const std::string step = take();
        if (step == "--shot") {
            // A --shot at the very end is skipped, because the closing Shoot takes that same
            // picture and it would appear twice.
            if (!arguments.empty()) preview.Shoot();
        } else if (step == "--measure") {
            preview.Measure();
        } else if (step.starts_with("--")) {
            preview.Apply(step, take());
        } else {
            preview.Add(step);
        }
    }
    preview.Shoot();
    if (!(std::ofstream(output, std::ios::binary) << preview.ContactSheet()))
        throw std::runtime_error("cannot write " + output);
}

}  // namespace

int main(int count, char** arguments) {
    if (count < 3) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    // Too few arguments give exit code 2, and a run that fails gives 1.
    return Guarded("qesta-preview", [&] { Run({arguments + 1, arguments + count}); }) ? 0 : 1;
}
