#pragma once

#include "engine/audio/audio_source.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/image.h"
#include "shell/android_bridge_behaviour.h"

namespace pomari::shell {

/// The home screen: a globe with a subject on each of its four slots. A swipe or an arrow turns it by one slot, and a
/// tap opens the subject on top.
class SchoolBehaviour : public AndroidBridgeBehaviour {
public:
    static void Describe(Type<SchoolBehaviour>& type);

    void ClickPre() { ClickArrow(true); }
    void ClickNext() { ClickArrow(false); }
    void ClickMore();
    void ClickBack();
    /// Has the host open its login page, which answers with one of the callbacks below.
    void ClickLogin();
    /// Asks for a grown-up, and then signs out.
    void ClickAvatar();
    void ClickLoginout();

    /// The host's answers when its login page closes.
    void LoginSuccessCallback(const std::string& text);
    void CloseLoginCallback(const std::string& text);

    void OnTweenComplete(const std::string& text);
    /// A press on the globe drops the callback.
    void PlayAudio(Handle<AudioSource> source, const std::string& path, Action callback = {});

private:
    void OnStart() override;
    void OnFrame() override;

    void Greet();
    void StartRefreshes();
    void ShowBeginCategory();
    void SetLessonImage();
    /// The login button, or the signed-in user's avatar.
    void ShowAccount();
    void PlaceZuv();
    void SayCategory();
    void ShowGuide();
    Routine PlayZuvAnim();
    /// Lets the mascot or a subject's world fall back into its idle animation.
    void OnAnimationComplete(const std::string& type, const ArmatureEvent& event);
    Handle<Armature> ArmatureOf(int categoryId) const;

    void Press();
    void Release();
    /// The degrees by which a point lies to the right of the globe's top.
    float GetDeg(Vec3 point) const;
    void MoveLevel(Vec3 point);
    void ClickArrow(bool moveRight);
    void RotateEarth(bool moveRight);

    void ClickCategory(int categoryId);
    void SetMainNewScenePageIndex() const;

    Handle<SceneObject> earth;
    Handle<SceneObject> zuv;
    Handle<Armature> armatureZuv;
    Handle<Armature> armatureSpell;
    Handle<Armature> armatureEnglish;
    Handle<Armature> armatureChinese;
    Handle<Armature> armatureMath;
    Handle<AudioSource> audioEffect;
    Handle<AudioSource> audioDub;
    Handle<AudioSource> audioMusic;
    Handle<Image> categoryImage;
    Handle<SceneObject> btnLogin;
    Handle<SceneObject> btnAvatar;
    Handle<SceneObject> guide;

    int levelIndex = 0;
    /// Where the globe rests, or is turning to.
    float earthRotationZ = 0;
    float absEarthPositionY = 0;
    bool isMoveLevel = false;
    /// A button has taken over, so the globe ignores the pointer.
    bool clickUI = false;

    // The press on the globe.
    bool isTouched = false;
    float beginMoveX = 0;
    float degPrePosition = 0;
};

}  // namespace pomari::shell
