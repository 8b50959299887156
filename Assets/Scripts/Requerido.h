#pragma once
// The objects and managers a component reaches are part of the scene's make-up. When one is
// missing the component says so in the log and goes on without it, rather than crash.
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"

// `ref`'s object, or null after one log line naming `who` (the asker) and `what` (the missing
// reference: a manager or component by its class, a scene reference by its field). Given `once`,
// a caller that asks every frame says it only the first time.
template <class T>
T* Requerido(const engine::Ref<T>& ref, std::string_view who, std::string_view what,
             engine::LogOnce* once = nullptr) {
    T* p = ref.get();
    if (p) return p;
    const std::string line = std::string(who) + ": " + std::string(what) + " is missing";
    if (once)
        once->error(line);
    else
        engine::Log::error(line);
    return p;
}
