#pragma once
// The main menu's notice that the player's progress is at risk: the preference file could not be
// read in full (naming where the damaged copy was kept), or progress cannot be saved (the folder
// cannot be written, or another running keyhole owns the file). It shows in the player's
// language when the menu opens, with one log line, until the player taps it away.
#include <string>

#include "engine/core/core.h"

namespace kh {

class Label;
class PrefStore;

class ProgressNotice : public Component {
public:
    ObjectRef panel;       // shown while there is something to tell
    CompRef<Label> label;  // the notice's text

    /// What to tell about `store` in `languageCode`; empty when all is well.
    static std::string messageFor(const PrefStore& store, const std::string& languageCode);

    /// A tap on the notice: it goes, for the rest of the run.
    void dismiss();

    static void describe(TypeBuilder<ProgressNotice>& t);

protected:
    void onCreate() override;
};

}  // namespace kh
