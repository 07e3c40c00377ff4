/*
 * Gives the base renderer its mesh, null while none is set, and the object's local-to-world matrix
 * as it stands at that call.
 */
#pragma once

#include "engine/render/renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    const AssetRef<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(AssetRef<Mesh> value) { mesh = std::move(value); }

private:
    Shape BuildShape() override { return {mesh.Get(), GetTransform()->LocalToWorld()}; }

    AssetRef<Mesh> mesh;
};

}  // namespace Engine
