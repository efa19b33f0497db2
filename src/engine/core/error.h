#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/format.h"

namespace pomari {

/// The calls that led to the place where it was made.
class StackTrace {
public:
    StackTrace();
    std::string ToString() const;

private:
    std::vector<void*> frames;
};

/// An exception that remembers where it was thrown.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    template <class First, class... Rest>
    Error(FormatText<First, Rest...> text, First&& first, Rest&&... rest)
        : Error(Format(text, std::forward<First>(first), std::forward<Rest>(rest)...)) {}

    virtual std::string Trace() const { return trace.ToString(); }

private:
    StackTrace trace;
};

/// A type's name as it is written in code, for messages.
std::string NameOf(const std::type_info& type);

}  // namespace pomari
