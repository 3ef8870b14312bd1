/*
 * Lets the player choose a difficulty for the cemetery contract and launches its level. The choice
 * goes straight into the Provider, and starting removes the contract from the open list.
 */
#include "engine/animation/animation.h"
#include "engine/scene/declare.h"
#include "engine/ui/text.h"
#include "hub/events/pre_start_event.h"
#include "hub/shell/level_launch.h"
#include "state/player/provider.h"

namespace merinth {

/// The cemetery contract, which is played once on a difficulty of the player's choice.
class PreStartCemetery : public PreStartEvent {
public:
    void Show() override;
    void UpdatePanel() override;
    void StartEvent() override;
    void ChangeDifficult(int targetDifficult);

    Ref<Text> leftTimeText;
};

COMPONENT(PreStartCemetery, PreStartEvent) {
    FIELDS(leftTimeText);
    OPERATIONS(ChangeDifficult);
}

constexpr const char* kRecordName = "Cemetery";

void PreStartCemetery::Show() {
    PreStartEvent::Show();
    // Each opening goes back to the first button, whatever was chosen last time.
    ChangeDifficult(0);
}

void PreStartCemetery::UpdatePanel() {
    // With no open contract the text is left as it was.
    if (const ActiveEvent* open = FindContract(kRecordName)) leftTimeText->text = open->GetLeftTimeText();
}

// The number serves as both the button's position and the Difficult value, so the two orders must
// agree. For 1, the medium button is marked active and plays its animation, and the other two are
// unmarked.
void PreStartCemetery::ChangeDifficult(int targetDifficult) {
    Provider::Instance()->levelDifficult = static_cast<Difficult>(targetDifficult);
    int index = 0;
    for (const char* button : {"Back/ButtonEasy", "Back/ButtonMedium", "Back/ButtonHard"}) {
        const bool isChosen = index++ == targetDifficult;
        At(button).At("active").SetActive(isChosen);
        if (isChosen) At(button).Require<Animation>().Play();
    }
}

void PreStartCemetery::StartEvent() {
    // This check comes first, so a refused start neither counts towards goals nor uses up the
    // contract.
    if (!HasEnergyFor(kLeastEnergy)) return;
    CountStart("cemetery", "contracts");
    const ActiveEvent* played = FindContract(kRecordName);
    std::vector<ActiveEvent>& open = Provider::Instance()->activeEvents;
    // Subtracting data() turns the pointer into an index for erase. After this `played` must not
    // be used, since the elements behind it have moved.
    if (played) open.erase(open.begin() + (played - open.data()));
    LaunchLevel(RecordNamed(kRecordName), kLeastEnergy);
}

}  // namespace merinth
