#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Pays the daily yield of the hunter, the wizard and the mill when the hub opens.
class NewDayRewardsPanel : public Component {
public:
    bool NeedShowPanel() const;
    /// Pays at once; the save follows when the panel closes.
    void ShowPanel();
    void HidePanel();
    /// Shows the panel if anything is due.
    void OfferRewards();

    /// Holds the rows "Hunter", "Wizard" and "Mill".
    Ref<Node> listContainer;

private:
    /// Each pays its building's yield and shows it in its row, while the building stands and has not paid today.
    void ShowHunterSection();
    void ShowWizardSection();
    void ShowMillSection();
};

}  // namespace merinth
