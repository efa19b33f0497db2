#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <variant>

#include "engine/core/routine.h"

namespace pomari {

/// The result of work that ends later. Copies share it. Awaiting it gives the value, or throws what the work threw,
/// always in a later frame. Settled and read on the main thread.
template <class T = std::monostate>
class Pending final : public Wait {
public:
    bool IsDone() const { return state->value || state->failure; }
    void Resolve(T value) const { state->value = std::move(value); }
    void Fail(std::exception_ptr failure) const { state->failure = std::move(failure); }

    bool IsOver() override { return IsDone(); }
    /// Hands the value over, so only one routine can await it.
    T await_resume() const {
        if (state->failure) std::rethrow_exception(state->failure);
        return std::move(*state->value);
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr failure;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace pomari
