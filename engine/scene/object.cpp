/*
 * Turns runtime type information into short class names, for Object::TypeName and the
 * empty-reference error.
 */
#include "engine/scene/object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {
namespace {

std::string Demangle(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = Demangle(type);
    // Searching backwards from the first '<' leaves scopes inside template arguments alone:
    // "Engine::Ref<Engine::Camera>" becomes "Ref<Engine::Camera>". Without a '<' the search starts
    // at the end.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string Object::TypeName() const {
    return ShortTypeName(typeid(*this));
}

void ThrowEmptyReference(const std::type_info& reference) {
    throw EmptyReference("went through an empty " + ShortTypeName(reference));
}

}  // namespace Engine
