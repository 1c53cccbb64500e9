/*
 * Builds one AdsSetup from the mode string, with a primary and a secondary network and the unit
 * ids, and provides it to the game. The AdsManager is created only after that, so the setup is
 * already in place when it starts.
 */
#include "game/ads/install_ads.h"

#include "engine/core/game.h"
#include "engine/device/data_dir.h"
#include "game/ads/ads_manager.h"
#include "game/ads/house_ad_network.h"
#include "game/ads/no_ad_network.h"
#include "game/ads/scripted_ad_network.h"

namespace kh {

void installAds(Game& game, const std::string& mode) {
    auto setup = std::make_shared<AdsSetup>();
    if (mode == "house") {
        setup->primary = std::make_shared<HouseAdNetwork>();
        setup->secondary = std::make_shared<HouseAdNetwork>();
    } else if (mode == "scripted") {
        setup->primary = std::make_shared<ScriptedAdNetwork>("primary");
        setup->secondary = std::make_shared<ScriptedAdNetwork>("secondary");
    } else {
        if (mode != "none") game.log().write("AdsManager Error unknown advert mode \"" + mode + "\": adverts are off");
        setup->primary = std::make_shared<NoAdNetwork>();
        setup->secondary = std::make_shared<NoAdNetwork>();
    }
    std::vector<std::string> errors;
    std::filesystem::path data = dataDir();
    // Without a data directory the path stays empty; joining would give a bare "ads.json", which
    // is looked up in the working directory.
    std::string file = data.empty() ? std::string() : (data / "ads.json").string();
    setup->ids = AdUnitIds::load(file, &AdUnitIds::processEnv, errors);
    for (const auto& e : errors) game.log().write("AdsManager Error " + e);
    game.provide(setup);
    // The manager starts now, so that adverts are loading before the first door opens.
    bool running = false;
    // Only a manager on a persistent object counts: one that goes away with its scene does not
    // stop a lasting one from being made.
    for (auto* m : game.findComponents<AdsManager>(true)) running = running || m->object().persistent();
    if (!running) {
        SceneObject* o = game.createObject(AdsManager::containerName);
        game.dontDestroyOnLoad(o);
        o->add<AdsManager>();
    }
}

}  // namespace kh
