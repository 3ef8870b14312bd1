#pragma once

#include "engine/scene/ref.h"

namespace merinth {

class PassiveSkill;
class Player;

/// Up to `count` run skills of different idents, drawn evenly. With a `holder`, skills that may be held only once
/// and that it holds are left out.
std::vector<Ref<PassiveSkill>> DrawSkillOffer(int count, Ref<Player> holder);

}  // namespace merinth
