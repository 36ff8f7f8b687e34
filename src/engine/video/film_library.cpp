#include "engine/video/film_library.h"

#include "engine/base/per_app.h"

extern "C" {
#include <libavutil/macros.h>
}

#include <dlfcn.h>
#include <elf.h>
#include <fmt/format.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <future>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace {

/// By the major versions that the game was built against, whose layouts it reads.
constexpr std::array LIBRARY_FILES = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
};

/// Whether the object's code is patched as it is loaded, so that its pages are no longer those of its file.
bool HasTextRelocations(const dl_phdr_info& info) {
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        if (info.dlpi_phdr[i].p_type != PT_DYNAMIC) {
            continue;
        }
        for (const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + info.dlpi_phdr[i].p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0)) {
                return true;
            }
        }
    }
    return false;
}

/// The shared objects loaded now, by where they lie.
std::set<ElfW(Addr)> LoadedObjects() {
    std::set<ElfW(Addr)> objects;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t /*size*/, void* found) {
            static_cast<std::set<ElfW(Addr)>*>(found)->insert(info->dlpi_addr);
            return 0;
        },
        &objects);
    return objects;
}

struct CodeSearch {
    const std::set<ElfW(Addr)>* before = nullptr;
    const std::set<ElfW(Addr)>* opened = nullptr;
    std::vector<FilmLibrary::CodeRange> ranges;
};

/// The whole pages of the segments that are never written, of the objects loaded since `before`: what those pages
/// hold is the file's, so dropping them loses nothing. The segments that the loader writes to, relocations included,
/// are writable ones and stay. The objects in `opened` count however they came.
std::vector<FilmLibrary::CodeRange> CodeLoadedSince(const std::set<ElfW(Addr)>& before,
                                                    const std::set<ElfW(Addr)>& opened) {
    CodeSearch search{&before, &opened, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t /*size*/, void* data) {
            auto& found = *static_cast<CodeSearch*>(data);
            const bool isFilms = !found.before->contains(info->dlpi_addr) || found.opened->contains(info->dlpi_addr);
            if (!isFilms || HasTextRelocations(*info)) {
                return 0;
            }
            const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) {
                    continue;
                }
                const uintptr_t start = (info->dlpi_addr + segment.p_vaddr + page - 1) / page * page;
                const uintptr_t end = (info->dlpi_addr + segment.p_vaddr + segment.p_filesz) / page * page;
                if (end > start) {
                    found.ranges.push_back({start, end - start});
                }
            }
            return 0;
        },
        &search);
    return search.ranges;
}

/// Back to the system: the next use reads them again from the file cache.
void LetGoOf(const std::vector<FilmLibrary::CodeRange>& ranges) {
    for (const FilmLibrary::CodeRange& range : ranges) {
        madvise(reinterpret_cast<void*>(range.start), range.bytes, MADV_DONTNEED);
    }
}

class Loader {
public:
    Loader() {
        const std::set<ElfW(Addr)> before = LoadedObjects();
        for (size_t i = 0; i < LIBRARY_FILES.size(); ++i) {
            m_Handles[i] = dlopen(LIBRARY_FILES[i], RTLD_NOW | RTLD_LOCAL);
            if (m_Handles[i] == nullptr) {
                const char* reason = dlerror();
                throw std::runtime_error(
                    fmt::format("films cannot be played: {}", reason != nullptr ? reason : LIBRARY_FILES[i]));
            }
        }
        // Those that the program brought with it are used beside the films. A later game of the same process, as
        // the headless player restarts, finds the libraries there already, with all that they need: the code that
        // films run is the five libraries' own, which that game lets go of as the first one did, rather than hold
        // some 19 MB of it over every screen after its first film.
        std::set<ElfW(Addr)> opened;
        for (void* handle : m_Handles) {
            link_map* library = nullptr;
            if (dlinfo(handle, RTLD_DI_LINKMAP, static_cast<void*>(&library)) == 0 && library != nullptr) {
                opened.insert(library->l_addr);
            }
        }
        m_CodeRanges = CodeLoadedSince(before, opened);
    }

    [[nodiscard]] std::vector<FilmLibrary::CodeRange> TakeCodeRanges() { return std::move(m_CodeRanges); }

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
    std::vector<FilmLibrary::CodeRange> m_CodeRanges;
};

std::shared_ptr<FilmLibrary> Load() {
    Loader loader;
    auto table = std::make_shared<FilmLibrary>();
    FilmLibrary& library = *table;
    library.codeRanges = loader.TakeCodeRanges();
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
    // Not wanted until the first film opens.
    LetGoOf(library.codeRanges);
    return table;
}

/// This game's table, loaded or on its way. A decoder keeps the table it was made with, so that the threads that read
/// its pictures and sound never come here.
struct FilmLibraryLoading {
    std::shared_future<std::shared_ptr<const FilmLibrary>> table;
};

std::shared_future<std::shared_ptr<const FilmLibrary>>& Loading() {
    std::shared_future<std::shared_ptr<const FilmLibrary>>& table = PerApp<FilmLibraryLoading>::Get().table;
    if (!table.valid()) {
        table = std::async(std::launch::async, []() -> std::shared_ptr<const FilmLibrary> { return Load(); }).share();
    }
    return table;
}

} // namespace

void FilmLibrary::LoadInBackground() {
    Loading();
}

std::shared_ptr<const FilmLibrary> FilmLibrary::Get() {
    std::shared_ptr<const FilmLibrary> table = Loading().get();
    table->holders.fetch_add(1);
    // The last holder may go on a thread of its own, as a film's sound track does.
    return {table.get(), [table](const FilmLibrary* /*held*/) {
                if (table->holders.fetch_sub(1) == 1) {
                    LetGoOf(table->codeRanges);
                }
            }};
}
