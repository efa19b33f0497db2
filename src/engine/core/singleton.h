#pragma once

#include <memory>

#include "engine/core/handle.h"

namespace pomari {

/// Base of a process-wide service that is made on first use. Dropping it ends its routines and callbacks.
template <class T>
class Singleton : public Object {
public:
    static T& getInstance() {
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }

    static void DestoryInstance() { _instance.reset(); }

protected:
    static bool Exists() { return _instance != nullptr; }

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace pomari
