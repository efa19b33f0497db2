/*
 * Sets up the reward and leaves the rest to callbacks: StartCounter leads to the throw, and the
 * pool's end action, bound here, closes the bag and passes `sender` on.
 */
#include "lessons/gold/gold_reward.h"

#include "lessons/gold/gold_collect_animation.h"
#include "lessons/gold/oblique_throw_pool.h"

namespace pomari::lessons {

void ShowGoldReward(int gold_count, int anim, Action sender, bool lastScene, bool showCanvas) {
    if (lastScene) return sender();
    GoldCollectAnimation& reward = GoldCollectAnimation::FindOrCreate();
    reward.Child("bg")->SetActive(showCanvas);
    reward.coinCount = gold_count;
    reward.StartCounter();
    ObliqueThrowPool::ProxyFace->BindEndEvent({reward, [&reward, anim, sender] { reward.CloseBag(anim, sender); }});
}

}  // namespace pomari::lessons
