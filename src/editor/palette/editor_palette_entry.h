#pragma once

#include "editor/palette/placed_objects.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace merinth {

/// A button of the palette, named like the template that it puts on the brush.
class EditorPaletteEntry : public Component {
public:
    void Offer(Node& original, ObjectCategory itsCategory);
    void Click();

    Ref<Node> go;
    ObjectCategory category = ObjectCategory::Environment;
    Ref<Image> iconImage;
    Ref<Text> nameText;
};

}  // namespace merinth
