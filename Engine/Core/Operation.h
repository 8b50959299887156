#pragma once
// Operations by name. Each behaviour class that offers public operations lists them once, in a
//     static void registerOperations(engine::Operations<MyClass>& ops);
// and the same table then serves messages, control bindings, animation events and the harness's
// `send`. An operation takes no argument or one bool, int, float or text argument; an operation
// that returns a Routine is started as a timed routine of the receiving behaviour.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

class Component;
class Routine;

using OpArg = std::variant<std::monostate, bool, int, float, std::string>;
enum class ParamKind { None, Bool, Int, Float, Text };

std::string describe(const OpArg& arg);

// Converts an argument to what an operation takes: text is parsed, ints widen to float, bool and
// int interchange; returns false (and leaves `out` alone) when the argument does not fit.
bool convertArg(const OpArg& in, ParamKind kind, OpArg& out);

class OperationTable {
public:
    struct Entry {
        ParamKind kind = ParamKind::None;
        std::function<void(Component&, const OpArg&)> call;
    };
    const Entry* find(std::string_view name) const;
    void add(std::string name, Entry entry) { entries_[std::move(name)] = std::move(entry); }
    const std::unordered_map<std::string, Entry>& entries() const { return entries_; }

    // The table of class T, built on first use from T::registerOperations.
    template <class T>
    static const OperationTable& of();

private:
    std::unordered_map<std::string, Entry> entries_;
};

// Calls operation `name` on `c` with `arg`. Returns false when the component has no such
// operation; an argument that does not fit is an error line and counts as received.
bool invokeOperation(Component& c, std::string_view name, const OpArg& arg);

// Starts a routine on the behaviour that `c` is (defined in Behaviour.cpp).
void startRoutineOn(Component& c, Routine routine);

template <class T>
class Operations {
public:
    explicit Operations(OperationTable& table) : table_(table) {}

    template <class R>
    void add(std::string name, R (T::*fn)()) {
        table_.add(std::move(name), {ParamKind::None, [fn](Component& c, const OpArg&) {
                                         call<R>(c, [&](T& self) { return (self.*fn)(); });
                                     }});
    }
    template <class R, class A>
    void add(std::string name, R (T::*fn)(A)) {
        using Plain = std::remove_cvref_t<A>;
        constexpr ParamKind kind = kindOf<Plain>();
        table_.add(std::move(name), {kind, [fn](Component& c, const OpArg& a) {
                                         const auto& v = std::get<Stored<Plain>>(a);
                                         call<R>(c,
                                                 [&](T& self) { return (self.*fn)(static_cast<Plain>(v)); });
                                     }});
    }

private:
    template <class P>
    using Stored = std::conditional_t<std::is_same_v<P, double>, float, P>;
    template <class P>
    static constexpr ParamKind kindOf() {
        if constexpr (std::is_same_v<P, bool>)
            return ParamKind::Bool;
        else if constexpr (std::is_same_v<P, int>)
            return ParamKind::Int;
        else if constexpr (std::is_same_v<P, float> || std::is_same_v<P, double>)
            return ParamKind::Float;
        else {
            static_assert(std::is_same_v<P, std::string>, "operations take bool, int, float or text");
            return ParamKind::Text;
        }
    }
    template <class R, class F>
    static void call(Component& c, F&& f) {
        T& self = static_cast<T&>(c);
        if constexpr (std::is_same_v<R, void>) {
            f(self);
        } else {
            static_assert(std::is_same_v<R, Routine>, "operations return nothing or a Routine");
            startRoutineOn(c, f(self));
        }
    }
    OperationTable& table_;
};

template <class T>
const OperationTable& OperationTable::of() {
    static const OperationTable table = [] {
        OperationTable t;
        Operations<T> ops(t);
        T::registerOperations(ops);
        return t;
    }();
    return table;
}

template <class T>
concept HasOperations = requires(Operations<T>& ops) {
    T::registerOperations(ops);
};

} // namespace engine
