/*
 * Splits one authored line into a sound clip and a subtitle clip.
 */
#include "game/timeline/screen/line_shorthand.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

std::vector<Node::Entry> LineShorthand::Expand(const Node& keys) const {
    const Node* character = keys.Find("bind");
    const Node* voice = keys.Find("voice");
    Node sound = keys.Derive(Node::Map());
    // Without a `voice`, the text's ID also names the sound: `textID: A1` with no `bind` gives a
    // `PlayAudio` with `audioClip: A1`.
    sound.Set(character ? "playAudio" : "audioClip", voice ? *voice : keys["textID"]);
    if (character) sound.Set("bind", *character);
    if (const Node* audioType = keys.Find("audioType")) sound.Set("audioType", *audioType);

    Node subtitle = keys;
    // These keys concern the sound alone; all the others stay with the subtitle.
    for (const char* key : {"bind", "voice", "audioType"}) subtitle.Remove(key);
    return {{character ? "LipSync" : "PlayAudio", sound}, {"Subtitles", subtitle}};
}

}  // namespace Corvalen::TimelineAction
