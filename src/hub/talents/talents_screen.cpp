/*
 * Sells a level of a randomly drawn talent for gold, with an advertisement as the alternative on
 * every fourth purchase. A click either starts the teaching routine at once or opens the offer,
 * whose two buttons lead to the same routine. The routine moves a highlight about for show, then
 * draws the talent, raises its level and saves. isBusy spans all of this, from the offer or the
 * start of teaching until the success panel is closed, and keeps a second upgrade from starting.
 */
#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/platform/settings.h"
#include "engine/scene/declare.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "hub/shell/deals.h"
#include "hub/shell/hub_screen.h"
#include "hub/shell/hub_ui.h"
#include "state/ads/reward_offer.h"
#include "state/catalogue/bd.h"
#include "state/common.h"
#include "state/idents.h"
#include "state/items/bag.h"
#include "state/save/save_game_module.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

namespace {

constexpr const char* kPaidSinceOffer = "FREE_TALENT_UPGRADE_NUMBER";
// The count is kept in Settings and goes 0, 1, 2, 3 over three ordinary purchases; the click that
// finds 3 opens the offer.
constexpr int kPaidBeforeOffer = 3;
constexpr int kHighlightMoves = 10;

int TalentPrice() {
    // The price rises by 250 with each level learned over all talents: 200 at first, 450 after
    // one, 2700 after ten.
    return 250 * BD::Instance()->GetTeachedTalentsCountSteps() + 200;
}

/// Their places in the list.
std::vector<int> UnfinishedTalents() {
    std::vector<int> places;
    for (int i = 0; i < std::ssize(BD::Instance()->talentsBD); ++i)
        if (!BD::Instance()->talentsBD[i].TalentIsComplete()) places.push_back(i);
    return places;
}

std::string EffectText(const Talent& talent, float effect) {
    return FloatText(effect) + (talent.isPercent ? "%" : "");
}

// The level is passed separately because the success panel shows the coming level while the talent
// still has the old one; the effect is read from the talent itself.
void Describe(const Node& panel, const Talent& talent, int level) {
    SetText(panel, "Head", talent.GetName());
    SetSprite(panel, "Icon", talent.icon);
    SetText(panel, "LevelFrame/_level", level);
    SetText(panel, "Descr", talent.GetDescr());
    SetText(panel, "CurrEffect", EffectText(talent, talent.GetCurrEffect()));
}

}  // namespace

/// Sells talent levels. Which talent gains the level is drawn.
class TalentsScreen : public HubScreen {
public:
    void ShowScreen() override {
        UpdateScreen();
        GetNode().Show();
        Hub().SetHomeVisible(false);
    }

    void HideScreen() override {
        talentDescrPanel->Hide();
        Hub().SetHomeVisible(true);
        GetNode().Hide();
    }

    void UpdateScreen() override {
        for (int i = 0; const Talent& talent : BD::Instance()->talentsBD) {
            // Rows are matched to talents by place, so the content needs at least as many children
            // as the catalogue has talents.
            const Node& row = talentsContent->Child(i++);
            for (const char* part : {"Icon", "Name", "LevelFrame"}) row.At(part).SetActive(talent.currLevel > 0);
            row.At("LockIcon").SetActive(talent.currLevel <= 0);
            SetSprite(row, "Icon", talent.icon);
            SetText(row, "Name", talent.GetName());
            SetText(row, "LevelFrame/_level", talent.currLevel);
        }
        learnedCountText->text = VELMLocalizator::Instance()->GetLocalizationTextWithAddText("Изучено", ": ") +
                                 std::to_string(BD::Instance()->GetTeachedTalentsCountSteps());
        SetText(*upgradeButton, "PricePanel/_count", TalentPrice());
        // UnfinishedTalents is also what the draw picks from, so the button is hidden when there
        // would be nothing to draw.
        upgradeButton->SetActive(!isBusy && !UnfinishedTalents().empty());
    }

    bool ShowHubMenuMarker() const { return !UnfinishedTalents().empty() && Bag::Instance()->gold >= TalentPrice(); }
    // The marker is a yes or no, so the count is 1 or 0 however many upgrades the gold would buy.
    int GetMarkerCount() const override { return ShowHubMenuMarker(); }

    void ButtonTalentDown(const std::string& talentIdent) {
        const Talent& talent = RequireIdent(BD::Instance()->talentsBD, talentIdent);
        if (talent.currLevel == 0 || isBusy) return;
        Describe(*talentDescrPanel, talent, talent.currLevel);
        talentDescrPanel->Show();
    }

    void ButtonTalentUp() { talentDescrPanel->Hide(); }

    void ButtonUpgradeTalent() {
        if (isBusy || UnfinishedTalents().empty()) return;
        // Tested before the offer, so a player short of gold is sent to the gold popup and the
        // count of paid upgrades stays as it is.
        if (Bag::Instance()->gold < TalentPrice()) return Hub().ShowGoldPopup();
        const int paid = Settings::GetInt(kPaidSinceOffer);
        if (paid >= kPaidBeforeOffer) return ShowFreeUpgradePopUp();
        Settings::SetInt(kPaidSinceOffer, paid + 1);
        TeachForGold();
    }

    void FreeUpgradePopUp_LearnGold() {
        // Here isBusy is already true, set by the offer itself, so the open popup is the guard
        // instead. Teaching hides it, and a second click then does nothing.
        if (freeUpgradePopup->IsActive() && Bag::Instance()->gold >= TalentPrice()) TeachForGold();
    }

    void FreeUpgradePopUp_LearnAd() {
        OfferRewardForAd(
            *this, [this] { SendPlayerFreeTalentLearnForAd(); }, freeUpgradePopup->IsActive());
    }

    void SendPlayerFreeTalentLearnForAd() {
        // Asked again when the reward arrives: if the offer has been closed or used meanwhile, no
        // level is given.
        if (!freeUpgradePopup->IsActive()) return;
        Run(TeachTalentProcess());
        FinishAdReward("Learn_Talent_For_Ad");
    }

    /// Also closes the offer without learning.
    void HideTalentSucessUpgradePanel() {
        talentSuccessUpgradePanel->Hide();
        freeUpgradePopup->Hide();
        SetBusy(false);
        Hub().UpdateMenuMarkers();
    }

    /// One row for each talent, in the catalogue's order.
    Ref<Node> talentsContent;
    Ref<Node> upgradeButton, talentDescrPanel, talentSuccessUpgradePanel, freeUpgradePopup;
    Ref<Text> learnedCountText;
    Sound highlightSound;

private:
    /// While a talent is being learned, there is no way off the screen.
    void SetBusy(bool value) {
        isBusy = value;
        HubUI& shell = Hub();
        shell.headerPanel->SetActive(!isBusy);
        isBusy ? shell.HideMenu() : shell.ShowMenu();
        learnedCountText->GetNode().SetActive(!isBusy);
        UpdateScreen();
    }

    void ShowFreeUpgradePopUp() {
        SetText(*freeUpgradePopup, "Window/ButtonUPGRADE_GOLD/PricePanel/_count", TalentPrice());
        SetBusy(true);
        freeUpgradePopup->Show();
        // Reset as soon as the offer is shown, whichever way it ends. An upgrade bought inside the
        // offer is not counted, so three ordinary ones come before the next.
        Settings::SetInt(kPaidSinceOffer, 0);
    }

    // Paid first: the last unfinished talent is taught, and saved, without any wait.
    void TeachForGold() {
        // The price has to be read before teaching, since the new level raises it by 250.
        Bag::Instance()->RemoveGold(TalentPrice());
        Run(TeachTalentProcess());
    }

    void Highlight(int place) const {
        // A place that no row has, such as -1, turns every highlight off.
        for (const auto& row : talentsContent->Children()) row->At("highlight").SetActive(row->SiblingIndex() == place);
    }

    Routine TeachTalentProcess() {
        freeUpgradePopup->Hide();
        SetBusy(true);
        const std::vector<int> unfinished = UnfinishedTalents();
        Highlight(Random::Range(0, talentsContent->ChildCount()));
        // The waits grow from 0.2 to 0.425 seconds, so ten moves take about 3.1 seconds. With a
        // single talent left there is nowhere to move to, and the loop is skipped.
        for (int move = 0, lit = -1; move < kHighlightMoves && unfinished.size() > 1; ++move) {
            co_await Wait(0.2f + 0.025f * move);
            // Leaving out the lit row makes each move visible. At least two candidates are certain
            // here, so the pick has a result to dereference.
            lit = *Random::PickAmong(unfinished, [lit](int place) { return place != lit; });
            Highlight(lit);
            Common::PlaySound(highlightSound);
        }
        // A fresh draw, independent of the row lit last.
        ShowTalentSucessUpgradePanel(BD::Instance()->talentsBD.at(Random::Pick(unfinished)));
        Highlight(-1);
    }

    void ShowTalentSucessUpgradePanel(Talent& talent) const {
        // Both effects are read before the level goes up. For a talent at level 2 the frame says
        // 3, beside the effect of level 2 and the next one; raising the level first would shift
        // them all by one.
        Describe(*talentSuccessUpgradePanel, talent, talent.currLevel + 1);
        SetText(*talentSuccessUpgradePanel, "NextEffect", EffectText(talent, talent.GetNextEffect()));
        ++talent.currLevel;
        talentSuccessUpgradePanel->Show();
        SaveGameModule::Instance()->SaveGame();
    }

    bool isBusy = false;
};

COMPONENT(TalentsScreen, HubScreen) {
    FIELDS(talentsContent, upgradeButton, talentDescrPanel, talentSuccessUpgradePanel, freeUpgradePopup,
           learnedCountText, highlightSound);
    OPERATIONS(ButtonTalentDown, ButtonTalentUp, ButtonUpgradeTalent, FreeUpgradePopUp_LearnGold,
               FreeUpgradePopUp_LearnAd, SendPlayerFreeTalentLearnForAd, HideTalentSucessUpgradePanel);
}

}  // namespace merinth
