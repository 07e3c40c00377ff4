/*
 * Loads a binary glTF model from memory and hands out its accessors as plain floats or as
 * four-component vectors. Vectors builds on Numbers, which calls Read for an accessor's base data
 * and again for its sparse replacements. Read checks the range against the buffer and decodes each
 * number by its component type. Failures are reported by throwing.
 */
#include "engine/render/formats/gltf_file.h"

#include <cstring>
#include <stdexcept>

namespace Engine {
namespace {

// Bounds the allocation for accessors without a buffer view, whose count no buffer length limits.
// It is also the range in which a float holds every whole number exactly, which Numbers needs
// because sparse places are read as floats.
constexpr std::size_t MostElements = 1 << 24;

// The bytes are copied out because they may not be aligned for T. A normalized value is divided by
// its type's maximum: an unsigned byte of 51 becomes 51 / 255 = 0.2.
template <class T>
float Decode(const unsigned char* bytes, bool isNormalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) / (isNormalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

auto DecoderOf(int type) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Decode<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Decode<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Decode<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Decode<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Decode<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Decode<float>;
        default: throw std::runtime_error("unknown kind of number");
    }
}

}  // namespace

GltfFile::GltfFile(std::string_view bytes) {
    tinygltf::TinyGLTF loader;
    // Pictures come from our own materials, and a model may not reach other files.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
    loader.SetFsCallbacks({});
    std::string error, warning;
    if (!loader.LoadBinaryFromMemory(&document, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size())))
        throw std::runtime_error("not a whole model: " + error.substr(0, error.find('\n')));
}

std::vector<float> GltfFile::Read(int view, std::size_t offset, int type, bool isNormalized, std::size_t count,
                                  int width) const {
    // Comes first so that an unknown type throws before its size is used.
    const auto decode = DecoderOf(type);
    const tinygltf::BufferView& part = document.bufferViews.at(view);
    const std::vector<unsigned char>& buffer = document.buffers.at(part.buffer).data;
    const std::size_t size = tinygltf::GetComponentSizeInBytes(type);
    // A stride of 0 means that the elements are tightly packed.
    const std::size_t stride = part.byteStride ? part.byteStride : size * width;
    // Each offset is checked alone first, because a huge one could wrap the sum below round to a
    // small number. The last element needs no padding after it: three elements of three floats at
    // stride 16 take 2 * 16 + 12 = 44 bytes. An empty read touches no buffer.
    const bool startsInside = part.byteOffset <= buffer.size() && offset <= buffer.size();
    if (count > 0 && (!startsInside || part.byteOffset + offset + (count - 1) * stride + size * width > buffer.size()))
        throw std::runtime_error("an accessor reaches past its buffer");

    std::vector<float> numbers;
    numbers.reserve(count * width);
    for (std::size_t element = 0; element < count; ++element)
        for (int i = 0; i < width; ++i)
            numbers.push_back(decode(&buffer[part.byteOffset + offset + element * stride + i * size], isNormalized));
    return numbers;
}

std::vector<float> GltfFile::Numbers(int accessor) const {
    const tinygltf::Accessor& source = document.accessors.at(accessor);
    const int width = tinygltf::GetNumComponentsInType(source.type);
    if (width <= 0 || source.count > MostElements) throw std::runtime_error("an accessor has no sensible size");
    // Without a buffer view the elements start as zeros, and the sparse part, if there is one,
    // fills some in.
    std::vector<float> numbers =
        source.bufferView < 0
            ? std::vector<float>(source.count * width)
            : Read(source.bufferView, source.byteOffset, source.componentType, source.normalized, source.count, width);

    if (const auto& sparse = source.sparse; sparse.isSparse) {
        const std::size_t count = std::min<std::size_t>(sparse.count, source.count);
        const auto places =
            Read(sparse.indices.bufferView, sparse.indices.byteOffset, sparse.indices.componentType, false, count, 1);
        const auto values = Read(sparse.values.bufferView, sparse.values.byteOffset, source.componentType,
                                 source.normalized, count, width);
        // Value 4 of a three-wide accessor is component 1 of replacement 1; if that one's place is
        // 7, it lands at 7 * 3 + 1 = 22. A place past the end throws, and of two replacements for
        // one place the later wins.
        for (std::size_t i = 0; i < values.size(); ++i)
            numbers.at(static_cast<std::size_t>(places[i / width]) * width + i % width) = values[i];
    }
    return numbers;
}

std::vector<Vector4> GltfFile::Vectors(int accessor, Vector4 fill) const {
    const std::vector<float> numbers = Numbers(accessor);
    // Numbers has already checked the accessor's index and that its width is above zero, so
    // neither the lookup nor the divisions below need a check.
    const int width = tinygltf::GetNumComponentsInType(document.accessors[accessor].type);
    if (width > 4) throw std::runtime_error("an accessor holds matrices where vectors are needed");
    // Components that the accessor lacks keep their value from `fill`: three-wide data with a fill
    // of (0, 0, 0, 1) gets a w of 1.
    std::vector<Vector4> vectors(numbers.size() / width, fill);
    for (std::size_t i = 0; i < numbers.size(); ++i) vectors[i / width][static_cast<int>(i % width)] = numbers[i];
    return vectors;
}

}  // namespace Engine
