/*
 * Adds one task to the plan for each model description. When the task runs, it reads the
 * description through the workspace, builds the model and writes it out in binary glTF.
 */
#include "tools/bake/models/model_baker.h"

#include "tools/bake/frame/files.h"
#include "tools/bake/frame/plan.h"
#include "tools/bake/models/gltf_writer.h"

namespace Bake {

void PlanModels(Plan& plan) {
    // Any model may include any of these; finding out which would cost as much as baking it.
    const std::vector<std::string> shared = plan.Sources(".parts.yaml");
    for (const std::string& path : plan.Sources(".model.yaml")) {
        std::vector<std::string> inputs = shared;
        inputs.push_back(path);
        plan.Add({.name = path, .inputs = inputs, .work = [path](Workspace& workspace) {
                      const Models::Description description(
                          path, [&](const std::string& file) { return ReadFile(workspace.Content(file)); });
                      const std::string output = WithExtension(path, ".glb");
                      // Taken from the output, since the stem of `Name.model.yaml` itself would be
                      // `Name.model`.
                      const std::string name = std::filesystem::path(output).stem();
                      workspace.Write(output, Models::WriteGlb(Models::BuildModel(name, description)));
                  }});
    }
}

}  // namespace Bake
