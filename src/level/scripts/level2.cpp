/*
 * Leads a first run through the four pages of the weapon lesson. Start hides the switch button,
 * ShowTutorial brings it back together with the pages, and the three ShowWeaponTutorial operations
 * then turn them in order.
 */
#include "engine/scene/declare.h"
#include "level/interface/move_area.h"
#include "level/interface/ui.h"
#include "level/scripts/level_script.h"

namespace merinth {

/// The lesson in choosing between sword and bow.
class Level2 : public LevelScript {
public:
    void ShowTutorial() {
        if (!IsFirstRun()) return;
        UI::Instance()->moveArea->ClearInput();
        tutorialUI->Show();
        UI::Instance()->buttonSwitchWeapon->Show();
    }

    void ShowWeaponTutorial1() {
        // After the last page this does nothing, so a repeated event can't bring page 1 back.
        if (!_tutorialEnd) TurnToPage(1);
    }

    void ShowWeaponTutorial2() { TurnToPage(2); }

    void ShowWeaponTutorial3() {
        TurnToPage(3);
        _tutorialEnd = true;
    }

    /// Its children are the four pages.
    Ref<Node> tutorialUI;
    bool _tutorialEnd = false;

private:
    void Start() override {
        if (IsFirstRun()) UI::Instance()->buttonSwitchWeapon->Hide();
    }

    // Hides just the page before, so pages must be turned one at a time: 2 hides child 1 and shows
    // child 2. The page must be at least 1.
    void TurnToPage(int page) const {
        tutorialUI->Child(page - 1).Hide();
        tutorialUI->Child(page).Show();
    }
};

COMPONENT(Level2, LevelScript) {
    FIELDS(tutorialUI, _tutorialEnd);
    OPERATIONS(ShowTutorial, ShowWeaponTutorial1, ShowWeaponTutorial2, ShowWeaponTutorial3);
}

}  // namespace merinth
