// Feeds damaged copies of the baked assets to the loaders, and uses whatever still loads. Meant for a sanitizer build.

#include <fmt/format.h>
#include <unistd.h>

#include <random>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/host/test_host.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "engine/ui/font_asset.h"
#include "game/types.h"

namespace {

using namespace Engine;
namespace fs = std::filesystem;

// The limit for damaging, loading and using one file, handed to alarm for each seed.
constexpr unsigned SecondsForOneCase = 60;
constexpr std::string_view Separators = " \n,:[]{}\"";
// Values at the edges of what a parser accepts: the limits of a 32-bit integer, a float too small
// for normal precision, empty containers, YAML's null and alias signs, and a byte that is never
// valid in UTF-8.
constexpr std::string_view OddWords[] = {"0",     "-1",    "1e38", "-1e38", "2147483647", "-2147483648",
                                         "1e-40", "99999", "[]",   "{}",    "~",          "nan",
                                         "\"\"",  "*a",    "$a",   "..",    "#",          "\xFF"};

// Takes every choice from one generator, so a seed picks the same file and does the same damage
// again while the assets are unchanged. It keeps only a reference to the file list, which must
// outlive it.
class Damager {
public:
    Damager(unsigned seed, const std::vector<fs::path>& allFiles) : random(seed), allFiles(allFiles) {}

    // A limit of zero gives 0 instead of a division by zero, as for an empty file or list.
    std::size_t Below(std::size_t limit) { return limit > 0 ? random() % limit : 0; }

    // Of the 16 draws, one keeps at most three bytes, one cuts the file at some point, and one
    // puts another file's contents under this name, perhaps of another kind. The other 13 make
    // small edits.
    std::string Damage(std::string bytes) {
        switch (Below(16)) {
            case 0: return bytes.substr(0, Below(4));
            case 1: return bytes.substr(0, Below(bytes.size()));
            case 2: return ReadWholeFile(allFiles[Below(allFiles.size())]).value();
            default: break;
        }
        // A file without a zero byte counts as text; only text has whole words replaced.
        const bool isText = bytes.find('\0') == std::string::npos;
        for (std::size_t changes = 1 + Below(3); changes > 0; --changes) {
            // Headers and tables come first, and matter more than the bulk behind them.
            const std::size_t at = Below(isText ? bytes.size() : bytes.size() >> Below(12));
            // The first digit at or after the chosen place, if there is one. Numbers are favoured
            // because sizes, counts and indices steer a loader.
            const std::size_t digit = bytes.find_first_of("0123456789", at);
            if (isText && Below(4) > 0)
                ReplaceWord(bytes, Below(2) == 0 && digit != std::string::npos ? digit : at);
            else if (Below(2) == 0 && digit != std::string::npos)
                bytes[digit] = "0123456789-"[Below(11)];
            else
                bytes[at] = static_cast<char>(random());
        }
        return bytes;
    }

private:
    void ReplaceWord(std::string& text, std::size_t at) {
        // With no separator before the place, npos + 1 wraps to 0, the start of the text. In
        // "size: 12, 3" with the place on the 2, the word starts at 6 and ends before the comma at
        // 8, so "12" is replaced. Without a separator behind the word, the length is huge and
        // replace stops at the end of the text.
        const std::size_t start = text.find_last_of(Separators, at) + 1;
        text.replace(start, text.find_first_of(Separators, start) - start, OddWords[Below(std::size(OddWords))]);
    }

    std::mt19937 random;
    const std::vector<fs::path>& allFiles;
};

// Asks for the path as each kind in turn, and exercises what it gets: templates are built,
// textures and shaders drawn, clips played. The stage carries the camera and the sound source.
void Use(const std::string& path, Application& application, TestHost& host) {
    const auto stage = GameObject::Create("Stage");
    stage->AddComponent<Camera>();
    if (const auto source = Assets::Load<Template>(path)) Instantiate(source, stage->GetTransform());
    if (const auto font = Assets::Load<FontAsset>(path)) font->MissingCharacters("AVA Tö 湖 호수");
    if (const auto texture = Assets::Load<Texture>(path)) Graphics::Blit(*texture, nullptr);
    if (const auto shader = Assets::Load<Shader>(path)) {
        Material material(shader);
        RenderTexture source(4, 4, 1);
        Graphics::Blit(source, nullptr, &material);
    }
    if (const auto clip = Assets::Load<AudioClip>(path)) {
        const auto source = stage->AddComponent<AudioSource>();
        source->SetClip(clip);
        source->Play();
    }
    std::vector<float> samples(20000);
    // Some faults only show once the objects run, so a few frames pass, and sound is pulled by
    // hand after each.
    for (int frame = 0; frame < 3; ++frame) {
        application.Step();
        if (host.pullSound) host.pullSound(samples);
    }
}

/// False when a refused file is not named by exactly one line.
bool Try(const fs::path& name, std::string bytes, Application& application, TestHost& host) {
    // Drops the lines of earlier cases, so that the count below sees only those of this load.
    TakeErrors();
    Assets::AddFile(name, std::move(bytes));
    const std::string path = fs::path(name).replace_extension();
    if (Assets::Load<Asset>(path)) {
        Use(path, application, host);
        return true;
    }
    const std::vector<std::string> lines = TakeErrors();
    // No line would mean a silent refusal, and two or more a repeated report; both fail.
    return std::ranges::count_if(lines, [&](const std::string& line) { return line.starts_with(name.native()); }) == 1;
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 4) {
        fmt::print(stderr, "usage: qesta-fuzz-assets .png|.ogg|.glb|.font|.glsl|.yaml FIRST_SEED COUNT\n");
        return 2;
    }
    const fs::path folder = InstallFolder() / "assets";
    std::vector<fs::path> allFiles, files;
    for (const fs::path& file : fs::recursive_directory_iterator(folder))
        if (fs::is_regular_file(file) && file.has_extension()) allFiles.push_back(file);
    // Directory iteration has no fixed order. The seed picks files by index, so without sorting
    // the same seed could mean another file elsewhere.
    std::ranges::sort(allFiles);
    std::ranges::copy_if(allFiles, std::back_inserter(files),
                         [&](const fs::path& file) { return file.extension() == arguments[1]; });

    TestHost host;
    host.screenSize = {64, 64};
    host.frameTime = 0.3f;
    host.hasSoundDevice = true;
    host.EnableGraphics();
    Application application(host);
    Corvalen::RegisterGameTypes(RunWide<TypeRegistry>());
    Assets::Mount(folder);
    const int first = std::stoi(arguments[2]);
    // A first seed of 100 and a count of 3 run 100, 101 and 102. To repeat the damage of 101
    // alone, pass 101 and 1.
    for (int seed = first; seed < first + std::stoi(arguments[3]); ++seed) {
        Damager damager(seed, allFiles);
        // If no file has the extension, the index is 0 and at() throws. The extension is compared
        // with its dot.
        const fs::path& file = files.at(damager.Below(files.size()));
        const fs::path name = file.lexically_relative(folder);
        fmt::print(stderr, "seed {}: {}\n", seed, name.native());
        // A new alarm replaces the one before, so each case gets the full time. A hang ends the
        // process by signal, and the seed printed last tells which case it was.
        alarm(SecondsForOneCase);
        const std::string whole = ReadWholeFile(file).value();
        if (!Try(name, damager.Damage(whole), application, host)) return 1;
        // The objects go first, so that they no longer hold the damaged asset when unused ones are
        // unloaded. The whole file is then put back, because later cases may load assets that
        // refer to it.
        RunWide<World>().Clear(true);
        Assets::UnloadUnused();
        Assets::AddFile(name, whole);
    }
}
