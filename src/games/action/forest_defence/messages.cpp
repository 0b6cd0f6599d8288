/*
 * Passes operations by name to the receivers on an object, and runs the lists of such calls that a
 * touch sets off. The other functions all end in Send, which drops a call whose target is missing
 * or hidden, so callers need no check of their own.
 */
#include "games/action/forest_defence/messages.h"

#include "engine/scene/world.h"

namespace trellis::ForestDefenseGame {

void Send(Handle<Object> target, std::string_view operation, const Argument& argument) {
    if (!target || !target->IsActiveInHierarchy()) return;
    // By index, since an operation may add components.
    for (std::size_t i = 0; i < target->Components().size(); ++i) {
        if (auto* receiver = dynamic_cast<Receiver*>(target->Components()[i].get()))
            receiver->Receive(operation, argument);
    }
}

void SendToController(const Object& from, std::string_view operation, const Argument& argument) {
    Send(from.GetWorld().FindWithTag(kControllerTag), operation, argument);
}

void RunTouchFunctions(const std::vector<Types::TouchFunction>& functions, Object& sender, Object& touched,
                       Object* self) {
    for (const auto& [name, targetTag, parameter] : functions) {
        // An entry that lacks a name or a target is skipped; the rest still run.
        if (name.empty() || targetTag.empty()) continue;
        if (targetTag == "TouchTarget") {
            // The touched object learns who touched it but gets no number; the other targets get
            // the entry's number and no sender.
            Send(touched, name, {.sender = &sender});
        } else if (self && targetTag == "SelfTarget") {
            Send(self, name, {parameter});
        } else {
            Send(sender.GetWorld().FindWithTag(targetTag), name, {parameter});
        }
    }
}

}  // namespace trellis::ForestDefenseGame
