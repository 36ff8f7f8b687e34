#include "engine/video/film_library.h"

#include "engine/base/per_app.h"

extern "C" {
#include <libavutil/macros.h>
}

#include <dlfcn.h>
#include <fmt/format.h>

#include <array>
#include <future>
#include <memory>
#include <stdexcept>

namespace {

/// By the major versions that the game was built against, whose layouts it reads.
constexpr std::array LIBRARY_FILES = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
};

class Loader {
public:
    Loader() {
        for (size_t i = 0; i < LIBRARY_FILES.size(); ++i) {
            m_Handles[i] = dlopen(LIBRARY_FILES[i], RTLD_NOW | RTLD_LOCAL);
            if (m_Handles[i] == nullptr) {
                const char* reason = dlerror();
                throw std::runtime_error(
                    fmt::format("films cannot be played: {}", reason != nullptr ? reason : LIBRARY_FILES[i]));
            }
        }
    }

    template <class Function>
    void Find(Function& function, const char* name) const {
        for (void* handle : m_Handles) {
            if (void* found = dlsym(handle, name)) {
                function = reinterpret_cast<Function>(found);
                return;
            }
        }
        throw std::runtime_error(fmt::format("films cannot be played: the film libraries lack {}", name));
    }

private:
    // Never closed: the libraries start threads and leave handlers that outlive any one game.
    std::array<void*, LIBRARY_FILES.size()> m_Handles{};
};

FilmLibrary Load() {
    const Loader loader;
    FilmLibrary library;
    loader.Find(library.av_strerror, "av_strerror");
    loader.Find(library.av_malloc, "av_malloc");
    loader.Find(library.av_freep, "av_freep");
    loader.Find(library.av_dict_get, "av_dict_get");
    loader.Find(library.av_frame_alloc, "av_frame_alloc");
    loader.Find(library.av_frame_free, "av_frame_free");
    loader.Find(library.av_frame_unref, "av_frame_unref");
    loader.Find(library.av_pix_fmt_desc_get, "av_pix_fmt_desc_get");

    loader.Find(library.av_packet_alloc, "av_packet_alloc");
    loader.Find(library.av_packet_free, "av_packet_free");
    loader.Find(library.av_packet_unref, "av_packet_unref");
    loader.Find(library.avcodec_find_decoder, "avcodec_find_decoder");
    loader.Find(library.avcodec_get_name, "avcodec_get_name");
    loader.Find(library.avcodec_alloc_context3, "avcodec_alloc_context3");
    loader.Find(library.avcodec_free_context, "avcodec_free_context");
    loader.Find(library.avcodec_parameters_to_context, "avcodec_parameters_to_context");
    loader.Find(library.avcodec_open2, "avcodec_open2");
    loader.Find(library.avcodec_send_packet, "avcodec_send_packet");
    loader.Find(library.avcodec_receive_frame, "avcodec_receive_frame");
    loader.Find(library.avcodec_flush_buffers, "avcodec_flush_buffers");

    loader.Find(library.avformat_alloc_context, "avformat_alloc_context");
    loader.Find(library.avformat_open_input, "avformat_open_input");
    loader.Find(library.avformat_find_stream_info, "avformat_find_stream_info");
    loader.Find(library.avformat_close_input, "avformat_close_input");
    loader.Find(library.avio_alloc_context, "avio_alloc_context");
    loader.Find(library.avio_context_free, "avio_context_free");
    loader.Find(library.av_find_best_stream, "av_find_best_stream");
    loader.Find(library.av_guess_frame_rate, "av_guess_frame_rate");
    loader.Find(library.av_read_frame, "av_read_frame");
    loader.Find(library.av_seek_frame, "av_seek_frame");

    loader.Find(library.swr_alloc_set_opts2, "swr_alloc_set_opts2");
    loader.Find(library.swr_init, "swr_init");
    loader.Find(library.swr_convert, "swr_convert");
    loader.Find(library.swr_free, "swr_free");

    loader.Find(library.sws_getContext, "sws_getContext");
    loader.Find(library.sws_scale, "sws_scale");
    loader.Find(library.sws_freeContext, "sws_freeContext");
    return library;
}

/// This game's table, loaded or on its way. A decoder keeps the table it was made with, so that the threads that read
/// its pictures and sound never come here.
struct FilmLibraryLoading {
    std::shared_future<std::shared_ptr<const FilmLibrary>> table;
};

std::shared_future<std::shared_ptr<const FilmLibrary>>& Loading() {
    std::shared_future<std::shared_ptr<const FilmLibrary>>& table = PerApp<FilmLibraryLoading>::Get().table;
    if (!table.valid()) {
        table = std::async(std::launch::async, [] { return std::make_shared<const FilmLibrary>(Load()); }).share();
    }
    return table;
}

} // namespace

void FilmLibrary::LoadInBackground() {
    Loading();
}

std::shared_ptr<const FilmLibrary> FilmLibrary::Get() {
    return Loading().get();
}
