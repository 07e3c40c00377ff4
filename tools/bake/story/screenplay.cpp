/*
 * Turns a screenplay, a YAML script of speeches, stage directions and phone messages, into
 * timeline and chat assets and the texts they refer to. ExpandScreenplay hands each timeline to a
 * TimelineWriter and each chat to WriteChat. Both pass their speeches to a Dialogue, which numbers
 * them and appends them to the one list of texts in the result, and the YAML then names a speech
 * by the id it got back. PlanScreenplays writes the assets and drops the texts, while the text
 * table expands the same files for the texts alone, so every expansion of a file must give the
 * same ids.
 */
#include "tools/bake/story/screenplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <optional>

#include "tools/bake/frame/files.h"
#include "tools/bake/frame/plan.h"
#include "tools/bake/text/yaml_text.h"

using Engine::Node;

namespace Bake {
namespace {

/// The order of the six rows of a text.
constexpr std::array<std::string_view, Languages.size()> RowLanguages = {"EnUs",   "JaJp", "ZhHans",
                                                                         "ZhHant", "KoKr", "FrFr"};
// Stage directions may not name this character, whose chat messages are marked as `isMine`.
constexpr std::string_view Player = "Mireth";
// States with this prefix go on ExpressionLayer and leave the record of gestures as it was.
constexpr std::string_view ExpressionPrefix = "Face_";
constexpr int ExpressionLayer = 2;

// Seconds.
constexpr double PauseBeforeLine = 0.1;
// This and the pause before a line are defaults, which the keys `extra` and `delay` of an item
// replace.
constexpr double PauseAfterLine = 0.3;
constexpr double SoundCaptionTime = 1.5;
// From the end of the last line until an actor left in a gesture goes back to the posture's loop.
constexpr double GestureTail = 0.4;
constexpr double MessageReadingTime = 0.3;
constexpr double PictureViewingTime = 1.5;

// Trims spaces and drops pieces that are then empty: "a, , b" split at commas gives "a" and "b".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        std::string_view piece = text.substr(0, text.find(separator));
        // The last piece has no separator behind it, so the cut must not go past the end of the
        // text.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        while (piece.starts_with(' ')) piece.remove_prefix(1);
        while (piece.ends_with(' ')) piece.remove_suffix(1);
        if (!piece.empty()) pieces.emplace_back(piece);
    }
    return pieces;
}

Node MapOf(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
    Node map = Node::Map();
    for (const auto& [key, value] : entries) map.Set(std::string(key), Node::Scalar(std::string(value)));
    return map;
}

/// Lays the keys that follow an item's first over `keys`.
void TakeFurtherKeys(const Node& item, Node& keys) {
    // Skips the first entry, so the item must not be empty, which the callers check beforehand.
    // `say` belongs to the text entry and not to the clip.
    for (const auto& [key, value] : std::span(item.Entries()).subspan(1))
        if (key != "say") keys.Set(key, value);
}

TextEntry ReadText(std::string id, const Node& rows) {
    // Split drops a blank row, which the count then misses, so no language can be left empty.
    const std::vector<std::string> texts = Split(rows.AsString(), '\n');
    if (texts.size() != RowLanguages.size())
        rows.Fail(fmt::format("expected one row each in {}", fmt::join(RowLanguages, ", ")));
    TextEntry entry{.id = std::move(id), .where = rows.Where()};
    // The rows begin with English but Languages with Japanese, so each place is looked up by its
    // code: row 0, EnUs, goes to texts[1].
    for (size_t row = 0; row < texts.size(); ++row)
        entry.texts[std::ranges::find(Languages, RowLanguages[row]) - Languages.begin()] = texts[row];
    return entry;
}

/// Reads the speeches of one timeline or chat, and numbers their texts.
class Dialogue {
public:
    Dialogue(std::string idPrefix, std::vector<TextEntry>& texts) : idPrefix(std::move(idPrefix)), texts(texts) {}

    /// Returns the id of the text, which is also the key of its voice.
    std::string Add(const std::string& speaker, const Node& item) {
        // Counts from 1 in each Dialogue: the prefix "Intro_Start" gives "Intro_Start_01", then
        // "Intro_Start_02". A speech put in between shifts the ids and voice keys of those after
        // it.
        TextEntry entry = ReadText(fmt::format("{}_{:02}", idPrefix, ++count), item.Entries().front().value);
        entry.voice = entry.id;
        entry.cast = speaker;
        entry.talker = "SUB0_name_";
        // tolower needs the value of an unsigned char. "Mireth" gives "SUB0_name_mireth".
        for (const unsigned char letter : speaker) entry.talker += static_cast<char>(std::tolower(letter));
        if (const Node* say = item.Find("say")) entry.say = say->AsString();
        return texts.emplace_back(std::move(entry)).id;
    }

private:
    std::string idPrefix;
    // Belongs to the Screenplay being built, which must outlive this object.
    std::vector<TextEntry>& texts;
    int count = 0;
};

class TimelineWriter {
public:
    /// `postures` names the actors who are on stage, and how each stands or sits.
    TimelineWriter(Dialogue dialogue, Node postures) : dialogue(std::move(dialogue)), postures(std::move(postures)) {}

    std::string Write(const Node& items) {
        // The first key decides what an item is. Apart from the three reserved words, a scalar
        // value makes it a speech with the speaker as its key, and any other value a clip with its
        // kind as the key.
        for (const Node& item : items.Items()) {
            if (item.Entries().empty()) item.Fail("expected a speech or a clip");
            const auto& [head, value] = item.Entries().front();
            if (head == "Sound") {
                AddSound(value.AsString(), item);
            } else if (head == "Count") {
                Add("SetActionProgress", MapOf({{"keyName", value.AsString()}, {"setType", "Add"}, {"value", "1"}}));
            } else if (head == "Act") {
                item.AllowKeys({"Act"});
                // The states are timed `with: previous`, so this empty wait gives them a clip to
                // start with in place of whatever came before.
                Add("Wait", MapOf({{"length", "0"}}));
                // No speaker is given, so each direction has to name its actor.
                AddDirections(value.AsString(), "", item);
            } else if (value.IsScalar()) {
                AddSpeech(head, item);
            } else {
                item.AllowKeys({head});
                Add(head, value);
            }
        }
        // Has to wait for the last item, when the final state of each actor is known.
        for (const auto& [actor, state] : actors) Finish(actor, state);
        return yaml;
    }

private:
    struct Actor {
        bool isInGesture = false;
    };

    // The keys stay on one line, so only the list entry itself needs the indentation of its part.
    void Add(const std::string& kind, const Node& keys) { yaml += fmt::format("    - {}: {}\n", kind, FlowYaml(keys)); }

    void AddSpeech(const std::string& head, const Node& item) {
        // In "Orla (wave)" the bracket is found at 4: the speaker is the first 4 characters, and
        // the directions are the 11 - 4 - 3 = 4 characters from 6 on. Without a bracket the whole
        // head is the speaker.
        const size_t bracket = head.find(" (");
        const std::string speaker = head.substr(0, bracket);
        const std::string id = dialogue.Add(speaker, item);
        Node keys = MapOf({{"textID", id}, {"name", id}, {"isFront", "true"}});
        keys.Set("delay", Node::Number(PauseBeforeLine));
        keys.Set("extra", Node::Number(PauseAfterLine));
        TakeFurtherKeys(item, keys);
        // Someone on stage speaks through their actor and is noted for Finish; try_emplace keeps a
        // gesture recorded earlier. Others have no actor to bind.
        if (postures.Find(speaker)) {
            keys.Set("bind", Node::Scalar(speaker));
            actors.try_emplace(speaker);
        } else if (speaker != Player) {
            keys.Set("audioType", Node::Scalar("Voice"));
        }
        Add("Line", keys);
        // Read back from the keys, since the item may have given the line another name.
        lastLine = keys["name"].AsString();

        if (bracket == std::string::npos) return;
        if (!head.ends_with(')')) item.Fail("the directions lack their closing bracket");
        // Comes after the Line, so that the first state is timed with it.
        AddDirections(head.substr(bracket + 2, head.size() - bracket - 3), speaker, item);
    }

    void AddDirections(const std::string& directions, const std::string& speaker, const Node& item) {
        for (const std::string& direction : Split(directions, ',')) {
            const std::vector<std::string> words = Split(direction, ' ');
            // Split leaves no empty direction, so there is at least one word. "wave" goes to the
            // speaker, "Orla wave" to Orla.
            const std::string& actor = words.size() == 2 ? words.front() : speaker;
            if (words.size() > 2 || actor.empty() || actor == Player)
                item.Fail(fmt::format("\"{}\" is not a state of the speaker, nor an actor and a state", direction));
            AddState(actor, words.back());
        }
    }

    void AddState(const std::string& actor, std::string state) {
        Node keys = MapOf({{"bind", actor}, {"with", "previous"}});
        if (state.starts_with(ExpressionPrefix)) {
            keys.Set("layer", Node::Number(ExpressionLayer));
        } else if (const Node* posture = postures.Find(actor)) {
            // With the posture "sit", "wave" is a gesture and becomes "sit_wave", while "sit_idle"
            // has an underscore and stands as it is. The latest such state decides whether Finish
            // has to end a gesture.
            const bool isGesture = state.find('_') == std::string::npos;
            if (isGesture) state = posture->AsString() + "_" + state;
            actors[actor].isInGesture = isGesture;
        }
        keys.Set("stateName", Node::Scalar(state));
        Add("SetDefaultAnimation", keys);
    }

    void AddSound(const std::string& key, const Node& item) {
        // The caption must precede the sound, which is timed `during` it. Further keys of the
        // item, such as `length`, therefore shape the caption.
        Node caption = MapOf({{"textID", "Caption_" + key}, {"isBarrierFree", "true"}, {"isFront", "true"}});
        caption.Set("length", Node::Number(SoundCaptionTime));
        TakeFurtherKeys(item, caption);
        Add("Subtitles", caption);
        Add("PlayAudio", MapOf({{"audioClip", key}, {"audioType", "Se"}, {"during", "previous"}}));
    }

    void Finish(const std::string& actor, const Actor& state) {
        // The restart that follows a timeline would play an unfinished gesture again.
        if (state.isInGesture && lastLine) {
            // The posture "sit" gives "sit_loop". It is tied to the last line by name, so it does
            // not matter which clips were written since.
            Node rest =
                MapOf({{"bind", actor}, {"stateName", postures[actor].AsString() + "_loop"}, {"after", *lastLine}});
            rest.Set("delay", Node::Number(GestureTail));
            Add("SetDefaultAnimation", rest);
        }
        // Timed from 0 to the end and not by its neighbours, so it can be written last.
        Add("LookPlayer", MapOf({{"bind", actor}, {"at", "0"}, {"until", "end"}}));
    }

    Dialogue dialogue;
    Node postures;
    // Those with a posture who have spoken or were given a state other than an expression.
    std::map<std::string, Actor> actors;
    // The name of the latest Line, unset until someone speaks.
    std::optional<std::string> lastLine;
    std::string yaml;
};

std::string WriteChat(Dialogue dialogue, const Node& chat) {
    std::string yaml = "type: PhoneMessageData\n";
    // All but the messages passes through as fields of the asset.
    for (const auto& [key, value] : chat.Entries())
        if (key != "messages") yaml += fmt::format("{}: {}\n", key, FlowYaml(value));
    if (chat["messages"].Items().empty()) chat.Fail("a chat without messages would never end");

    yaml += "messageTalkUnitData:\n";
    for (const Node& item : chat["messages"].Items()) {
        if (item.Entries().empty()) item.Fail("expected a message");
        const auto& [sender, body] = item.Entries().front();
        Node keys = MapOf({{"iconSceneType", "Normal"}, {"iconCharaType", sender}, {"iconFaceType", "Normal"}});
        if (sender == Player) keys.Set("isMine", Node::Scalar("true"));
        // A map stands for a picture, which takes no number; a text goes through the Dialogue.
        if (body.IsMap()) {
            body.AllowKeys({"picture"});
            keys.Set("imageName", body["picture"]);
        } else {
            const Node id = Node::Scalar(dialogue.Add(sender, item));
            // One id serves both fields, because Dialogue makes a text's id its voice key.
            keys.Set("textID", id);
            keys.Set("voiceID", id);
        }
        keys.Set("waitTime", Node::Number(body.IsMap() ? PictureViewingTime : MessageReadingTime));
        TakeFurtherKeys(item, keys);
        yaml += fmt::format("  - {}\n", FlowYaml(keys));
    }
    return yaml;
}

}  // namespace

Screenplay ExpandScreenplay(const Node& file, const std::string& path) {
    file.AllowKeys({"postures", "timelines", "chats", "texts"});
    const auto section = [&](std::string_view key) { return file.Find(key) ? file[key] : Node(); };
    const std::string title = std::filesystem::path(WithExtension(path, "")).filename().string();

    Screenplay play;
    // Without this test, a file that holds only chats would also yield a timeline asset with no
    // parts.
    if (const Node timelines = section("timelines"); !timelines.IsNull()) {
        std::string& yaml = play.assets[WithExtension(path, ".yaml")] = "type: Timeline\nparts:\n";
        for (const auto& [name, items] : timelines.Entries()) {
            // The title in the prefix lets two screenplays use the same timeline name.
            TimelineWriter writer({title + "_" + name, play.texts}, section("postures"));
            yaml += fmt::format("  {}:\n{}", name, writer.Write(items));
        }
    }
    const Node chats = section("chats");
    // Neither the asset path nor the ids carry the title here, so a chat's name must be unique
    // among all screenplays.
    for (const auto& [name, chat] : chats.Entries())
        play.assets["Data/PhoneMessage/" + name + ".yaml"] = WriteChat({name, play.texts}, chat);
    const Node texts = section("texts");
    // These get no talker, voice or cast, just an id, the rows and their place.
    for (const auto& [id, rows] : texts.Entries()) play.texts.push_back(ReadText(id, rows));
    return play;
}

void PlanScreenplays(Plan& plan) {
    for (const std::string& path : plan.Sources(ScreenplaySuffix)) {
        // The work keeps its own copy of the path, as it may run after the loop has ended.
        plan.Add({.name = path, .inputs = {path}, .work = [path](Workspace& workspace) {
                      const Node file = Node::Parse(ReadFile(workspace.Content(path)), path);
                      const Screenplay play = ExpandScreenplay(file, path);
                      for (const auto& [output, yaml] : play.assets) workspace.Write(output, yaml);
                  }});
    }
}

}  // namespace Bake
