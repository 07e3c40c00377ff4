/*
 * Gathers the bakers into one table that ties a name to a planning function, to the code it
 * depends on and, for some, to a mark against caching. The planning functions come from the
 * included headers; nothing is planned or run here.
 */
#include "tools/bake/bakers.h"

#include "tools/bake/copies.h"
#include "tools/bake/fonts/fonts.h"
#include "tools/bake/models/model_baker.h"
#include "tools/bake/pictures/pictures.h"
#include "tools/bake/scenery/scenery_baker.h"
#include "tools/bake/sound/effects.h"
#include "tools/bake/sound/music.h"
#include "tools/bake/sound/voices.h"
#include "tools/bake/story/screenplay.h"
#include "tools/bake/text/text_data.h"

namespace Bake {

// The `code` entries are beginnings of paths below tools/bake: "fonts/" takes in a whole folder,
// "sound/music" the files whose names start that way. A baker that starts using another folder's
// code needs its path added here.
std::vector<Baker> AllBakers() {
    // Jobs start in this order, so the slow kinds come first.
    return {
        {.name = "scenery", .plan = PlanScenery, .code = {"scenery/", "models/", "pictures/picture."}},
        {.name = "music", .plan = PlanMusic, .code = {"sound/music", "sound/signal"}},
        {.name = "fonts", .plan = PlanFonts, .code = {"fonts/", "pictures/shelf_packer", "text/yaml_text"}},
        {.name = "pictures", .plan = PlanPictures, .code = {"pictures/"}},
        {.name = "models", .plan = PlanModels, .code = {"models/"}},
        {.name = "effects", .plan = PlanEffects, .code = {"sound/"}},
        {.name = "voices", .plan = PlanVoices, .code = {"sound/voices", "sound/signal"}},
        {.name = "text data",
         .plan = PlanTextData,
         .code = {"text/text_data", "text/yaml_text"},
         .isWorthCaching = false},
        {.name = "screenplays", .plan = PlanScreenplays, .code = {"story/", "text/yaml_text"}, .isWorthCaching = false},
        {.name = "copies", .plan = PlanCopies, .code = {"copies"}, .isWorthCaching = false},
    };
}

}  // namespace Bake
