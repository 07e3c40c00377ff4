/*
 * Turns save data into an NRBF stream and back. Writing emits the root object with its references
 * first and then the option and flag objects that those references name. Reading parses the whole
 * stream into a graph, then fetches each member by name and checks its type. One table of options
 * drives the class description, the written values and the reading, so the three stay in step. A
 * FormatError raised while reading ends as an empty result.
 */
#include "game/core/save/save_format.h"

#include <cmath>
#include <limits>
#include <string>

#include "game/core/save/nrbf.h"

namespace Corvalen::EngineLibrary {
namespace {

using Nrbf::FormatError;
using Nrbf::MemberType;
using Parameter::GameFlagParameter;
using Options = Parameter::BaseOptionParameter;

// Every name here is stored in existing save files and must never change.
constexpr char LibraryName[] = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr char SaveDataClass[] = "Corvalen.EngineLibrary.SaveData";
constexpr char OptionsClass[] = "Corvalen.Parameter.OptionParameter";
constexpr char FlagsClass[] = "Corvalen.Parameter.GameFlagParameter";
constexpr char PlayModeClass[] = "Corvalen.ParameterManager+PlayModeType";
constexpr char ImageQualityClass[] = "Corvalen.ParameterManager+ImageQualityType";
constexpr char SubtitlesClass[] = "Corvalen.ParameterManager+SubtitlesType";
constexpr std::string_view ClassNames[] = {SaveDataClass, OptionsClass,      FlagsClass,
                                           PlayModeClass, ImageQualityClass, SubtitlesClass};

constexpr char VersionMember[] = "version";
constexpr char OptionsMember[] = "<OptionParameter>k__BackingField";
constexpr char FlagsMember[] = "<GameFlagParameter>k__BackingField";

// Pairs a stored member name with the field that holds its numbers, so that writing and reading
// walk the same list.
struct FlagArray {
    const char* name;
    std::vector<int32_t> GameFlagParameter::* values;
};
constexpr FlagArray FlagArrays[] = {
    {"eventFlags", &GameFlagParameter::eventFlags},
    {"photoFlags", &GameFlagParameter::photoFlags},
    {"generalValues", &GameFlagParameter::generalValues},
};

/// How an enumeration is stored: as an object of its class, or without one as a bare integer.
struct StoredEnum {
    std::string_view className;
    // The highest number that ReadOption accepts, with 0 as the lowest. A choice added after it
    // reads back as the default until the EnumOf entry names the new one.
    int32_t last;
};
template <class E>
constexpr StoredEnum Stored(std::string_view className, E last) {
    return {className, static_cast<int32_t>(last)};
}
// An enumeration without an entry of its own still compiles: its class name is empty and its last
// value 0, so it is stored as a bare integer and only 0 is accepted on reading.
template <class E>
constexpr StoredEnum EnumOf{};
template <>
constexpr StoredEnum EnumOf<Options::LanguageType> = Stored("", Options::LanguageType::FrFr);
template <>
constexpr StoredEnum EnumOf<Options::PlayModeType> = Stored(PlayModeClass, Options::PlayModeType::Swipe);
template <>
constexpr StoredEnum EnumOf<Options::ImageQualityType> = Stored(ImageQualityClass, Options::ImageQualityType::MaxHigh);
template <>
constexpr StoredEnum EnumOf<Options::SubtitlesType> = Stored(SubtitlesClass, Options::SubtitlesType::OFF);

/// The numbers that an option can take: a stored number outside them takes the default.
struct Range {
    // The defaults span every finite float, and any int or bool converts into that span, so an
    // option without a range of its own is refused only for infinity or NaN.
    float low = -std::numeric_limits<float>::max(), high = std::numeric_limits<float>::max();
};
/// Volumes are gains from silence to full; a larger one would be played as it stands.
constexpr Range VolumeRange{0, 1};

/// Calls `visit(memberName, getter, setter, range)` for each option, in file order.
template <class Visit>
void ForEachOption(Visit visit) {
    // Deduces T from the getter and the setter, which must agree on it, and adds the prefix of the
    // stored names: "language" becomes "BaseOptionParameter+language".
    const auto option = [&]<class T>(const char* name, T (Options::*get)() const, void (Options::*set)(T),
                                     Range range = {}) {
        visit(std::string("BaseOptionParameter+") + name, get, set, range);
    };
    // The order of these calls is the order of both the member names and the values in a new file.
    // Reading looks options up by name, but a file that lacks one of these names is refused as a
    // whole by ValueOf.
    option("language", &Options::StoredLanguage, &Options::SetLanguage);
    option("playMode", &Options::PlayMode, &Options::SetPlayMode);
    option("imageQuality", &Options::ImageQuality, &Options::SetImageQuality);
    option("vrEyeTextureResolutionScale", &Options::VREyeTextureResolutionScale,
           &Options::SetVREyeTextureResolutionScale);
    option("vrEyeTextureMSAASamples", &Options::VREyeTextureMSAASamples, &Options::SetVREyeTextureMSAASamples);
    option("subtitles", &Options::Subtitles, &Options::SetSubtitles);
    option("<IsBarrierFreeSubtitlesON>k__BackingField", &Options::IsBarrierFreeSubtitlesON,
           &Options::SetIsBarrierFreeSubtitlesON);
    option("<UsePostprocess>k__BackingField", &Options::UsePostprocess, &Options::SetUsePostprocess);
    option("antialiasing", &Options::Antialiasing, &Options::SetAntialiasing);
    option("masterVolume", &Options::MasterVolume, &Options::SetMasterVolume, VolumeRange);
    option("bgmVolume", &Options::BgmVolume, &Options::SetBgmVolume, VolumeRange);
    option("ambientVolume", &Options::AmbientVolume, &Options::SetAmbientVolume, VolumeRange);
    option("seVolume", &Options::SeVolume, &Options::SetSeVolume, VolumeRange);
    option("voiceVolume", &Options::VoiceVolume, &Options::SetVoiceVolume, VolumeRange);
    option("playerVoiceVolume", &Options::PlayerVoiceVolume, &Options::SetPlayerVoiceVolume, VolumeRange);
    option("<IsPlayerVoiceON>k__BackingField", &Options::IsPlayerVoiceON, &Options::SetIsPlayerVoiceON);
    option("<IsNoonPlay>k__BackingField", &Options::IsNoonPlay, &Options::SetIsNoonPlay);
    option("<IsEveningPlay>k__BackingField", &Options::IsEveningPlay, &Options::SetIsEveningPlay);
    option("<IsNightPlay>k__BackingField", &Options::IsNightPlay, &Options::SetIsNightPlay);
    option("<IsMorningPlay>k__BackingField", &Options::IsMorningPlay, &Options::SetIsMorningPlay);
}

// Derives the stored type from the C++ type. The branches must match those by which WriteOptions
// writes the values, because the stream gives the types once, with the class, and not beside each
// primitive value.
template <class T>
Nrbf::Member MemberOf(std::string name) {
    if constexpr (std::is_enum_v<T>) {
        const std::string className(EnumOf<T>.className);
        return {std::move(name), className.empty() ? MemberType::Int32 : MemberType::Class, className};
    } else if constexpr (std::is_same_v<T, bool>) {
        return {std::move(name), MemberType::Boolean};
    } else {
        return {std::move(name), std::is_same_v<T, float> ? MemberType::Single : MemberType::Int32};
    }
}

// Walks the option table twice: first to collect the names and types that open the class, then to
// write the values, which must follow in exactly that order.
void WriteOptions(Nrbf::Writer& writer, int32_t id, const Options& options) {
    std::vector<Nrbf::Member> members;
    ForEachOption([&]<class T>(std::string name, T (Options::*)() const, auto, Range) {
        members.push_back(MemberOf<T>(std::move(name)));
    });
    writer.BeginClass(id, OptionsClass, members);
    ForEachOption([&]<class T>(const std::string&, T (Options::*get)() const, auto, Range) {
        const T value = (options.*get)();
        if constexpr (!std::is_enum_v<T>) {
            writer.Write(value);
        } else if constexpr (EnumOf<T>.className.empty()) {
            writer.Write(static_cast<int32_t>(value));
        } else {
            writer.WriteEnum(EnumOf<T>.className, static_cast<int32_t>(value));
        }
    });
}

void WriteFlags(Nrbf::Writer& writer, int32_t id, const GameFlagParameter& flags) {
    std::vector<Nrbf::Member> members;
    for (const FlagArray& array : FlagArrays) members.push_back({array.name, MemberType::Int32Array});
    writer.BeginClass(id, FlagsClass, members);
    int32_t arrayIds[std::size(FlagArrays)];
    // All references are taken before the first array is written, because the member values must
    // stand together right after the class header. Each array then follows under the id its member
    // refers to.
    for (int32_t& arrayId : arrayIds) arrayId = writer.WriteReference();
    for (size_t i = 0; i < std::size(FlagArrays); ++i) writer.WriteArray(arrayIds[i], flags.*FlagArrays[i].values);
}

// Fills the member's slot in either case, as a class needs a value for each member it declares.
// The returned 0 is not used as an id, since the caller writes the object only under the same
// condition.
int32_t WriteReferenceOrNull(Nrbf::Writer& writer, bool present) {
    if (present) return writer.WriteReference();
    writer.WriteNull();
    return 0;
}

// Follows a reference and checks the class of what it finds, so an options member that leads to a
// flags object is refused. The result points into the graph and must not outlive it.
const Nrbf::Object& ObjectOf(const Nrbf::Graph& graph, Nrbf::Reference reference, std::string_view className) {
    const auto found = graph.objects.find(reference.id);
    if (found == graph.objects.end() || found->second.className != className) throw FormatError("wrong object");
    return found->second;
}

// The member must hold exactly T; nothing is converted, so a float where an int32_t is expected is
// refused just like a missing member.
template <class T>
T ValueOf(const Nrbf::Object& object, std::string_view name) {
    const auto found = object.members.find(name);
    if (found == object.members.end() || !std::holds_alternative<T>(found->second)) throw FormatError("wrong member");
    return std::get<T>(found->second);
}

/// Nothing when the stored value is not one that an option can take.
template <class T>
std::optional<T> ReadOption(const Nrbf::Graph& graph, const Nrbf::Object& object, std::string_view name, Range range) {
    if constexpr (std::is_enum_v<T>) {
        constexpr StoredEnum stored = EnumOf<T>;
        // A bare enumeration holds its number in the member itself. One with a class takes two
        // steps: the member holds a reference, and the object it leads to holds the number.
        const int32_t number =
            stored.className.empty()
                ? ValueOf<int32_t>(object, name)
                : ValueOf<int32_t>(ObjectOf(graph, ValueOf<Nrbf::Reference>(object, name), stored.className),
                                   Nrbf::EnumMember);
        // Tested before the cast, so that no value outside the enumeration's bounds reaches a
        // setter. With a last value of 3, the numbers 0 to 3 pass, while -1 and 4 give nothing.
        if (number < 0 || number > stored.last) return std::nullopt;
        return static_cast<T>(number);
    } else {
        const T value = ValueOf<T>(object, name);
        // Only the check uses the float; the returned value keeps its own type, and so an int its
        // full precision.
        const auto number = static_cast<float>(value);
        // NaN needs the finiteness test, since both comparisons are false for it and would let it
        // through. For a volume, 0 and 1 pass and 1.5 gives nothing.
        if (!std::isfinite(number) || number < range.low || number > range.high) return std::nullopt;
        return value;
    }
}

// Starts from default options and calls a setter only for a value that passes. One number out of
// range thus costs only its own option, while a missing or wrongly typed member throws and costs
// the whole file.
Parameter::OptionParameter ReadOptions(const Nrbf::Graph& graph, const Nrbf::Object& object) {
    Parameter::OptionParameter options;
    ForEachOption([&]<class T>(const std::string& name, T (Options::*)() const, auto set, Range range) {
        if (const auto value = ReadOption<T>(graph, object, name, range)) (options.*set)(*value);
    });
    return options;
}

GameFlagParameter ReadFlags(const Nrbf::Graph& graph, const Nrbf::Object& object) {
    GameFlagParameter flags;
    for (const FlagArray& array : FlagArrays) {
        const int32_t id = ValueOf<Nrbf::Reference>(object, array.name).id;
        // Id 0 is a null array. Any other id must exist, or the lookup below would throw
        // std::out_of_range, which DeserializeSaveData does not catch.
        if (id != 0 && !graph.arrays.contains(id)) throw FormatError("wrong array");
        flags.*array.values = id == 0 ? std::vector<int32_t>() : graph.arrays.at(id);
    }
    return flags;
}

}  // namespace

std::vector<uint8_t> SerializeSaveData(const SaveData& data) {
    const Nrbf::Member members[] = {
        {VersionMember, MemberType::Int32},
        {OptionsMember, MemberType::Class, OptionsClass},
        {FlagsMember, MemberType::Class, FlagsClass},
    };
    Nrbf::Writer writer(LibraryName);
    writer.BeginClass(Nrbf::Writer::RootId, SaveDataClass, members);
    writer.Write(data.version);
    // Both slots are filled before either object is written, because the root's values must be
    // complete first. With only the flags present they hold a null and a reference, and only
    // WriteFlags runs.
    const int32_t optionsId = WriteReferenceOrNull(writer, data.optionParameter.has_value());
    const int32_t flagsId = WriteReferenceOrNull(writer, data.gameFlagParameter.has_value());
    if (data.optionParameter) WriteOptions(writer, optionsId, *data.optionParameter);
    if (data.gameFlagParameter) WriteFlags(writer, flagsId, *data.gameFlagParameter);
    return writer.Finish();
}

std::optional<SaveData> DeserializeSaveData(std::span<const uint8_t> bytes) {
    try {
        const Nrbf::Graph graph = Nrbf::Read(bytes, ClassNames);
        const Nrbf::Object& root = ObjectOf(graph, {graph.rootId}, SaveDataClass);
        SaveData data{.version = ValueOf<int32_t>(root, VersionMember)};
        // Returns before the other members are looked at, as another version may lay them out
        // differently. Both records stay empty, yet the caller gets a value and not a failure.
        if (data.version != SaveDataVersion::version) return data;

        // Id 0 marks a record that was absent when the file was written; the optional then stays
        // empty.
        if (const auto options = ValueOf<Nrbf::Reference>(root, OptionsMember); options.id != 0) {
            data.optionParameter = ReadOptions(graph, ObjectOf(graph, options, OptionsClass));
        }
        if (const auto flags = ValueOf<Nrbf::Reference>(root, FlagsMember); flags.id != 0) {
            data.gameFlagParameter = ReadFlags(graph, ObjectOf(graph, flags, FlagsClass));
        }
        return data;
    } catch (const FormatError&) {
        // Only a FormatError becomes an empty result; other exceptions, such as a failed
        // allocation, go on to the caller.
        return std::nullopt;
    }
}

}  // namespace Corvalen::EngineLibrary
