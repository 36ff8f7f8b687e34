#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <memory>
#include <vector>

/// The film decoding libraries, loaded when films are first wanted rather than with the program: with all that they
/// need they are more than a hundred shared libraries, which linked in would hold up the first picture by tens of
/// milliseconds and a player who never sees a film would load for nothing. Loaded once, the libraries stay for the
/// process, as linked libraries do; the table of their functions belongs to the game that loaded it, and to the
/// decoders made while it ran. While no decoder holds the table, the pages of the code that loading them brought are
/// given back to the system, which reads them again from the file cache as the next film opens: some 19 MB that the
/// screens between films would hold for nothing.
///
/// Only the video decoder and its picture scaler include this; the rest of the game knows nothing of the libraries.
class FilmLibrary {
public:
    /// Begins loading them on a thread of its own, unless they are loaded or on their way. On the game's thread.
    static void LoadInBackground();
    /// Waits for them, on the game's thread. Throws std::runtime_error, every time, when they cannot be loaded.
    static std::shared_ptr<const FilmLibrary> Get();

    /// Pages of code and constants that loading the libraries brought, which no one writes to.
    struct CodeRange {
        uintptr_t start = 0;
        size_t bytes = 0;
    };
    std::vector<CodeRange> codeRanges;
    /// The tables handed out by `Get` and still held.
    mutable std::atomic<int> holders = 0;

    decltype(&::av_strerror) av_strerror = nullptr;
    decltype(&::av_malloc) av_malloc = nullptr;
    decltype(&::av_freep) av_freep = nullptr;
    decltype(&::av_dict_get) av_dict_get = nullptr;
    decltype(&::av_frame_alloc) av_frame_alloc = nullptr;
    decltype(&::av_frame_free) av_frame_free = nullptr;
    decltype(&::av_frame_unref) av_frame_unref = nullptr;
    decltype(&::av_pix_fmt_desc_get) av_pix_fmt_desc_get = nullptr;

    decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
    decltype(&::av_packet_free) av_packet_free = nullptr;
    decltype(&::av_packet_unref) av_packet_unref = nullptr;
    decltype(&::avcodec_find_decoder) avcodec_find_decoder = nullptr;
    decltype(&::avcodec_get_name) avcodec_get_name = nullptr;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = nullptr;
    decltype(&::avcodec_free_context) avcodec_free_context = nullptr;
    decltype(&::avcodec_parameters_to_context) avcodec_parameters_to_context = nullptr;
    decltype(&::avcodec_open2) avcodec_open2 = nullptr;
    decltype(&::avcodec_send_packet) avcodec_send_packet = nullptr;
    decltype(&::avcodec_receive_frame) avcodec_receive_frame = nullptr;
    decltype(&::avcodec_flush_buffers) avcodec_flush_buffers = nullptr;

    decltype(&::avformat_alloc_context) avformat_alloc_context = nullptr;
    decltype(&::avformat_open_input) avformat_open_input = nullptr;
    decltype(&::avformat_find_stream_info) avformat_find_stream_info = nullptr;
    decltype(&::avformat_close_input) avformat_close_input = nullptr;
    decltype(&::avio_alloc_context) avio_alloc_context = nullptr;
    decltype(&::avio_context_free) avio_context_free = nullptr;
    decltype(&::av_find_best_stream) av_find_best_stream = nullptr;
    decltype(&::av_guess_frame_rate) av_guess_frame_rate = nullptr;
    decltype(&::av_read_frame) av_read_frame = nullptr;
    decltype(&::av_seek_frame) av_seek_frame = nullptr;

    decltype(&::swr_alloc_set_opts2) swr_alloc_set_opts2 = nullptr;
    decltype(&::swr_init) swr_init = nullptr;
    decltype(&::swr_convert) swr_convert = nullptr;
    decltype(&::swr_free) swr_free = nullptr;

    decltype(&::sws_getContext) sws_getContext = nullptr;
    decltype(&::sws_scale) sws_scale = nullptr;
    decltype(&::sws_freeContext) sws_freeContext = nullptr;
};
