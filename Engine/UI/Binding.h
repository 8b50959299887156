#pragma once
// A control's binding to an operation: a button's click, press or release, a slider's change.
// The scene builders write them; the control invokes them in list order.
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"

namespace engine {

struct Binding {
    Ref<GameObject> target;
    // "SetActive" is the target object's own set-active operation (it takes a bool); any other
    // name is an operation delivered to every component of the target that offers it.
    std::string operation;
    // The argument the binding itself holds. When it holds none, the control's own value is
    // passed (a slider passes its new value), as a dynamic binding would.
    OpArg arg;

    // An empty target, an operation nobody on the target offers or an argument that does not
    // fit is an error line in the log; nothing else happens.
    void invoke(const OpArg& controlValue = {}) const;
};

// Invokes each binding in order; a binding may deactivate or destroy things the later ones use.
void invokeAll(const std::vector<Binding>& bindings, const OpArg& controlValue = {});

} // namespace engine
