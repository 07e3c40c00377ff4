/*
 * Loads the whole catalogue and reports names that lead nowhere, incomplete texts and missing
 * pieces. While a Checker lives, it listens to each field that is read, and Note gathers the
 * texts, sounds, pictures, timelines and progress keys mentioned there. Loading the assets and
 * instantiating the templates thus fills the collections, and the later checks compare them with
 * what exists. Those checks must therefore come after the loading and CheckTemplates, or they
 * would miss names.
 */
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/inspection.h"
#include "engine/assets/label_table.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/run_wide.h"
#include "engine/render/graphics.h"
#include "engine/ui/font_asset.h"
#include "game/core/project_define.h"
#include "game/core/text/font_manager.h"
#include "game/core/text/scriptable_text_data.h"
#include "game/core/text/ui_text_id.h"
#include "game/playing/phone/phone_message_data.h"
#include "game/playing/phone/phone_message_talk_unit.h"
#include "game/playing/playing_scene_controller.h"
#include "tools/check-content/checks.h"

namespace ContentCheck {

using namespace Engine;
using namespace Corvalen;
using Data::ScriptableTextData;
using EngineLibrary::FontManager;

namespace {

// Each number must have a template under the address that FieldPrefabPath makes of it;
// CheckTemplates reports those without one.
constexpr int FieldNumbers[] = {1, 10, 100, 210, 220, 230, 310, 400, 410, 500, 501, 502, 503};

// String fields that name something which the game only looks up when it needs it, by the ends of their names.
constexpr std::string_view TextFields[] = {"textID", "TextID"};
// The comparison heeds case, hence the pairs: "voiceID" fits the bare name, "VoiceID" a longer one
// such as "startVoiceID".
constexpr std::string_view SoundFields[] = {"voiceID", "VoiceID", "bgmKey", "BgmKey", "BgmID", "SeKey", "soundKey"};
constexpr std::string_view PhotoFields[] = {"imageName", "previewImageName"};
/// Progress that only sequences make.
constexpr std::string_view RequiredValues[] = {"IsFinished_Interactive_Tutorial", "IsGameClear"};

class Checker {
public:
    Checker() {
        // The listener is shared by the whole run and holds `this`, so it must be in place before
        // the first asset loads.
        RunWide<FieldObserver>().onRead = [this](const Fields::Field& field, const Node& written) {
            Note(field, written);
        };
    }
    // Puts an idle listener in place, since the observer outlives this object and would otherwise
    // call into a destroyed one.
    ~Checker() {
        RunWide<FieldObserver>().onRead = [](const Fields::Field&, const Node&) {};
    }

    void Run() {
        // What fails to load stays out of `assets`, so the later loops need no null test.
        for (const std::string& path : Assets::AllPaths())
            if (AssetRef<Asset> asset = Assets::Load<Asset>(path)) assets[path] = std::move(asset);
        CheckTemplates();
        for (const auto& [path, asset] : assets) {
            const auto timeline = asset.As<Timeline>();
            if (!timeline) continue;
            CheckTimeline(*timeline, path);
            // Parts are checked as timelines of their own, under names such as
            // "Story/Intro#Start".
            for (const auto& [name, part] : timeline->Parts()) CheckTimeline(*part, path + "#" + name);
        }
        CheckTexts();
        CheckNames();
        CheckLabels();
        CheckStory();
        Graphics::WarmUp();
    }

private:
    using Mentions = std::map<std::string, std::string>;  ///< Each name with the first place that uses it.

    void Note(const Fields::Field& field, const Node& written) {
        // A field may hold one timeline or a list; both kinds go into the same set, without the
        // null references.
        if (const auto* timeline = field.As<AssetRef<Timeline>>(); timeline && *timeline) timelines.insert(*timeline);
        if (const auto* list = field.As<std::vector<AssetRef<Timeline>>>())
            for (const auto& timeline : *list)
                if (timeline) timelines.insert(timeline);
        if (const auto* font = field.As<FontManager::FontType>(); font && *font != FontManager::FontType::Default)
            LogError(written.Where() + ": only the font type Default has a font");

        const auto* text = field.As<std::string>();
        // An empty string names nothing, so it needs no match.
        if (!text || text->empty()) return;
        const auto isAmong = [&](std::span<const std::string_view> endings) {
            return std::ranges::any_of(endings, [&](std::string_view ending) { return field.name.ends_with(ending); });
        };
        // emplace keeps the first place that used a name, so a missing one is reported once
        // however often it occurs.
        if (isAmong(TextFields)) textIds.emplace(*text, written.Where());
        if (isAmong(SoundFields)) sounds.emplace(*text, written.Where());
        if (isAmong(PhotoFields) && text->find(PhoneMessageTalkUnit::CaptureJudgePath) == std::string::npos)
            photos.emplace(*text, written.Where());
        // Compared by the full field name. The "Count" items of screenplays end up here through
        // the `keyName` of their SetActionProgress.
        if (field.name == "keyName") writtenValues.insert(*text);
    }

    void CheckTemplates() {
        // A template that another nests may count on what that one provides, and is checked there.
        std::set<AssetRef<Template>> nested;
        // Gathered in a pass of its own, because a template may come before the one that nests it.
        for (const auto& [path, asset] : assets)
            if (const auto source = asset.As<Template>())
                for (const auto& inner : NestedTemplates(*source)) nested.insert(inner);

        std::map<std::string, int> fields;
        for (const int number : FieldNumbers)
            fields[fmt::format(PlayingSceneController::FieldPrefabPath, number)] = number;

        for (const auto& [path, asset] : assets) {
            const auto source = asset.As<Template>();
            if (!source) continue;
            // Takes the number out of the map, so that what remains after the loop are the fields
            // without a template. A field is checked even if another template nests it.
            const auto field = fields.extract(source->Name());
            if (!field && nested.contains(source)) continue;

            // Cleared right before instantiating, so that the set then holds the timelines that
            // this tree's own fields mention and none from loading or from the tree before.
            timelines.clear();
            Tree tree{path, InstantiateAsleep(*source)};
            tree.timelines = timelines;
            Guarded(path, [&] {
                CheckMenus(tree);
                CheckGazeTargets(tree);
                if (field) CheckField(tree, field.mapped());
                if (source->Name() == "BootScene" || source->Name() == "FadeScreen")
                    tree.Require(tree.All<UITextID>().empty(), tree.root,
                                 "wakes before the texts load, so can have no UITextID");
            });
            Destroy(tree.root);
        }
        for (const auto& [address, number] : fields) LogError("the field " + address + " is missing");
    }

    void CheckTexts() {
        using Entry = ScriptableTextData::TextData;
        using enum FontManager::LanguageType;
        const auto data = Assets::Load<ScriptableTextData>("Data/TextData");
        if (!data) return LogError("Data/TextData is missing");

        // Pairs each language with the member that holds its text, so one loop can check all six
        // against their fonts.
        const std::pair<FontManager::LanguageType, std::string Entry::*> languages[] = {
            {JaJp, &Entry::jajp},     {EnUs, &Entry::enus}, {ZhHans, &Entry::zhHans},
            {ZhHant, &Entry::zhHant}, {KoKr, &Entry::koKr}, {FrFr, &Entry::frFr}};
        for (const auto& [language, text] : languages) {
            const std::string path = FontManager::GetFontAssetPath(FontManager::FontType::Default, language);
            const auto font = Assets::Load<FontAsset>(path);
            if (!font) return LogError(path + " is missing");
            for (const Entry& entry : data->textDataList) {
                if ((entry.*text).empty())
                    LogError(fmt::format("the text {} lacks {}", entry.textID, EnumName(language)));
                // Each text is tested with the font of its own language, as a character may be
                // present in one font and absent from another.
                if (const std::string missing = font->MissingCharacters(entry.*text); !missing.empty())
                    LogError(fmt::format("{} cannot show \"{}\" of the text {}", path, missing, entry.textID));
            }
        }

        // The set has to be complete before the mentions are looked up. An insertion that adds
        // nothing reveals a repeated id.
        std::set<std::string> ids;
        for (const Entry& entry : data->textDataList)
            if (!ids.insert(entry.textID).second) LogError("two texts have the id " + entry.textID);
        for (const auto& [id, where] : textIds)
            if (!ids.contains(id)) LogError(fmt::format("{}: there is no text \"{}\"", where, id));
    }

    void CheckNames() const {
        for (const auto& [key, where] : sounds)
            if (!Assets::Load<AudioClip>(key)) LogError(fmt::format("{}: there is no sound \"{}\"", where, key));
        // Names are relative to the photo folder: the picture "Cat" must exist as
        // "Textures/PhoneMessage/Photo/Cat". Those that contain "CAPTURE" are not looked up.
        for (const auto& [name, where] : photos)
            if (name.find("CAPTURE") == name.npos && !Assets::Exists("Textures/PhoneMessage/Photo/" + name))
                LogError(fmt::format("{}: there is no picture \"{}\"", where, name));
    }

    void CheckLabels() const {
        const auto table = Assets::Load<LabelTable>(LabelTable::Path);
        if (!table) return LogError("the label table is missing");
        // One matching asset is enough for a pattern. Only loaded assets count, so a pattern is
        // also reported if its sole match failed to load.
        for (const auto& [label, patterns] : table->labels)
            for (const std::string& pattern : patterns)
                if (std::ranges::none_of(assets,
                                         [&](const auto& entry) { return LabelTable::Matches(pattern, entry.first); }))
                    LogError(fmt::format("Labels.yaml: \"{}\" of {} matches no asset", pattern, label));
    }

    void CheckStory() const {
        // Relies on the keys that Note collected from all assets and trees, whichever of them
        // writes the value.
        for (const std::string_view key : RequiredValues)
            if (!writtenValues.contains(std::string(key))) LogError(fmt::format("no sequence writes {}", key));
        const auto chat = Assets::Load<Data::PhoneMessageData>(ProjectDefine::OpningPhoneMessageDataPath);
        // A fade-out time of zero passes; only a negative one is reported.
        if (!chat || chat->FinishingBgmFadeoutTime() < 0)
            LogError("the opening chat must exist and stop the music, or Start waits for ever");
    }

    // By path, which is also what the label patterns are matched against.
    std::map<std::string, AssetRef<Asset>> assets;
    // Holds the mentions of the template at hand while CheckTemplates runs.
    std::set<AssetRef<Timeline>> timelines;
    Mentions textIds, sounds, photos;
    std::set<std::string> writtenValues;
};

}  // namespace

void CheckCatalogue() {
    // The temporary lives until Run returns, so the listener stays in place for all the checks.
    Checker().Run();
}

}  // namespace ContentCheck
