#pragma once

#include <string>

#include "engine/scene/component.h"

namespace merinth {

class AudioSource;
class Text;

/// The number that pops up over a wounded enemy.
class DamageInformer : public Component {
public:
    void ShowDamage(const std::string& text, bool isRightWeapon);
    void ShowNonRightWeapon() { percent->Show(); }

    Ref<Text> dmgText;
    /// The mark that says the other weapon would do better.
    Ref<Node> percent;
    Ref<AudioSource> audioSource;
    Asset<"sound"> mainHitClip;
};

}  // namespace merinth
