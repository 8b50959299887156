#pragma once
// The objects and managers a component reaches are part of the scene's make-up. When one is
// missing the component says so in the log and goes on without it, rather than crash.
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"

// `ref`'s object, or null after one log line naming `quien` (the asker) and `que` (what is
// missing). Given `avisado`, a caller that asks every frame says it only the first time.
template <class T>
T* Requerido(const engine::Ref<T>& ref, std::string_view quien, std::string_view que,
             bool* avisado = nullptr) {
    T* p = ref.get();
    if (p || (avisado && *avisado)) return p;
    if (avisado) *avisado = true;
    engine::Log::error(std::string(quien) + ": falta " + std::string(que) + " en la escena");
    return p;
}
