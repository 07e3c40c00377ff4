/*
 * Expands short scripts of timelines and phone chats and checks both products: the list of texts
 * to be spoken or shown, and the asset files, which are parsed again from their YAML. Expand fills
 * in the speeches and gives each script the same path. The names of voices and assets, as well as
 * the place reported for a fault, come from that path.
 */
#include "tools/bake/story/screenplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Engine::Node;
using testing::ElementsAre;
using testing::HasSubstr;

namespace Bake {
namespace {

/// Every `ROWS` in the text becomes the six rows of a speech.
Screenplay Expand(std::string yaml) {
    while (yaml.find("ROWS") != yaml.npos) yaml.replace(yaml.find("ROWS"), 4, R"("en\nja\nhans\nhant\nko\nfr")");
    return ExpandScreenplay(Node::Parse(yaml, "Story/Noon.play.yaml"), "Story/Noon.play.yaml");
}

TEST(Screenplay, SpeechesBecomeTextsAndClipsAmongTheOtherClips) {
    const Screenplay play = Expand(R"(
postures: {Paluma: Sit}
timelines:
  Hello:
    - Paluma (Wave, Dog Bark): ROWS
      delay: 2
    - Wait: {length: 1}
    - Mireth: ROWS
      say: Hullo
)");
    // The Wait between the speeches yields a clip but no text.
    ASSERT_EQ(play.texts.size(), 2u);
    EXPECT_EQ(play.texts[0].voice, "Noon_Hello_01");
    // The rows are written with English first, but the texts are kept with Japanese first.
    EXPECT_THAT(play.texts[0].texts, ElementsAre("ja", "en", "hans", "hant", "ko", "fr"));
    EXPECT_EQ(play.texts[1].talker, "SUB0_name_mireth");
    EXPECT_EQ(play.texts[1].say, "Hullo");

    const Node baked = Node::Parse(play.assets.at("Story/Noon.yaml"), "Noon.yaml");
    const std::vector<Node>& clips = baked["parts"]["Hello"].Items();
    std::vector<std::string> summary;
    for (const Node& clip : clips) {
        // A clip is a mapping whose first key is its kind; the summary adds whom it is bound to
        // and the state, where they are present.
        const auto& [kind, keys] = clip.Entries().front();
        summary.push_back(kind);
        for (const char* key : {"bind", "stateName"})
            if (keys.Find(key)) summary.back() += " " + keys[key].AsString();
    }
    // Wave names nobody and so goes to the talker, whose posture makes it Sit_Wave. Dog Bark names
    // its own actor, who has no posture, and keeps the plain state. Paluma's return to the sitting
    // loop and the look at the player come at the end.
    EXPECT_THAT(summary,
                ElementsAre("Line Paluma", "SetDefaultAnimation Paluma Sit_Wave", "SetDefaultAnimation Dog Bark",
                            "Wait", "Line", "SetDefaultAnimation Paluma Sit_loop", "LookPlayer Paluma"));
    // The delay is written beside the speech, not within it, and must end up inside the Line clip.
    EXPECT_EQ(clips[0]["Line"]["delay"].AsFloat(), 2);
}

TEST(Screenplay, AChatsMessagesKnowTheirSideVoiceAndPicture) {
    const Screenplay play =
        Expand("chats: {Dog: {isSkipEnable: false, messages: [Mireth: {picture: CAPTURE}, Hanvi: ROWS]}}");
    const Node chat = Node::Parse(play.assets.at("Data/PhoneMessage/Dog.yaml"), "Dog.yaml");
    const std::vector<Node>& messages = chat["messageTalkUnitData"].Items();
    EXPECT_FALSE(chat["isSkipEnable"].AsBool());
    EXPECT_EQ(messages[0]["imageName"].AsString(), "CAPTURE");
    EXPECT_TRUE(messages[0]["isMine"].AsBool());
    // A message from the other side lacks the key altogether instead of holding false.
    EXPECT_FALSE(messages[1].Find("isMine"));
    // The picture message adds no text, so Hanvi's speech is the first, and both products must
    // name the same voice.
    EXPECT_EQ(messages[1]["voiceID"].AsString(), play.texts.at(0).voice);
    EXPECT_EQ(play.texts[0].cast, "Hanvi");
}

TEST(Screenplay, FaultsNameTheirPlace) {
    // In turn: a speech without its six rows, an action for Mireth, an unclosed bracket, a key
    // beside Wait instead of inside it, and a chat without messages.
    for (const char* yaml : {"timelines: {A: [Paluma: only English]}", "timelines: {A: [Mireth (Wave): ROWS]}",
                             "timelines: {A: [Paluma (Wave: ROWS]}", "timelines: {A: [{Wait: {}, length: 1}]}",
                             "chats: {A: {messages: []}}"}) {
        EXPECT_THAT([&] { Expand(yaml); },
                    testing::ThrowsMessage<Engine::ContentError>(HasSubstr("Story/Noon.play.yaml:1")))
            << yaml;
    }
}

}  // namespace
}  // namespace Bake
