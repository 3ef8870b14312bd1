/*
 * Edits the village name held by VillageEngine, then refreshes the village screen and saves.
 */
#include "engine/scene/declare.h"
#include "engine/ui/input_field.h"
#include "hub/village/village_screen.h"
#include "state/save/save_game_module.h"

namespace merinth {

/// Asks for the village's name. An empty one brings the usual name back.
class Hub_VillageRenameWindow : public Component {
public:
    void ShowWindow() {
        // Starts from the name as the header shows it, which is the usual one when none is stored.
        inputName->text = VillageScreen::GetVillageName();
        GetNode().Show();
        inputName->Focus();
    }

    void ConfirmRename() {
        // Stored first, since both the screen and the save read it from VillageEngine; an empty
        // text is kept as it is, and GetVillageName replaces it on display.
        VillageEngine::Instance()->villageName = inputName->text;
        villageScreen->UpdateScreen();
        SaveGameModule::Instance()->SaveGame();
        GetNode().Hide();
    }

    Ref<InputField> inputName;
    Ref<VillageScreen> villageScreen;
};

COMPONENT(Hub_VillageRenameWindow, Component) {
    FIELDS(inputName, villageScreen);
    OPERATIONS(ShowWindow, ConfirmRename);
}

}  // namespace merinth
