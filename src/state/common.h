#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "state/catalogue/level_type.h"
#include "state/items/attribute.h"
#include "state/items/item_reward.h"

namespace merinth {

class AdSkipperPanel;
class ApplicationCommonData;

/// The assets and small rules that every scene needs. It also applies the stored settings at start.
class Common : public Component, public Singleton<Common> {
public:
    using Attribute = merinth::Attribute;

    /// For warnings.
    static constexpr Color Orange{1, 0.3f, 0, 1};

    static void PlaySound(const Sound& sound);
    static void PlaySoundWithRandomPitch(const Sound& sound, float volume);
    static bool IsSuccesfullChance(float chancePercent);
    static void RemoveAllChildsInParent(Node& parent) { parent.DestroyChildren(); }
    static void DisableAllChildsInParent(Node& parent);
    /// In tenths of the window's resolution.
    static void SetMobileResolution(int value);
    /// Puts the stored resolution, volumes, frame rate and quality into effect.
    static void ApplyStoredSettings();
    void ShowAdSkipperPanel(std::function<void()> action) const;
    int GetPlayerExpToLevel(int targetLevel) const { return expToPlayerLevel.at(targetLevel); }

    /// "1:02:05".
    static std::string GetTimeString(float time);
    /// "1 h 02 min", without days.
    static std::string GetTimeStringWithText(float time);
    static std::string GetDifficultName(Difficult difficult);
    static std::string GetApplicationStoreName();
    static bool IsNewYearDate();
    static bool IsBlackFridayDate();

    Ref<Node> arrowFab, arrowExplosionFab, dmgFx, dmgCritFx, deathFx, dmgInformerFab, dodgeFx, controlInverseInformer;
    Ref<GameItem> expItem, goldItem, diamondsItem, energyItem;
    /// Entry i leads from level i + 1 to the next. Their lengths are the highest levels.
    std::vector<int> expToPlayerLevel, expToCharLevel;
    /// That of the scene now loaded.
    Ref<AdSkipperPanel> adSkipperPanel;
    Sound soundDrawSword, soundDrawBow;
    Sound clickSound1, clickSound2, clickSound3, clickSound4, clickBackSound1, clickBackSound2, clickCampaignLevel;
    std::vector<Color> gradeColor;
    Ref<ApplicationCommonData> applicationCommonData;
    /// From the remote settings.
    int googleReviewMethod = 0, appReviewStyle = 0;
    /// The screen's pixels at the very first start.
    Vec2 startMobileResolution{0};

private:
    void Start() override;
    Routine LoadGameSettings();
};

/// The frame colour of an item's grade; one out of range takes the nearest.
Color GradeColor(int grade);

/// "1:05".
std::string MinutesText(float seconds);
/// "1 h 2 min", without days.
std::string HoursAndMinutesText(float seconds);

}  // namespace merinth
