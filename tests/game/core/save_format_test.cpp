/*
 * Checks how a save is turned into bytes and back, against sample files and against bytes spoiled
 * on purpose. Reading gives an optional: content with a broken structure comes back empty, while
 * single option values that are out of range are replaced by their defaults. The helpers load a
 * sample, build a new save with both parts present, and overwrite a byte pattern in a copy.
 */
#include "game/core/save/save_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/base/files.h"
#include "game/core/save/nrbf.h"

namespace Corvalen::EngineLibrary {
namespace {

using Bytes = std::vector<uint8_t>;
using Parameter::GameFlagParameter;
using Parameter::OptionParameter;

/// The samples were written by an independent implementation of the format.
Bytes Sample(const char* name) {
    // value() throws when the sample cannot be read, so a test never goes on to compare against
    // empty bytes.
    const std::string file = Engine::ReadWholeFile(Engine::InstallFolder() / "fixtures/saves" / name).value();
    return {file.begin(), file.end()};
}

SaveData Fresh() {
    return {.optionParameter = OptionParameter(), .gameFlagParameter = GameFlagParameter()};
}

// Overwrites in place from the first match, so the total length stays the same. When `to` is
// shorter, the rest of the match is left as it was. The pattern has to be present.
Bytes Replaced(Bytes bytes, std::string_view from, std::string_view to) {
    const auto found = std::ranges::search(bytes, from, [](uint8_t a, char b) { return a == uint8_t(b); });
    EXPECT_FALSE(found.empty());
    std::ranges::copy(to, found.begin());
    return bytes;
}

TEST(SaveFormat, NewRecordsMatchTheSampleByteForByte) {
    EXPECT_EQ(SerializeSaveData(Fresh()), Sample("fresh.dat"));
}

TEST(SaveFormat, APlayedSaveLoadsAndIsWrittenBackUnchanged) {
    SaveData played = Fresh();
    auto& options = *played.optionParameter;
    options.SetLanguage(OptionTypes::LanguageType::FrFr);
    options.SetPlayMode(OptionTypes::PlayModeType::Swipe);
    options.SetImageQuality(OptionTypes::ImageQualityType::Normal);
    options.SetBgmVolume(0.3f);
    options.SetSeVolume(0.75f);
    options.SetIsNoonPlay(true);
    options.SetIsEveningPlay(true);
    // 0x13 sets bits 0, 1 and 4; 0x41 on the next line sets bits 0 and 6.
    played.gameFlagParameter->eventFlags[0] = 0x13;
    played.gameFlagParameter->photoFlags[0] = 0x41;
    played.gameFlagParameter->generalValues[0] = 3;

    const auto loaded = DeserializeSaveData(Sample("played.dat"));
    // Asserted, because the optional is dereferenced right after.
    ASSERT_EQ(loaded, played);
    EXPECT_EQ(SerializeSaveData(*loaded), Sample("played.dat"));
}

TEST(SaveFormat, EveryTruncationIsRefused) {
    const Bytes whole = Sample("played.dat");
    // Runs from no bytes at all to one byte short of the whole.
    for (size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(DeserializeSaveData(std::span(whole).first(size))) << size;
    }
}

TEST(SaveFormat, ForeignContentIsRefused) {
    using namespace std::string_view_literals;
    const Bytes whole = Sample("played.dat");
    Bytes trailing = whole;
    trailing.push_back(0);
    // The sv suffix matters where a pattern holds zero bytes: as a plain C string it would end at
    // the first one. Array lengths are little-endian, so 20 00 00 00 is 32, ff ff ff 7f is
    // 2,147,483,647 and four ff bytes are -1.
    const std::pair<const char*, Bytes> cases[] = {
        {"another class", Replaced(whole, "EngineLibrary.SaveData", "EngineLibrary.RunShell")},
        {"a missing member", Replaced(whole, "bgmVolume", "bgmVolumx")},
        {"a huge array", Replaced(whole, "\x0f\x0a\0\0\0\x20\0\0\0"sv, "\x0f\x0a\0\0\0\xff\xff\xff\x7f"sv)},
        {"a negative array", Replaced(whole, "\x0f\x0a\0\0\0\x20\0\0\0"sv, "\x0f\x0a\0\0\0\xff\xff\xff\xff"sv)},
        {"a huge string", Replaced(whole, "\x07version", "\xff\xff\xff\xff\x7f")},
        {"options that are the root", Replaced(whole, "\x09\x03\0\0\0\x09\x04"sv, "\x09\x01"sv)},
        {"a dangling array", Replaced(whole, "\x09\x08\0\0\0\x09\x09"sv, "\x09\x63"sv)},
        {"trailing bytes", trailing},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(DeserializeSaveData(bytes)) << name;
}

TEST(SaveFormat, EndlessNestingIsRefused) {
    constexpr char Class[] = "Corvalen.EngineLibrary.SaveData";
    const Nrbf::Member inner[] = {{"inner", Nrbf::MemberType::Class, Class}};
    Nrbf::Writer writer("Library");
    // Each class has a class as its single member, so this opens 99,999 levels. A reader that
    // recursed without a limit could exhaust the stack, where a plain refusal is wanted.
    for (int id = 1; id < 100'000; ++id) writer.BeginClass(id, Class, inner);
    EXPECT_FALSE(DeserializeSaveData(writer.Finish()));
}

TEST(SaveFormat, ImpossibleOptionsTakeTheirDefaults) {
    SaveData expected = Fresh();
    // These two are valid and must come back as set. A volume of 0 is kept, while the -1 below is
    // not.
    expected.optionParameter->SetSeVolume(0.5f);
    expected.optionParameter->SetPlayerVoiceVolume(0);
    SaveData stored = expected;
    auto& options = *stored.optionParameter;
    options.SetLanguage(static_cast<OptionTypes::LanguageType>(7));
    options.SetPlayMode(static_cast<OptionTypes::PlayModeType>(4));
    options.SetImageQuality(static_cast<OptionTypes::ImageQualityType>(-1));
    options.SetSubtitles(static_cast<OptionTypes::SubtitlesType>(2));
    // NaN compares false with any number, so a check for "below 0 or above 1" alone would let it
    // through.
    options.SetBgmVolume(std::numeric_limits<float>::quiet_NaN());
    options.SetVoiceVolume(std::numeric_limits<float>::infinity());
    // Played as they stand, these would deafen or reverse the sound.
    options.SetMasterVolume(1e30f);
    options.SetAmbientVolume(-1);
    EXPECT_EQ(DeserializeSaveData(SerializeSaveData(stored)), expected);
}

TEST(SaveFormat, NullAndShortFlagArraysActAsOutOfRange) {
    Bytes bytes = SerializeSaveData({.gameFlagParameter = GameFlagParameter{{}, {}, {5}}});
    // The first array's reference becomes a null record.
    const uint8_t reference[] = {9, 4, 0, 0, 0};
    // Four of the five bytes are erased and the last becomes 10, so whatever follows moves up by
    // four bytes.
    const auto found = std::ranges::search(bytes, reference);
    *bytes.erase(found.begin(), found.end() - 1) = 10;

    // The null array still loads. The general values hold one entry, so the pinecone's reads 5,
    // while the dog's lies past the end, refuses the addition and reads 0.
    GameFlagParameter flags = DeserializeSaveData(bytes).value().gameFlagParameter.value();
    EXPECT_FALSE(flags.SetEventFlag("Scene210_Paluma_Interactive_LookCount", 1, true));
    EXPECT_FALSE(flags.SetPhotoFlag("Bird_PhotographCount", true));
    EXPECT_FALSE(flags.CheckAllEventFlag());
    EXPECT_FALSE(flags.AddGeneralValue("Dog_Interactive_LookCount", 1));
    EXPECT_EQ(flags.GetGeneralValue("Dog_Interactive_LookCount"), 0);
    EXPECT_EQ(flags.GetGeneralValue("Pinecone_Interactive_LookCount"), 5);
}

}  // namespace
}  // namespace Corvalen::EngineLibrary
