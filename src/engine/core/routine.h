#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/handle.h"

namespace pomari {

class Wait;

/// What the scheduler knows of one coroutine call. The calls of a routine form a chain from its outermost one.
struct RoutineFrame {
    std::coroutine_handle<> coroutine;
    std::optional<Handle<Object>> self;  ///< The object whose method this is.
    RoutineFrame* caller = nullptr;
    RoutineFrame* callee = nullptr;
    Wait* wait = nullptr;
    std::exception_ptr failure;
};

/// Something that a routine can `co_await`. It is asked once a frame, from the next frame on, whether it is over.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().wait = this;
    }
    void await_resume() const {}

protected:
    ~Wait() = default;
};

/// Waits in game time, so it stands still during a pause.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds);
    bool IsOver() override;

private:
    double end;
};

/// Waits whatever the time scale is.
class UnscaledSeconds final : public Wait {
public:
    explicit UnscaledSeconds(float seconds);
    bool IsOver() override;

private:
    double end;
};

class NextFrame final : public Wait {
public:
    bool IsOver() override { return true; }
};

class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool IsOver() override { return condition(); }

private:
    std::function<bool()> condition;
};

template <class T>
struct RoutineResult {
    void return_value(T value) { result = std::move(value); }
    T TakeResult() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct RoutineResult<void> {
    void return_void() {}
    void TakeResult() {}
};

/// A coroutine that runs across frames. It does nothing until a component starts it or another routine awaits it;
/// awaiting gives its result or passes its exception on.
///
/// Take parameters by value, and never write one as a capturing lambda. A routine that is a method of an `Object` ends
/// when that object is gone, whoever hosts it.
template <class T>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : RoutineFrame, RoutineResult<T> {
        promise_type() = default;
        template <std::derived_from<Object> Self, class... Args>
        explicit promise_type(Self& object, Args&...) {
            self = Handle<Object>(const_cast<std::remove_const_t<Self>&>(object));
        }

        RoutineOf get_return_object() {
            const auto handle = std::coroutine_handle<promise_type>::from_promise(*this);
            coroutine = handle;
            return RoutineOf(handle);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void unhandled_exception() { failure = std::current_exception(); }
    };

    RoutineOf(RoutineOf&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    RoutineOf& operator=(RoutineOf other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~RoutineOf() {
        if (handle) handle.destroy();
    }

    RoutineFrame& Frame() const { return handle.promise(); }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        Frame().caller = &awaiting.promise();
        Frame().caller->callee = &Frame();
    }
    T await_resume() {
        if (Frame().failure) std::rethrow_exception(Frame().failure);
        return handle.promise().TakeResult();
    }

private:
    explicit RoutineOf(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

using Routine = RoutineOf<void>;

/// A routine that was started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<Object> run) : run(run) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    Handle<Object> run;
};

namespace routines {

/// Runs the routine up to its first wait, and from then on in `ResumeAll` for as long as `host` lives.
RoutineHandle Start(Object& host, Routine routine);
void StopAllOf(const Object& host);
/// Resumes every routine whose wait is over, in the order in which they were started.
void ResumeAll();

}  // namespace routines
}  // namespace pomari
