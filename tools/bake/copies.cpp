/*
 * Plans one job per shader or plain YAML source, each writing its input unchanged under the same
 * path.
 */
#include "tools/bake/copies.h"

#include "tools/bake/frame/files.h"
#include "tools/bake/frame/plan.h"

namespace Bake {

void PlanCopies(Plan& plan) {
    for (const std::string& path : plan.Sources()) {
        // `Name.font.yaml` would become `Name.yaml`, differs, and is skipped.
        if (!path.ends_with(".glsl") && path != WithExtension(path, ".yaml")) continue;
        plan.Add({.name = path, .inputs = {path}, .work = [path](Workspace& workspace) {
                      workspace.Write(path, ReadFile(workspace.Content(path)));
                  }});
    }
}

}  // namespace Bake
