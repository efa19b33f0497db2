/*
 * Fills the function pointers declared in the header from shared libraries opened at run time.
 * `Load` does this once and keeps the reason of a failure; `Open` turns that reason into an
 * exception. Until one of them has succeeded, the pointers are not to be called, and that includes
 * `Check`, which uses `av_strerror` for a negative result.
 */
#include "engine/video/video_libraries.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/error.h"

namespace pomari::av {
namespace {

/// The versions that the headers describe, so that a library of another version is never taken.
struct Library {
    // Ends in a dot, to which `Load` adds the major version: with 60, "libavcodec.so." becomes
    // "libavcodec.so.60".
    const char* name;
    int version;
};
constexpr Library kUtil{"libavutil.so.", LIBAVUTIL_VERSION_MAJOR};
constexpr Library kCodec{"libavcodec.so.", LIBAVCODEC_VERSION_MAJOR};
constexpr Library kFormat{"libavformat.so.", LIBAVFORMAT_VERSION_MAJOR};
constexpr Library kScale{"libswscale.so.", LIBSWSCALE_VERSION_MAJOR};
constexpr Library kResample{"libswresample.so.", LIBSWRESAMPLE_VERSION_MAJOR};

void* Load(const Library& library) {
    const std::string file = library.name + std::to_string(library.version);
    // Never closed: the libraries keep state in their globals, and the program may show another video.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    // Unresolved symbols show up here rather than at a later call, because of `RTLD_NOW`.
    if (!handle) throw Error("cannot load {}: {}", file, dlerror());
    return handle;
}

template <typename Function>
void Find(void* library, Function& function, const char* name) {
    // The cast takes its type from the pointer variable, which the header derives from the
    // library's own declaration, so the two cannot differ.
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) throw Error("the decoding libraries have no {}", name);
}

void LoadAll() {
    void* util = Load(kUtil);
    void* codec = Load(kCodec);
    void* format = Load(kFormat);
    void* scale = Load(kScale);
    void* resample = Load(kResample);
// The name is given once and serves as both the variable to fill and the symbol to look up.
#define POMARI_FIND(library, name) Find(library, name, #name)
    POMARI_FIND(util, av_channel_layout_default);
    POMARI_FIND(util, av_dict_free);
    POMARI_FIND(util, av_dict_set);
    POMARI_FIND(format, av_find_best_stream);
    POMARI_FIND(format, av_find_input_format);
    POMARI_FIND(util, av_free);
    POMARI_FIND(util, av_frame_alloc);
    POMARI_FIND(util, av_frame_free);
    POMARI_FIND(util, av_frame_unref);
    POMARI_FIND(util, av_log_set_level);
    POMARI_FIND(util, av_malloc);
    POMARI_FIND(codec, av_packet_alloc);
    POMARI_FIND(codec, av_packet_free);
    POMARI_FIND(codec, av_packet_unref);
    POMARI_FIND(format, av_read_frame);
    POMARI_FIND(util, av_strerror);
    POMARI_FIND(codec, avcodec_alloc_context3);
    POMARI_FIND(codec, avcodec_find_decoder);
    POMARI_FIND(codec, avcodec_free_context);
    POMARI_FIND(codec, avcodec_open2);
    POMARI_FIND(codec, avcodec_parameters_to_context);
    POMARI_FIND(codec, avcodec_receive_frame);
    POMARI_FIND(codec, avcodec_send_packet);
    POMARI_FIND(format, avformat_alloc_context);
    POMARI_FIND(format, avformat_close_input);
    POMARI_FIND(format, avformat_open_input);
    POMARI_FIND(format, avio_alloc_context);
    POMARI_FIND(format, avio_context_free);
    POMARI_FIND(resample, swr_alloc);
    POMARI_FIND(resample, swr_close);
    POMARI_FIND(resample, swr_convert_frame);
    POMARI_FIND(resample, swr_free);
    POMARI_FIND(scale, sws_freeContext);
    POMARI_FIND(scale, sws_getCachedContext);
    POMARI_FIND(scale, sws_scale_frame);
#undef POMARI_FIND
    // Comes last because it calls through a pointer that was filled above.
    av_log_set_level(AV_LOG_QUIET);
}

}  // namespace

// Concurrent first calls wait for one another, as the static is initialized only once. The view
// stays valid because the string is static.
std::string_view Load() {
    // A failure is kept, so that every later video or sound reports it too rather than finding half the functions.
    static const std::string failure = [] {
        try {
            LoadAll();
            return std::string();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
    }();
    return failure;
}

void Open() {
    const std::string_view failure = Load();
    if (!failure.empty()) throw Error(std::string(failure));
}

// Results of zero and above pass, as some functions return a count or an index there.
void Check(int result) {
    if (result >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(result, reason, sizeof reason);
    throw Error(reason);
}

}  // namespace pomari::av
