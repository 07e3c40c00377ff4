/*
 * Bakes spoken lines from the text table. For each entry with a voice, PlanVoices finds the
 * speaker in the cast file, turns the text into a plain script and plans a job, in which flite
 * speaks the script, sox shapes it, and the result is trimmed, levelled and written in mono.
 * Lookups and spelling are settled while planning, so a job carries only finished strings, and a
 * content fault in one entry is reported without holding up the rest.
 */
#include "tools/bake/sound/voices.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/base/node.h"
#include "tools/bake/frame/files.h"
#include "tools/bake/frame/plan.h"
#include "tools/bake/frame/process.h"
#include "tools/bake/sound/signal.h"
#include "tools/bake/text/text_table.h"

using Engine::Node;

namespace Bake {
namespace {

constexpr char CastPath[] = "Audio/Voices.cast.yaml";
constexpr float LevelDecibels = -21;
// Measured from the peak of the line, whereas the level above is measured from full scale.
constexpr float SilenceDecibels = -39;

/// Typography that the synthesiser would skip or spell out.
constexpr std::pair<std::string_view, std::string_view> PlainForms[] = {
    {"’", "'"},  {"‘", "'"},  {"“", ""},  {"”", ""}, {"\"", ""}, {"…", ", "}, {"...", ", "},
    {"—", ", "}, {"–", ", "}, {"é", "e"}, {"~", ""}, {"*", ""},  {"\n", " "},
};

bool IsLetter(char character) {
    // The cast matters: bytes of UTF-8 text can be negative as char, for which isalpha is
    // undefined.
    return std::isalpha(static_cast<unsigned char>(character));
}

/// The line as the synthesiser should read it: plain ASCII without markup, and with the cast file's spellings.
std::string Script(std::string_view text, const Node& spellings) {
    std::string script;
    // Each round takes one piece off the front: a plain form, a tag, a word or a single byte.
    // "<b>Hi…</b>" becomes "Hi, ".
    while (!text.empty()) {
        size_t length = 1;
        const auto* form = std::ranges::find_if(PlainForms, [&](auto& pair) { return text.starts_with(pair.first); });
        if (form != std::end(PlainForms)) {
            length = form->first.size();
            script += form->second;
        } else if (text[0] == '<' && text.find('>') != text.npos) {
            // Drops a tag whole. A '<' that is never closed does not get here and is kept as an
            // ordinary character.
            length = text.find('>') + 1;
        } else if (IsLetter(text[0])) {
            // Takes the whole run of letters, so a spelling never matches inside a longer word; an
            // apostrophe ends the run.
            length = std::ranges::find_if_not(text, IsLetter) - text.begin();
            std::string word(text.substr(0, length));
            std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
            // Looked up in lower case, so the cast file's keys must be lower case. A word without
            // an entry keeps its capitals.
            const Node* spelling = spellings.Find(word);
            script += spelling ? std::string_view(spelling->AsString()) : text.substr(0, length);
        } else if (static_cast<unsigned char>(text[0]) < 0x80) {
            script += text[0];
        }
        // Other characters beyond ASCII add nothing to the script and are dropped here byte by
        // byte.
        text.remove_prefix(length);
    }
    return script;
}

/// The options that make one speaker's voice.
struct Speaker {
    std::vector<std::string> synthesis;
    std::vector<std::string> effects;
};

Speaker ReadSpeaker(const Node& node) {
    node.AllowKeys({"voice", "pitch", "range", "pace", "timbre", "eq"});
    // Playing the speech faster raises its formants, as a smaller throat would; pitch and pace are set to allow for it.
    const float timbre = node["timbre"].AsFloat();
    Speaker speaker;
    // For a pitch of 220 and a timbre of 1.1, flite is asked for 200, and sox's `speed` brings it
    // back to 220. At a pace of 1 the speech is stretched by 1.1 and then shortened by as much.
    speaker.synthesis = {"-voice", node["voice"].AsString(),
                         "--setf", fmt::format("int_f0_target_mean={}", node["pitch"].AsFloat() / timbre),
                         "--setf", fmt::format("int_f0_target_stddev={}", node["range"].AsFloat() / timbre),
                         "--setf", fmt::format("duration_stretch={}", timbre / node["pace"].AsFloat())};
    // The cut of 12 decibels leaves room for the equaliser's boosts. `rate` has to follow `speed`
    // to bring the file to the rate that ReadSignal insists on.
    speaker.effects = {"gain",     "-12", "speed", fmt::to_string(timbre), "rate", fmt::to_string(SoundRate),
                       "highpass", "80"};
    for (const Node& band : node["eq"].Items()) {
        // The centre in hertz and the gain in decibels; every band is 1.2 octaves wide.
        const Engine::Vector2 values = band.AsVector2();
        speaker.effects.insert(speaker.effects.end(),
                               {"equalizer", fmt::to_string(values.x), "1.2o", fmt::to_string(values.y)});
    }
    // Spreads each pulse of the voice over time, which lowers its peak and softens the synthesiser's buzz.
    speaker.effects.insert(speaker.effects.end(),
                           {"allpass", "350", "1q", "allpass", "900", "1.5q", "allpass", "2000", "3q"});
    // Evens out the syllables, so that the quiet ones carry over music.
    speaker.effects.insert(speaker.effects.end(), {"gain", "-n", "-6", "compand", "0.004,0.09",
                                                   "6:-70,-70,-26,-26,0,-14", "0", "-90", "0.004"});
    return speaker;
}

// Returns a reference into `cast`, which must outlive it. An explicit `cast` comes first, and if
// it is unknown that is an error, even where the talker would have been found.
const Node& CastMember(const Node& cast, const TextEntry& entry, const TextTable& table) {
    const Node& speakers = cast["speakers"];
    if (!entry.cast.empty()) {
        if (const Node* speaker = speakers.Find(entry.cast)) return *speaker;
        throw Engine::ContentError(fmt::format("{}: {} is not in {}", entry.where, entry.cast, CastPath));
    }
    const auto talker = table.Entries().find(entry.talker);
    if (talker != table.Entries().end()) {
        // The talker is the key of another entry, whose English text is the name to look for among
        // the speakers.
        if (const Node* speaker = speakers.Find(talker->second.English())) return *speaker;
    }
    throw Engine::ContentError(
        fmt::format("{}: a voice needs a `cast`, or a talker who is in {}", entry.where, CastPath));
}

void Speak(Workspace& workspace, const std::string& script, const Speaker& speaker, const std::string& output) {
    const auto text = workspace.Scratch("line.txt");
    const auto spoken = workspace.Scratch("spoken.wav");
    const auto shaped = workspace.Scratch("shaped.wav");
    WriteFile(text, script + '\n');
    std::vector<std::string> flite = {"flite", "-f", text, "-o", spoken};
    flite.insert(flite.end(), speaker.synthesis.begin(), speaker.synthesis.end());
    RunProgram(flite);
    // `-R` keeps sox's random numbers the same at each run, and floating-point samples can hold
    // peaks above full scale until the level is set.
    std::vector<std::string> sox = {"sox", "-R", spoken, "-e", "floating-point", "-b", "32", shaped};
    sox.insert(sox.end(), speaker.effects.begin(), speaker.effects.end());
    RunProgram(sox);

    Signal signal = ReadSignal(shaped);
    // The beginning is trimmed as well, so that the line starts promptly. The fades come after,
    // because trimming makes new edges.
    TrimSilence(signal, SilenceDecibels, false);
    FadeEdges(signal, 0.004f, 0.03f);
    SetLevel(signal, LevelDecibels);
    WriteOgg(workspace.Output(output), signal, false);
}

}  // namespace

void PlanVoices(Plan& plan) {
    const TextTable& table = plan.Shared<TextTable>();
    // Without any voiced entry the cast file is not read, so it need not exist.
    if (std::ranges::all_of(table.Entries(), [](const auto& entry) { return entry.second.voice.empty(); })) return;
    const Node cast = Node::Parse(ReadFile(plan.Content(CastPath)), CastPath);
    cast.AllowKeys({"speakers", "spellings"});

    for (const auto& [id, entry] : table.Entries()) {
        if (entry.voice.empty()) continue;
        try {
            const Speaker speaker = ReadSpeaker(CastMember(cast, entry, table));
            // `say` replaces the written text where the two should differ, and passes through the
            // same clean-up.
            const std::string script = Script(entry.say.empty() ? entry.English() : entry.say, cast["spellings"]);
            const std::string output = "Audio/Voice/" + entry.voice + ".ogg";
            // The job lists no input files; the script and the options for both programs go into
            // its settings instead. The work captures copies, as these locals end with the loop's
            // pass.
            plan.Add({.name = "voice " + entry.voice,
                      .settings = fmt::format("{}\n{}\n{}", script, fmt::join(speaker.synthesis, " "),
                                              fmt::join(speaker.effects, " ")),
                      .work = [=](Workspace& workspace) { Speak(workspace, script, speaker, output); }});
        } catch (const Engine::ContentError& error) {
            plan.Report(error.what());
        }
    }
}

}  // namespace Bake
