#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_script.h"
#include "engine/skeleton/armature.h"

namespace pomari::minigames::tracing {

enum class Direction { Up, Down, Left, Right };

/// The character that the child drags along a stroke. It drops onto the start, and walks back there when it is let go.
class PlayerController : public SceneScript {
public:
    static constexpr const char* kTag = "Player";

    static void Describe(Type<PlayerController>& type);

    void Show(Vec3 startPos);
    void Hide();
    /// One frame's work, which the game calls for.
    void Move();

    /// Whether the animation changes with the direction of the drag.
    bool m_IsDirection = false;
    std::string m_UpAnimationName;
    std::string m_DownAnimationName;  ///< Also the one at rest.
    std::string m_LeftAnimationName;
    std::string m_RightAnimationName;
    std::string m_NormalAnimationName;  ///< The first one, without directions.

private:
    void OnStart() override;

    void DropIn();
    void WalkBack();
    void EndWalk();
    void Drag();
    void Release();
    void Follow();
    void SetDirection(Vec3 point);
    /// In the order of `Direction`.
    std::array<std::string, 4> DirectionAnimations() const;
    void Loop(const std::string& animation);

    Handle<Armature> m_Armature;
    Handle<Collider> m_BoxCollider;
    std::shared_ptr<AudioClip> m_DownClip;
    Vec3 m_FirstPos{0};  ///< Where the finger was when the character last followed it.
    Vec3 m_StartPos{0};
    Vec3 m_GoPos{0};  ///< Where the child let go.
    Direction m_Direction = Direction::Up;
    bool m_IsShowPlayer = false;       ///< Dropping in.
    bool m_IsStartGame = false;        ///< Has landed, and can be grabbed.
    bool m_IsChangeDirection = false;  ///< Following the finger.
    bool m_IsTouchUpEnabled = false;   ///< The press began on the character.
    bool m_IsStartAction = false;      ///< Walking back.
};

}  // namespace pomari::minigames::tracing
