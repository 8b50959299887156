#pragma once
// The objects and managers a component reaches are part of the scene's make-up. When one is
// missing the component says so in the log and goes on without it, rather than crash.
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"

template <class T>
T* Requerido(const engine::Ref<T>& ref, std::string_view quien, std::string_view que) {
    T* p = ref.get();
    if (!p) engine::Log::error(std::string(quien) + ": falta " + std::string(que) + " en la escena");
    return p;
}
