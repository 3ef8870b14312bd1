/*
 * Works out the gold paid for one advertisement: level 3 with 5 completed campaign levels gives
 * 1400.
 */
#include "hub/shell/currency_offers.h"

#include "state/catalogue/bd.h"
#include "state/player/provider.h"

namespace merinth {

int GoldForAd() {
    return Provider::Instance()->playerLevel * 250 + 150 + 100 * BD::Instance()->GetCampaignLevelCompleteCount();
}

}  // namespace merinth
