#pragma once

#include "engine/registry/type_info.h"

namespace pomari::loading {

/// Declares the six methods that the animations of a level's scenes may call by name.
template <class T>
void DescribeAnimationEvents(Type<T>& type) {
    type.Method("AnimationEvent1", &T::AnimationEvent1)
        .Method("AnimationEvent2", &T::AnimationEvent2)
        .Method("AnimationEvent3", &T::AnimationEvent3)
        .Method("AnimationEvent4", &T::AnimationEvent4, {"text"})
        .Method("AnimationEvent5", &T::AnimationEvent5, {"text"})
        .Method("AnimationEvent6", &T::AnimationEvent6, {"text"});
}

}  // namespace pomari::loading
