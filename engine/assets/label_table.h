#pragma once

#include "engine/assets/fields.h"

namespace Engine {

/// Which assets carry which label: patterns over resource paths, in which `*` stands for any run of characters.
class LabelTable : public Asset {
public:
    static constexpr std::string_view Path = "Labels";

    void Describe(Fields& fields) override { fields("labels", labels); }

    static bool Matches(std::string_view pattern, std::string_view path) {
        const std::size_t star = pattern.find('*');
        if (star == std::string_view::npos) return pattern == path;
        if (!path.starts_with(pattern.substr(0, star))) return false;
        for (std::size_t rest = star; rest <= path.size(); ++rest)
            if (Matches(pattern.substr(star + 1), path.substr(rest))) return true;
        return false;
    }

    std::map<std::string, std::vector<std::string>> labels;
};

}  // namespace Engine
