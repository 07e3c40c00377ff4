/*
 * Splits a shader file into settings, uniforms with default values, and the GLSL that is left.
 * Parse feeds the text through ReadLine one line at a time, and each line yields exactly one line
 * of code, so compiler messages keep the file's line numbers. Errors from the helpers are plain
 * runtime errors, to which Parse adds the file and the line.
 */
#include "engine/render/formats/shader_source.h"

#include <fmt/format.h>

#include <sstream>

namespace Engine {
namespace {

// Takes at most one word as the value. A key that is not handled here is tried as a render state,
// and fails if it is not one either.
void ReadPragma(std::istream& words, ShaderSource& source) {
    std::string key, value;
    words >> key >> value;
    if (key == "name") {
        source.name = value;
    } else if (key == "opacity") {
        source.opacityProperty = value;
    } else if (key == "outline") {
        source.outlineProperty = value;
    } else if (key == "overlay") {
        source.isForOverlay = true;
    } else if (!ReadRenderStateKey(key, Node::Scalar(value), source.state)) {
        throw std::runtime_error(fmt::format("unknown pragma \"{}\"", key));
    }
}

// The position in the list is the number of components, so "vec3" gives 3 and a texture gives 0.
int ComponentsOf(const std::string& type) {
    constexpr std::array<std::string_view, 5> types{"sampler2D", "float", "vec2", "vec3", "vec4"};
    const auto found = std::ranges::find(types, type);
    if (found == types.end()) throw std::runtime_error(fmt::format("a property cannot be a {}", type));
    return static_cast<int>(found - types.begin());
}

/// Reads "1.5" or "vec4(1, 0, 0, 1)"; one number stands for all components.
Vector4 ReadDefault(std::string text) {
    // Without a bracket, npos + 1 wraps to 0 and the whole text is kept.
    text = text.substr(text.find('(') + 1);
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    float number = 0;
    if (!(numbers >> number)) throw std::runtime_error("a default must be numbers");
    // The first number fills all four components and later ones overwrite theirs: "vec2(1, 2)"
    // gives (1, 2, 1, 1).
    Vector4 value(number);
    for (int i = 1; i < 4 && numbers >> number; ++i) value[i] = number;
    return value;
}

/// The line as the compiler is to see it.
std::string ReadLine(const std::string& line, ShaderSource& source) {
    std::istringstream words(line);
    std::string first, type, name;
    words >> first;
    if (first == "#pragma") {
        ReadPragma(words, source);
        return "";
    }
    // Only uniforms that begin with an underscore are properties; others reach the compiler
    // untouched.
    if (first != "uniform" || !(words >> type >> name) || !name.starts_with('_')) return line;
    name = name.substr(0, name.find_first_of(";="));
    const std::string statement = line.substr(0, line.find(';'));
    const std::size_t equals = statement.find('=');
    // Uniforms and defaults are pushed together, so that an index into one fits the other.
    source.uniforms.push_back({name, ComponentsOf(type)});
    source.defaults.push_back(equals == std::string::npos ? Vector4(0) : ReadDefault(statement.substr(equals + 1)));
    // The default is left out because GLSL ES allows no initial value on a uniform.
    return fmt::format("uniform {} {};", type, name);
}

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text, const std::string& fileName) {
    ShaderSource source;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            source.code += ReadLine(line, source) + '\n';
        } catch (const std::runtime_error& error) {
            throw ContentError(fmt::format("{}:{}: {}", fileName, number, error.what()));
        }
    }
    if (source.name.empty()) throw ContentError(fileName + ": a shader needs a \"#pragma name\"");
    // Compiling waits for the first drawn frame, but a file that was cut short can be told at once.
    const auto count = [&](std::string_view word) {
        int found = 0;
        for (auto at = text.find(word); at != text.npos; at = text.find(word, at + 1)) ++found;
        return found;
    };
    // Two main functions are expected, one for each shader stage. Searching for "#if" also finds
    // "#ifdef" and "#ifndef", but not "#endif".
    if (count("void main") < 2 || count("#if") != count("#endif"))
        throw ContentError(fileName + ": the shader is incomplete");
    return source;
}

// Leaves the state alone when the key is unknown, so that callers can decide what that means.
bool ReadRenderStateKey(std::string_view key, const Node& value, RenderState& state) {
    if (key == "blend") {
        state.blend = value.AsEnum<BlendMode>();
    } else if (key == "cull") {
        state.cull = value.AsEnum<CullMode>();
    } else if (key == "depthWrite") {
        state.depthWrite = value.AsBool();
    } else if (key == "depthTest") {
        state.depthTest = value.AsBool();
    } else if (key == "queue") {
        state.queue = value.AsInt();
    } else {
        return false;
    }
    return true;
}

}  // namespace Engine
