/*
 * Runs a control's bindings: invoke finds the target, picks the argument, then switches the object
 * on or off or sends it the operation as a message.
 */
#include "Engine/UI/Binding.h"

#include <variant>

#include "Engine/Core/Log.h"

namespace engine {

void Binding::invoke(const OpArg& controlValue) const {
    GameObject* t = target.get();
    if (!t) {
        Log::error("binding " + operation + ": its target object is missing");
        return;
    }
    // An argument held by the binding wins over the control's value.
    const OpArg& given = std::holds_alternative<std::monostate>(arg) ? controlValue : arg;
    if (operation == "SetActive") {
        OpArg on;
        if (!convertArg(given, ParamKind::Bool, on)) {
            Log::error("binding SetActive on " + t->name() + " cannot take the argument " + describe(given));
            return;
        }
        t->setActive(std::get<bool>(on));
        return;
    }
    t->sendMessage(operation, given);
}

void invokeAll(const std::vector<Binding>& bindings, const OpArg& controlValue) {
    // A copy: an operation may rebuild the very list being run (a control that rebinds itself).
    const std::vector<Binding> run = bindings;
    // b lives in the copy, so it outlasts changes to the caller's list.
    for (const Binding& b : run)
        b.invoke(controlValue);
}

} // namespace engine
