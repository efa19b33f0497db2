#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string_view>

/// The decoding libraries' functions that the video and the sounds use, found when the first of them is decoded. Linked
/// to the program, those libraries would bring a hundred more with them and slow every start.
namespace pomari::av {

/// Loads the libraries once, and gives why they could not be loaded, or nothing. Safe to call from any thread.
std::string_view Load();
/// The same, throwing when they are missing.
void Open();

// The argument is the name being declared, which cannot stand in brackets.
#define POMARI_AV_FUNCTION(name) inline decltype(&::name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
POMARI_AV_FUNCTION(av_channel_layout_default)
POMARI_AV_FUNCTION(av_dict_free)
POMARI_AV_FUNCTION(av_dict_set)
POMARI_AV_FUNCTION(av_find_best_stream)
POMARI_AV_FUNCTION(av_find_input_format)
POMARI_AV_FUNCTION(av_free)
POMARI_AV_FUNCTION(av_frame_alloc)
POMARI_AV_FUNCTION(av_frame_free)
POMARI_AV_FUNCTION(av_frame_unref)
POMARI_AV_FUNCTION(av_log_set_level)
POMARI_AV_FUNCTION(av_malloc)
POMARI_AV_FUNCTION(av_packet_alloc)
POMARI_AV_FUNCTION(av_packet_free)
POMARI_AV_FUNCTION(av_packet_unref)
POMARI_AV_FUNCTION(av_read_frame)
POMARI_AV_FUNCTION(av_strerror)
POMARI_AV_FUNCTION(avcodec_alloc_context3)
POMARI_AV_FUNCTION(avcodec_find_decoder)
POMARI_AV_FUNCTION(avcodec_free_context)
POMARI_AV_FUNCTION(avcodec_open2)
POMARI_AV_FUNCTION(avcodec_parameters_to_context)
POMARI_AV_FUNCTION(avcodec_receive_frame)
POMARI_AV_FUNCTION(avcodec_send_packet)
POMARI_AV_FUNCTION(avformat_alloc_context)
POMARI_AV_FUNCTION(avformat_close_input)
POMARI_AV_FUNCTION(avformat_open_input)
POMARI_AV_FUNCTION(avio_alloc_context)
POMARI_AV_FUNCTION(avio_context_free)
POMARI_AV_FUNCTION(swr_alloc)
POMARI_AV_FUNCTION(swr_close)
POMARI_AV_FUNCTION(swr_convert_frame)
POMARI_AV_FUNCTION(swr_free)
POMARI_AV_FUNCTION(sws_freeContext)
POMARI_AV_FUNCTION(sws_getCachedContext)
POMARI_AV_FUNCTION(sws_scale_frame)
#undef POMARI_AV_FUNCTION

/// Frees what one of the functions above gave, with the function that takes the address of its pointer.
template <auto& kFree>
struct Free {
    void operator()(auto* object) const { kFree(&object); }
};

using Input = std::unique_ptr<AVFormatContext, Free<avformat_close_input>>;
using Codec = std::unique_ptr<AVCodecContext, Free<avcodec_free_context>>;
using Packet = std::unique_ptr<AVPacket, Free<av_packet_free>>;
using Frame = std::unique_ptr<AVFrame, Free<av_frame_free>>;

/// Throws an `Error` that says why, when a result of the functions above is an error.
void Check(int result);

}  // namespace pomari::av
