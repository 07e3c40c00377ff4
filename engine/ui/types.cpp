/*
 * Registers the canvas, widget, event, layout and scrolling classes with a TypeRegistry, and adds
 * the loader that turns font files into assets.
 */
#include "engine/ui/types.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scrolling/rect_mask.h"
#include "engine/ui/scrolling/scroll_rect.h"
#include "engine/ui/scrolling/scrollbar.h"
#include "engine/ui/text.h"

namespace Engine {

void RegisterUITypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, CanvasScaler, CanvasGroup>();
    types.Add<Image, RawImage, Text, WorldText, Button>();
    types.Add<EventSystem, EventTrigger, GraphicRaycaster>();
    types.Add<LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, ContentSizeFitter, AspectRatioFitter>();
    types.Add<RectMask, ScrollRect, Scrollbar>();
    // The file's bytes are decoded into a Typeface, and a new FontAsset made from it is handed
    // back as a plain Asset.
    types.AddFileLoader(
        ".font", [](AssetFile& file) -> AssetRef<Asset> { return MakeAsset<FontAsset>(Typeface::Decode(file.bytes)); });
}

}  // namespace Engine
