/*
 * Adds the mesh to the fields that the base describes.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/fields.h"

namespace Engine {

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
}

}  // namespace Engine
