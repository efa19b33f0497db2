#pragma once

#include <array>

#include "engine/core/dispatcher.h"
#include "engine/ui/graphic.h"
#include "engine/video/video_file.h"

namespace pomari {

class VideoFeed;

/// Shows a video with its sound in its object's rectangle, undistorted. It takes no notice of the time scale, and holds
/// its last picture until the next video has one.
class VideoPlayer : public Graphic {
public:
    /// As large as fits, or as wide as the rectangle.
    enum class Fit { Inside, Width };
    friend constexpr auto EnumNames(Fit) { return std::array{"inside", "width"}; }

    static void Describe(Type<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    /// Starts a file, or an http or https address, from its beginning. Either `onFirstFrame` or `onError` follows.
    void Open(std::string fileOrAddress);
    /// Goes on after a pause.
    void Play() { isPaused = false; }
    void Pause();
    /// Ends the video without an event.
    void Stop();

    /// From `Open` until the end, except while paused.
    bool IsPlaying() const { return feed && !isPaused; }
    /// In seconds.
    float CurrentTime() const { return static_cast<float>(time); }

    void Draw(DrawContext& context) override;

    Fit fit = Fit::Inside;
    bool loop = false;

    Event<> onFirstFrame;
    /// At the end of a video that does not loop, or where a damaged one breaks off.
    Event<> onFinished;
    Event<> onLoop;
    /// With the reason why nothing of the video can be shown.
    Event<std::string> onError;

private:
    void OnFrame() override;
    void OnDisable() override { Stop(); }
    void Rewind();
    void End();

    std::string address;
    std::unique_ptr<VideoFeed> feed;
    std::optional<Activity> waiting;
    double time = 0;
    bool isPaused = false;
    bool hasShownPicture = false;  ///< In this round.
    bool hasAnnounced = false;     ///< In any round.

    std::optional<VideoFrame> fresh;  ///< Not yet in the texture.
    std::unique_ptr<Texture> texture;
    Mesh quad;
};

}  // namespace pomari
