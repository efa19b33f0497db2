/*
 * Plays a `VideoFeed` against a clock that `OnFrame` moves by one tick at a time. `OnFrame` asks
 * the feed for the picture due and keeps it in `fresh`, from where `Draw` moves it into the
 * texture. Clock and sound stand still while the feed is behind, and once it has ended, `End`
 * rewinds or finishes. The texture outlives the feed, so the last picture stays.
 */
#include "engine/video/video_player.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/video/video_feed.h"

namespace pomari {
namespace {

const Registration<VideoPlayer, Graphic> kRegistration("VideoPlayer");

}  // namespace

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("fit", &VideoPlayer::fit).Field("loop", &VideoPlayer::loop);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Open(std::string fileOrAddress) {
    address = std::move(fileOrAddress);
    isPaused = hasAnnounced = false;
    Rewind();
}

void VideoPlayer::Pause() {
    isPaused = true;
    if (feed) feed->sound.Pause();
}

void VideoPlayer::Stop() {
    feed.reset();
    waiting.reset();
}

void VideoPlayer::Draw(DrawContext& context) {
    if (auto frame = std::exchange(fresh, std::nullopt)) {
        if (texture && texture->Size() == Vec2(frame->picture.width, frame->picture.height)) {
            texture->PatchOpaque(0, 0, frame->picture);
        } else {
            texture = std::make_unique<Texture>(std::move(frame->picture));
        }
    }
    if (!texture) return;
    const Rect area = Owner().LocalRect();
    const Vec2 room = area.Size() / texture->Size();
    // With a 1600x900 picture in 800x300, the ratios are 0.5 and 0.33: `Inside` gives 533x300,
    // `Width` 800x450, past the rectangle's height.
    const Vec2 half = texture->Size() * (fit == Fit::Width ? room.x : glm::min(room.x, room.y)) / 2.0f;
    quad.Clear();
    quad.AddQuad({area.Center() - half, area.Center() + half});
    context.Draw(quad, BrushFor(texture.get()));
}

void VideoPlayer::OnFrame() {
    // A video that is paused before its first picture still gets that far.
    if (!feed || (isPaused && hasShownPicture)) return;
    const double next = hasShownPicture ? time + game_time::kTick : 0;
    std::optional<VideoFrame> due;
    const VideoFeed::Status status = feed->Advance(next, due);
    // The flag is set only when a picture came, as `&&` skips the exchange otherwise.
    const bool isFirst = due && !std::exchange(hasShownPicture, true);
    if (due) fresh = std::move(due);

    if (status == VideoFeed::Status::Waiting) {
        // The clock stands still rather than leave the decoder behind.
        waiting.emplace();
        feed->sound.Pause();
    } else {
        waiting.reset();
        time = next;
        if (!isPaused) feed->sound.PlayAt(time);
    }

    if (isFirst) {
        // Loops do not announce again, since `Rewind` leaves `hasAnnounced` set.
        if (!std::exchange(hasAnnounced, true)) onFirstFrame();
    } else if (status == VideoFeed::Status::Ended) {
        End();
    }
}

void VideoPlayer::Rewind() {
    feed = std::make_unique<VideoFeed>(address);
    waiting.emplace();
    time = 0;
    hasShownPicture = false;
}

void VideoPlayer::End() {
    // Read before `Stop`, which destroys the feed that holds it.
    const std::string failure = feed->Failure();
    Stop();
    if (!failure.empty()) log::Warning("The video {} cannot be played: {}", address, failure);
    if (!hasShownPicture) {
        onError(failure);
    } else if (loop) {
        // Comes before the event, so that a handler which calls `Stop` or `Open` acts on the new
        // round.
        Rewind();
        onLoop();
    } else {
        onFinished();
    }
}

}  // namespace pomari
