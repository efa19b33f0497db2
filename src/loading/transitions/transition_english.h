#pragma once

#include "loading/transitions/animator_transition.h"

namespace pomari::loading {

/// The English lessons' transition, which steers its animator by the parameter "animId".
class TransitionEnglish : public AnimatorTransition {
private:
    void UpdateTransition() override;
    void HideTransition() override;
};

}  // namespace pomari::loading
