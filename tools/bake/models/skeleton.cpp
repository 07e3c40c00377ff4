/*
 * Looks up bones by name, expresses their rests relative to their parents, and works out which
 * bones move a vertex. Weigh starts with the whole weight at the first bone of the triangle's
 * chain and lets each joint pass a part of it to the next bone.
 */
#include "tools/bake/models/skeleton.h"

#include <algorithm>

namespace Bake::Models {

int Skeleton::Find(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

Placement Skeleton::LocalRest(int bone) const {
    const int parent = bones[bone].parent;
    return parent < 0 ? bones[bone].rest : bones[parent].rest.Inverse() * bones[bone].rest;
}

Weights Skeleton::Weigh(const Triangle& triangle, vec3 position) const {
    const Binding& binding = *triangle.binding;
    std::vector<int> chain;
    for (const std::string& name : binding.chain) chain.push_back(Find(triangle.mirrored ? OtherSide(name) : name));
    const auto joint = [&](size_t link) { return bones[chain[link]].rest.position; };

    std::vector<std::pair<float, int>> shares;
    float remaining = 1;
    for (size_t link = 1; link < chain.size(); ++link) {
        // The last joint has no next one to point to, so it uses the direction of the link before
        // it.
        const vec3 along = link + 1 < chain.size() ? joint(link + 1) - joint(link) : joint(link) - joint(link - 1);
        const float beyond = glm::dot(position - joint(link), along) / std::max(glm::length(along), 1e-6f);
        // With a fixed share of 0.5, a chain of three bones gets 0.5, 0.25 and 0.25.
        const float passed = binding.share.value_or(glm::smoothstep(-binding.blend, binding.blend, beyond));
        shares.emplace_back(remaining * (1 - passed), chain[link - 1]);
        remaining *= passed;
    }
    shares.emplace_back(remaining, chain.back());

    std::ranges::sort(shares, std::greater());
    Weights result;
    for (int i = 0; i < 4 && i < std::ssize(shares) && shares[i].first > 0.002f; ++i) {
        result.weights[i] = shares[i].first;
        result.bones[i] = shares[i].second;
    }
    // Shares past the fourth or too small were dropped, so the rest is scaled back to a sum of 1.
    result.weights /= glm::dot(result.weights, vec4(1));
    return result;
}

std::string OtherSide(std::string name) {
    if (name.ends_with("_L") || name.ends_with("_R")) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

}  // namespace Bake::Models
