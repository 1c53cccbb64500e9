// A test component that writes the inventory messages reaching its object to the log:
// "chest OnInventoryClick hammer", and the notes event lists send it.
#include "engine/core/core.h"
#include "game/inventory/entity.h"

namespace kh {

class MessageLog : public Component {
public:
    void write(const std::string& what, Component* item = nullptr) {
        logLine(object().name() + " " + what + (item ? " " + item->object().name() : std::string()));
    }
    void OnInventoryClick(Entity* item) { write("OnInventoryClick", item); }
    void OnInventoryDrag(Entity* item) { write("OnInventoryDrag", item); }
    void OnInventoryAction() { write("OnInventoryAction"); }
    void OnInventoryPickUp() { write("OnInventoryPickUp"); }
    void OnInventoryRemove() { write("OnInventoryRemove"); }
    void OnItemAction() { write("OnItemAction"); }
    void note(std::string text) { logLine(text); }
    static void describe(TypeBuilder<MessageLog>& t) {
        t.message("OnInventoryClick", &MessageLog::OnInventoryClick)
            .message("OnInventoryDrag", &MessageLog::OnInventoryDrag)
            .message("OnInventoryAction", &MessageLog::OnInventoryAction)
            .message("OnInventoryPickUp", &MessageLog::OnInventoryPickUp)
            .message("OnInventoryRemove", &MessageLog::OnInventoryRemove)
            .message("OnItemAction", &MessageLog::OnItemAction);
        t.method("note", &MessageLog::note);
    }
};
KH_COMPONENT(MessageLog)

}  // namespace kh
