#pragma once
// Game-wide values live in statics, which outlive worlds; a new run of the program starts with
// each at the value it is declared with. Each class lists its statics once, right below them:
//
//     static inline engine::Ref<EnemySpawner> enemySpawner;
//     static inline int NumeroDeMuertes = 0;
//     static inline const RunStatics runStatics{enemySpawner, NumeroDeMuertes};
//
// and RunStatics::resetAll() puts every listed value back to what it held when the program
// started (tests call it between runs). A value left off the list keeps whatever the last run
// left in it.
#include <functional>
#include <vector>

class RunStatics {
public:
    template <class... T>
    explicit RunStatics(T&... values) {
        (remember(values), ...);
    }
    RunStatics(const RunStatics&) = delete;
    RunStatics& operator=(const RunStatics&) = delete;

    static void resetAll() {
        for (const auto& reset : resets())
            reset();
    }

private:
    // The lists are made during static initialisation, in no set order across files, so the
    // registry is made on first use.
    static std::vector<std::function<void()>>& resets() {
        static std::vector<std::function<void()>> r;
        return r;
    }
    template <class T>
    static void remember(T& value) {
        resets().push_back([&value, initial = value] { value = initial; });
    }
};
