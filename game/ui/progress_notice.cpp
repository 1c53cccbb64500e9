#include "game/ui/progress_notice.h"

#include "engine/device/language.h"
#include "engine/device/pref_store.h"
#include "engine/render/label.h"
#include "game/shell/progress_manager.h"
#include "game/ui/game_texts.h"

namespace kh {

namespace {

bool dismissed = false;         // tapped away in this run
constexpr float kTextWidth = 5.8f;  // world units inside the notice's box

}  // namespace

std::string ProgressNotice::messageFor(const PrefStore& store, const std::string& languageCode) {
    const std::string folder = store.file().parent_path().string();
    switch (store.trouble()) {
    case PrefStore::Trouble::Damaged:
        if (!store.keptAside().empty())
            return gameText::withArgument("progress_damaged", languageCode, store.keptAside().string());
        // Not even kept aside: the run lives in memory.
        return gameText::withArgument("progress_cannot_save", languageCode, folder);
    case PrefStore::Trouble::CannotSave:
        return gameText::withArgument("progress_cannot_save", languageCode, folder.empty() ? "-" : folder);
    case PrefStore::Trouble::InUse:
        return gameText::get("progress_in_use", languageCode);
    case PrefStore::Trouble::None:
        break;
    }
    if (store.saveFailing()) return gameText::withArgument("progress_cannot_save", languageCode, folder);
    return {};
}

void ProgressNotice::onCreate() {
    const PrefStore& store = prefs();
    const std::string text = dismissed ? std::string() : messageFor(store, systemLanguage());
    if (SceneObject* p = panel.get()) p->setActive(!text.empty());
    if (text.empty()) return;
    // A long file name is one word that cannot wrap: the letters get smaller instead.
    if (Label* l = label.get()) LocalizedText::fit(*l, text, kTextWidth);
    logWarning("Progress notice: " + messageFor(store, "en"));
}

void ProgressNotice::dismiss() {
    dismissed = true;
    if (SceneObject* p = panel.get()) p->setActive(false);
}

void ProgressNotice::describe(TypeBuilder<ProgressNotice>& t) {
    t.field("panel", &ProgressNotice::panel).field("label", &ProgressNotice::label);
    t.method("dismiss", &ProgressNotice::dismiss);
}

KH_COMPONENT(ProgressNotice)

}  // namespace kh
