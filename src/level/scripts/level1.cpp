/*
 * Plays the camera intro of a first run and then hands the level to the player. OnCreate starts a
 * timed routine that clears the interface away and turns on the first camera. ShowCamera2 and then
 * StartLevel, both called as operations, move on to the second camera and to the hero's own, where
 * the interface returns. On a later run OnCreate leaves everything as the scene has it.
 */
#include "combat/hero/player.h"
#include "engine/animation/animation.h"
#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"
#include "level/interface/move_area.h"
#include "level/interface/ui.h"
#include "level/quests/game_scene.h"
#include "level/run/level.h"
#include "level/scripts/level_script.h"
#include "toolkit/analytics/collect_analytics.h"

namespace merinth {

/// The first level: a camera intro in place of the start skill, then the lesson in moving. The level stays paused
/// until the first level-up.
class Level1 : public LevelScript {
public:
    void ShowCamera2() {
        camera1->Hide();
        camera2->Show();
    }

    void StartLevel() {
        playerCamera->Show();
        camera2->Hide();
        // This and the next line undo what Intro hid.
        ui->Show();
        Player::Instance()->At("[UI]").Show();
        UI::Instance()->moveArea->canvasGroup->alpha = 0.6f;
        TutorialPanel->Require<Animation>().Play();
        Level::Instance()->currentScene->InitializeSceneQuest();
    }

    Ref<Node> ui, TutorialPanel;
    Ref<Node> playerCamera, camera1, camera2;

private:
    void OnCreate() override {
        if (!IsFirstRun()) return;
        // The routine begins with a wait, so BLACK is already showing when the interface and the
        // cameras change.
        Run(Intro());
        TutorialPanel->Show();
        TutorialPanel->At("BLACK").Show();
    }

    Routine Intro() {
        co_await Wait(0.05f);
        ui->Hide();
        Player::Instance()->At("[UI]").Hide();

        co_await Wait(0.2f);
        const UI& interface = *UI::Instance();
        // The hero's camera goes off here, before camera1 comes on, and stays off until
        // StartLevel.
        for (const Ref<Node>& node :
             {interface.startSkillWindow, interface.startLevelTransition, interface.buttonSwitchWeapon, playerCamera})
            node->Hide();
        camera1->Show();
        TutorialPanel->At("BLACK").Require<Animation>().Play();

        // The attributes are sent about 0.45 seconds after creation: 0.05, 0.2 and 0.2.
        co_await Wait(0.2f);
        CollectAnalytics::Instance()->LogUserCustomAttribute("Curr Hero", std::string("Arthur (Lv. 1)"),
                                                             CollectAnalytics::AttributeType::String);
        CollectAnalytics::Instance()->LogUserCustomAttribute("Global Quests Complete", 0,
                                                             CollectAnalytics::AttributeType::Number);
    }
};

COMPONENT(Level1, LevelScript) {
    FIELDS(ui, TutorialPanel, playerCamera, camera1, camera2);
    OPERATIONS(ShowCamera2, StartLevel);
}

}  // namespace merinth
