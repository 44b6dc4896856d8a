// Events, and the scope guards that go with them.
#pragma once

#include <concepts>
#include <functional>
#include <utility>

/// Holds at most one handler; firing it with none does nothing. A handler takes all the event's arguments, or none:
///
///     E_Placa.OnExit = {this, &TF_Viagem::E_PlacaExit};
///     B_Sair.OnClick = [this] { Close(); };
template <class... Args>
class Event {
public:
    Event() = default;
    Event(std::nullptr_t) {}

    template <class Function>
        requires(!std::same_as<Function, Event> && (std::invocable<Function, Args...> || std::invocable<Function>))
    Event(Function function)
    {
        if constexpr (std::invocable<Function, Args...>)
            handler = std::move(function);
        else
            handler = [function = std::move(function)](Args...) mutable { function(); };
    }

    template <class Object, class Method>
        requires std::is_member_function_pointer_v<Method>
    Event(Object* object, Method method)
        : handler([object, method]([[maybe_unused]] Args... args) {
              if constexpr (std::invocable<Method, Object*, Args...>)
                  (object->*method)(std::forward<Args>(args)...);
              else
                  (object->*method)();
          })
    {}

    explicit operator bool() const { return static_cast<bool>(handler); }

    void operator()(Args... args) const
    {
        // A copy runs, because a handler may detach or replace itself.
        if (const auto running = handler)
            running(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> handler;
};

/// Gives a variable another value until the end of the scope.
template <class T>
class [[nodiscard]] Temporarily {
public:
    Temporarily(T& variable, std::type_identity_t<T> value)
        : variable(variable), saved(std::exchange(variable, std::move(value)))
    {}
    ~Temporarily() { variable = std::move(saved); }

    Temporarily(const Temporarily&) = delete;
    Temporarily& operator=(const Temporarily&) = delete;

private:
    T& variable;
    T saved;
};

/// Takes an event's handler off until the end of the scope.
template <class... Args>
class [[nodiscard]] Detached : Temporarily<Event<Args...>> {
public:
    explicit Detached(Event<Args...>& event) : Temporarily<Event<Args...>>(event, nullptr) {}
};

/// Runs an action at the end of the scope, however it ends. An error of the action passes on, unless another error is
/// already on its way: that one is the cause, and is kept.
class [[nodiscard]] Finally {
public:
    explicit Finally(std::function<void()> action);
    ~Finally() noexcept(false);

    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    std::function<void()> action;
    int errorsAtStart;
};
