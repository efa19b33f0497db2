#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_script.h"
#include "engine/skeleton/armature.h"

namespace pomari::lessons {

/// The show before the card game: a book opens, the lesson's five cards fly into its light, and it closes again.
class LevelBook : public SceneScript {
public:
    static void Describe(Type<LevelBook>& type);

    /// Runs once, when the book has closed.
    Action ActionComplete;

private:
    void OnCreate() override;
    void OnStart() override;

    void BookHandler(const std::string& type, const ArmatureEvent& event);
    void CircleHandler(const std::string& type, const ArmatureEvent& event);
    void CardHandler(const std::string& type, const ArmatureEvent& event);
    void OnTweenComplete(const std::string& param);
    void CloseBook();

    Routine LoadCards();
    Routine FlyCards();
    void FlyCard(int number);
    void CountArrival();

    Handle<Armature> armatureBook;
    Handle<Armature> armatureCircle;
    /// The cards' skeleton is in the factory already.
    bool haveCardCache = false;
    Handle<AudioSource> audioDub;
    Handle<AudioSource> audioEffect;
    int scaleCardNum = 0;
};

}  // namespace pomari::lessons
