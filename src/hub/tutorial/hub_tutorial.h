#pragma once

#include "engine/scene/component.h"

namespace merinth {

class Hub_VillageBuildingsWindow;

/// The hub's three guided tours, each armed by the end of a level: the way into the second level, the way to the
/// second act, and the first building.
class HubTutorial : public Component {
public:
    void StartFirstTutorial();
    void FirstTutorial_1_ClickPlayButton();
    void FirstTutorial_2_ClickLevelButton();
    void FirstTutorial_3_ClickStartLevel();

    void StartChangeAktTutorial();
    void AktTutorial_1_ClickAktButton();

    Routine StartFirstBuildTutorial();
    void FirstBuild_1_ClickNext();
    void FirstBuild_2_ClickNext();
    void FirstBuild_3_ClickNext() { Trigger("4"); }
    void FirstBuild_4_ClickBuildingsList();
    void FirstBuild_5_ClickFlag();
    void FirstBuild_6_ClickBuy();
    Routine FirstBuild_7_ShowTextPanel();
    void FirstBuild_8_ClickNext() { Trigger("8"); }
    void FirstBuild_9_ClickEnd();

    /// Its first child is the first-building window. That has three pages, and its Animator shows the parts of the
    /// last.
    Ref<Node> tutorialUI;

private:
    enum class Pointer { None, Play, Level, Start };

    void Start() override;
    void PointAt(Pointer pointer);
    Node& Window() const { return tutorialUI->Child(0); }
    void ShowPage(int index) const;
    void Trigger(const std::string& state) const;
    static Hub_VillageBuildingsWindow& Buildings();

    bool _firstTutorialProcess = false;
    bool _changeAktTutorialProcess = false;
};

}  // namespace merinth
