/*
 * Picks one banner by the type of the level as it starts, fills in its texts and shows it. Levels
 * that are neither campaign nor event show none. The level's type and name have to be set before
 * Start runs here.
 */
#include "engine/animation/animation.h"
#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "engine/scene/world.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "level/run/level.h"
#include "state/catalogue/level_type.h"
#include "state/player/provider.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

/// The banner that names the level when it starts.
class StartLevelTransition : public Component {
public:
    void FadeOut() { Require<Animation>().Play("LevelBannerFade"); }

    Ref<Node> campaign, Event, gladiator;
    Sprite easyIcon, mediumIcon, hardIcon;

private:
    void Start() override {
        const Level& level = *Level::Instance();
        if (level.levelType == LevelType::Campaign) ShowCampaignBanner(level.GetLevelName());
        if (level.levelType == LevelType::Event) ShowEventBanner(level.GetLevelName());
    }

    void ShowEventBanner(const std::string& name) const {
        // This scene has a banner of its own, which is shown without a number or name being filled
        // in.
        if (SceneName() == "Gladiator") return gladiator->Show();
        // The index counts from zero, so index 0 is shown as level 1.
        SetText(*Event, "NameBack/_levelNumber", Provider::Instance()->eventLevelIndex + 1);
        SetText(*Event, "_levelName", name);
        Event->Show();
    }

    void ShowCampaignBanner(const std::string& name) const {
        // The difficulty names follow one another from this text number: difficulty 2 takes text
        // 43.
        constexpr int kEasyText = 41;
        SetText(*campaign, "_levelName", CampaignLevelTitle(name, Contains(SceneName(), "Puzzle")));
        const std::array icons{easyIcon, mediumIcon, hardIcon};
        // A difficulty past the last icon leaves the banner's icon and its text as they are, and
        // keeps the array access within bounds.
        if (const int difficulty = static_cast<int>(Provider::Instance()->levelDifficult);
            difficulty < std::ssize(icons)) {
            SetSprite(*campaign, "_levelName/DiffIcon", icons[difficulty]);
            SetText(*campaign, "_levelName/DiffIcon/_diffText", VELMLocalizator::GetText(kEasyText + difficulty));
        }
        // Shown last, so the banner appears with its texts already in place.
        campaign->Show();
    }
};

COMPONENT(StartLevelTransition, Component) {
    FIELDS(campaign, Event, gladiator, easyIcon, mediumIcon, hardIcon);
    OPERATIONS(FadeOut);
}

}  // namespace merinth
