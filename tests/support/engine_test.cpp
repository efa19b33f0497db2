#include "support/engine_test.h"

#include <cmath>
#include <thread>

#include "engine/core/dispatcher.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"

namespace pomari::test {

EngineTest::EngineTest() {
    log::Hook().Add({&owner, [this](const LogEntry& entry) {
                         logText += entry.text + "\n";
                         if (entry.IsFault()) errors.push_back(entry.text);
                     }});
    random::Seed(1);
    engine.emplace(Environment{.dataFolder = dataFolder.Path()});
    resources::SetSource(std::make_shared<FolderSource>(extraAssets.Path(), resources::Source()));
}

EngineTest::~EngineTest() {
    engine.reset();
    EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were logged";
}

void EngineTest::Step(int frames) {
    while (frames-- > 0) engine->Step();
}

void EngineTest::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / game_time::kTick))); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
    for (const double end = game_time::UnscaledNow() + maxSeconds; !condition(); Step()) {
        if (game_time::UnscaledNow() > end) return false;
        if (Activity::Any()) std::this_thread::sleep_for(std::chrono::duration<float>(game_time::kTick));
    }
    return true;
}

Handle<SceneObject> EngineTest::Build(std::string_view json, Handle<SceneObject> parent) {
    return Template::Decode({*resources::Source(), "test", std::string(json)})->Instantiate(parent);
}

}  // namespace pomari::test
