#include "engine/video/video_decoder.h"

#include "engine/audio/sound.h"

#include "engine/video/film_library.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
/// The film libraries' functions, as the game that made the decoder loaded them.
using Library = std::shared_ptr<const FilmLibrary>;

std::string ErrorText(const FilmLibrary& av, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(code, text, sizeof(text));
    return text;
}

// Each keeps the one function that it calls, which stays loaded for the process.
struct FormatCloser {
    decltype(FilmLibrary::avformat_close_input) close = nullptr;
    void operator()(AVFormatContext* context) const { close(&context); }
};
struct CodecCloser {
    decltype(FilmLibrary::avcodec_free_context) free = nullptr;
    void operator()(AVCodecContext* context) const { free(&context); }
};
struct FrameFreer {
    decltype(FilmLibrary::av_frame_free) free = nullptr;
    void operator()(AVFrame* frame) const { free(&frame); }
};
struct PacketFreer {
    decltype(FilmLibrary::av_packet_free) free = nullptr;
    void operator()(AVPacket* packet) const { free(&packet); }
};
struct ResamplerFreer {
    decltype(FilmLibrary::swr_free) free = nullptr;
    void operator()(SwrContext* context) const { free(&context); }
};

/// Reads a file's bytes from memory, for a film among the resources or in a bundle.
struct MemoryReader {
    std::shared_ptr<const std::string> data;
    int64_t position = 0;

    static int Read(void* opaque, uint8_t* buffer, int size) {
        auto& reader = *static_cast<MemoryReader*>(opaque);
        const int64_t left = static_cast<int64_t>(reader.data->size()) - reader.position;
        const int count = static_cast<int>(std::min<int64_t>(size, left));
        if (count <= 0) {
            return AVERROR_EOF;
        }
        std::memcpy(buffer, reader.data->data() + reader.position, static_cast<size_t>(count));
        reader.position += count;
        return count;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto& reader = *static_cast<MemoryReader*>(opaque);
        const auto size = static_cast<int64_t>(reader.data->size());
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return size;
        case SEEK_SET:
            reader.position = offset;
            break;
        case SEEK_CUR:
            reader.position += offset;
            break;
        case SEEK_END:
            reader.position = size + offset;
            break;
        default:
            return -1;
        }
        reader.position = std::clamp<int64_t>(reader.position, 0, size);
        return reader.position;
    }
};

struct IoCloser {
    decltype(FilmLibrary::av_freep) freeBuffer = nullptr;
    decltype(FilmLibrary::avio_context_free) free = nullptr;
    void operator()(AVIOContext* context) const {
        freeBuffer(static_cast<void*>(&context->buffer));
        free(&context);
    }
};

using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using IoPtr = std::unique_ptr<AVIOContext, IoCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;

FramePtr NewFrame(const FilmLibrary& av) {
    return {av.av_frame_alloc(), FrameFreer{av.av_frame_free}};
}

PacketPtr NewPacket(const FilmLibrary& av) {
    return {av.av_packet_alloc(), PacketFreer{av.av_packet_free}};
}

void OpenStreamInfo(const FilmLibrary& av, const std::filesystem::path& path, AVFormatContext& context) {
    if (const int result = av.avformat_find_stream_info(&context, nullptr); result < 0) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), ErrorText(av, result)));
    }
}

/// A format read from memory keeps its reader beside it, and frees it after the format.
struct OpenedFormat {
    std::unique_ptr<MemoryReader> reader;
    IoPtr io;
    FormatPtr format;
};

constexpr int IO_BUFFER_SIZE = 1 << 16;

OpenedFormat OpenFormat(const FilmLibrary& av, const std::filesystem::path& path,
                        const std::shared_ptr<const std::string>& fileData) {
    OpenedFormat opened;
    AVFormatContext* context = nullptr;
    if (fileData) {
        opened.reader = std::make_unique<MemoryReader>(MemoryReader{fileData});
        auto* buffer = static_cast<uint8_t*>(av.av_malloc(IO_BUFFER_SIZE));
        opened.io = IoPtr(av.avio_alloc_context(buffer, IO_BUFFER_SIZE, 0, opened.reader.get(), &MemoryReader::Read,
                                                nullptr, &MemoryReader::Seek),
                          IoCloser{av.av_freep, av.avio_context_free});
        context = av.avformat_alloc_context();
        context->pb = opened.io.get();
        context->flags |= AVFMT_FLAG_CUSTOM_IO;
    }
    if (const int result = av.avformat_open_input(&context, fileData ? nullptr : path.c_str(), nullptr, nullptr);
        result < 0) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", path.string(), ErrorText(av, result)));
    }
    opened.format = FormatPtr(context, FormatCloser{av.avformat_close_input});
    OpenStreamInfo(av, path, *context);
    return opened;
}

CodecPtr OpenCodec(const FilmLibrary& av, const AVStream& stream) {
    const AVCodec* codec = av.avcodec_find_decoder(stream.codecpar->codec_id);
    if (codec == nullptr) {
        throw std::runtime_error(fmt::format("no decoder for {}", av.avcodec_get_name(stream.codecpar->codec_id)));
    }
    CodecPtr context(av.avcodec_alloc_context3(codec), CodecCloser{av.avcodec_free_context});
    av.avcodec_parameters_to_context(context.get(), stream.codecpar);
    context->thread_count = 1;
    if (const int result = av.avcodec_open2(context.get(), codec, nullptr); result < 0) {
        throw std::runtime_error(fmt::format("cannot decode {}: {}", codec->name, ErrorText(av, result)));
    }
    return context;
}

double Seconds(int64_t timestamp, AVRational base) {
    return timestamp == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(timestamp) * av_q2d(base);
}

/// One sound track of a film, decoded in turn into floats at its own rate. It opens the file anew, so that reading
/// the sound leaves the pictures where they are.
class TrackDecoder {
public:
    TrackDecoder(Library library, const std::filesystem::path& path, const std::shared_ptr<const std::string>& fileData,
                 int index)
        : m_Av(std::move(library)),
          m_Opened(OpenFormat(*m_Av, path, fileData)),
          m_Index(index),
          m_Frame(NewFrame(*m_Av)),
          m_Packet(NewPacket(*m_Av)) {
        const FilmLibrary& av = *m_Av;
        const AVStream& stream = *m_Opened.format->streams[index];
        m_Codec = OpenCodec(av, stream);
        m_TimeBase = stream.time_base;
        m_Format.channels = m_Codec->ch_layout.nb_channels;
        m_Format.rate = m_Codec->sample_rate;
        if (m_Format.channels <= 0 || m_Format.rate <= 0) {
            throw std::runtime_error(fmt::format("{} has a sound track without channels or rate", path.string()));
        }
        SwrContext* resampler = nullptr;
        AVChannelLayout layout = m_Codec->ch_layout;
        if (av.swr_alloc_set_opts2(&resampler, &layout, AV_SAMPLE_FMT_FLT, m_Format.rate, &layout, m_Codec->sample_fmt,
                                   m_Format.rate, 0, nullptr) < 0 ||
            av.swr_init(resampler) < 0) {
            av.swr_free(&resampler);
            throw std::runtime_error(fmt::format("{} has a sound track that cannot be converted", path.string()));
        }
        m_Resampler = ResamplerPtr(resampler, ResamplerFreer{av.swr_free});
    }

    /// Its channels and rate; the length is not known until the end.
    [[nodiscard]] const SoundFormat& Format() const { return m_Format; }

    /// Appends the next piece of the track; false at its end. `firstFrame` is where the piece begins in the track.
    bool DecodeNext(std::vector<float>& samples, int64_t* firstFrame = nullptr) {
        while (true) {
            if (m_Av->avcodec_receive_frame(m_Codec.get(), m_Frame.get()) == 0) {
                Convert(samples, firstFrame);
                return true;
            }
            if (m_IsAtEnd) {
                return false;
            }
            ReadPacket();
        }
    }

    /// The next piece decoded begins at or before that time, as near it as the file allows.
    void Seek(double seconds) {
        const auto target = static_cast<int64_t>(std::max(0.0, seconds) / av_q2d(m_TimeBase));
        m_Av->av_seek_frame(m_Opened.format.get(), m_Index, target, AVSEEK_FLAG_BACKWARD);
        m_Av->avcodec_flush_buffers(m_Codec.get());
        m_IsAtEnd = false;
        m_NextFrame = -1;
    }

private:
    void ReadPacket() {
        while (m_Av->av_read_frame(m_Opened.format.get(), m_Packet.get()) >= 0) {
            const bool isOurs = m_Packet->stream_index == m_Index;
            if (isOurs) {
                m_Av->avcodec_send_packet(m_Codec.get(), m_Packet.get());
            }
            m_Av->av_packet_unref(m_Packet.get());
            if (isOurs) {
                return;
            }
        }
        m_IsAtEnd = true;
        m_Av->avcodec_send_packet(m_Codec.get(), nullptr);
    }

    void Convert(std::vector<float>& samples, int64_t* firstFrame) {
        AVFrame& frame = *m_Frame;
        const int64_t timestamp = frame.best_effort_timestamp;
        if (timestamp != AV_NOPTS_VALUE) {
            m_NextFrame = std::llround(Seconds(timestamp, m_TimeBase) * m_Format.rate);
        } else if (m_NextFrame < 0) {
            m_NextFrame = 0;
        }
        if (firstFrame != nullptr) {
            *firstFrame = m_NextFrame;
        }
        const size_t start = samples.size();
        samples.resize(start + static_cast<size_t>(frame.nb_samples) * m_Format.channels);
        auto* out = reinterpret_cast<uint8_t*>(&samples[start]);
        const int converted = m_Av->swr_convert(m_Resampler.get(), &out, frame.nb_samples,
                                                const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
        samples.resize(start + static_cast<size_t>(std::max(converted, 0)) * m_Format.channels);
        m_NextFrame += std::max(converted, 0);
        m_Av->av_frame_unref(&frame);
    }

    using ResamplerPtr = std::unique_ptr<SwrContext, ResamplerFreer>;

    Library m_Av;
    OpenedFormat m_Opened;
    int m_Index = -1;
    CodecPtr m_Codec;
    ResamplerPtr m_Resampler;
    FramePtr m_Frame;
    PacketPtr m_Packet;
    AVRational m_TimeBase{1, 1};
    SoundFormat m_Format;
    int64_t m_NextFrame = -1;
    bool m_IsAtEnd = false;
};

/// A film's sound track as it plays: decoded a piece ahead of where it is heard, never whole.
class FilmSoundStream final : public SoundStream {
public:
    FilmSoundStream(Library library, const std::filesystem::path& path,
                    const std::shared_ptr<const std::string>& fileData, int index, const SoundFormat& format)
        : m_Track(std::move(library), path, fileData, index), m_Format(format) {}

    void Read(int64_t firstFrame, std::span<float> samples) override {
        std::ranges::fill(samples, 0.0f);
        if (firstFrame != m_NextFrame) {
            MoveTo(firstFrame);
        }
        size_t filled = 0;
        while (filled < samples.size()) {
            if (m_Offset == m_Pending.size() && !DecodeMore()) {
                break;
            }
            const size_t count = std::min(samples.size() - filled, m_Pending.size() - m_Offset);
            std::copy_n(m_Pending.begin() + static_cast<std::ptrdiff_t>(m_Offset), count, samples.begin() + filled);
            filled += count;
            m_Offset += count;
        }
        m_NextFrame = firstFrame + static_cast<int64_t>(samples.size()) / m_Format.channels;
    }

private:
    /// Playing on a little further is decoded through; anything else is sought.
    static constexpr double LONGEST_SKIP_SECONDS = 1.0;
    /// A decoder sought into a track needs what came just before to give the first samples right.
    static constexpr int64_t PREROLL_FRAMES = 4096;

    bool DecodeMore() {
        m_Pending.clear();
        m_Offset = 0;
        return m_Track.DecodeNext(m_Pending);
    }

    void MoveTo(int64_t frame) {
        const int channels = m_Format.channels;
        const int64_t ahead = frame - m_NextFrame;
        if (ahead > 0 && ahead < static_cast<int64_t>(LONGEST_SKIP_SECONDS * m_Format.rate)) {
            for (auto skipped = static_cast<size_t>(ahead) * channels; skipped > 0;) {
                if (m_Offset == m_Pending.size() && !DecodeMore()) {
                    return;
                }
                const size_t count = std::min(skipped, m_Pending.size() - m_Offset);
                m_Offset += count;
                skipped -= count;
            }
            return;
        }
        m_Track.Seek(static_cast<double>(frame - PREROLL_FRAMES) / m_Format.rate);
        m_Pending.clear();
        m_Offset = 0;
        int64_t pieceStart = 0;
        while (m_Track.DecodeNext(m_Pending, &pieceStart)) {
            const int64_t pieceFrames = static_cast<int64_t>(m_Pending.size()) / channels;
            if (pieceStart + pieceFrames > frame) {
                m_Offset = static_cast<size_t>(std::max<int64_t>(frame - pieceStart, 0)) * channels;
                return;
            }
            m_Pending.clear();
        }
    }

    TrackDecoder m_Track;
    SoundFormat m_Format;
    std::vector<float> m_Pending;
    size_t m_Offset = 0;
    int64_t m_NextFrame = 0;
};

} // namespace

/// What a film's sound plays from: the file, which each playback opens anew.
class VideoDecoder::FilmSoundSource final : public SoundStreamSource {
public:
    FilmSoundSource(Library library, std::filesystem::path path, std::shared_ptr<const std::string> fileData, int index,
                    const SoundFormat& format)
        : m_Av(std::move(library)),
          m_Path(std::move(path)),
          m_FileData(std::move(fileData)),
          m_Index(index),
          m_Format(format) {}

    [[nodiscard]] const SoundFormat& Format() const override { return m_Format; }
    [[nodiscard]] std::unique_ptr<SoundStream> Open() const override {
        return std::make_unique<FilmSoundStream>(m_Av, m_Path, m_FileData, m_Index, m_Format);
    }

private:
    Library m_Av;
    std::filesystem::path m_Path;
    std::shared_ptr<const std::string> m_FileData;
    int m_Index = -1;
    SoundFormat m_Format;
};

struct VideoDecoder::Streams {
    explicit Streams(Library library) : av(std::move(library)), frame(NewFrame(*av)), packet(NewPacket(*av)) {}
    Streams(const Streams&) = delete;
    Streams& operator=(const Streams&) = delete;
    ~Streams() { av->sws_freeContext(scaler); }

    Library av;
    OpenedFormat opened;
    FormatPtr& format = opened.format;
    CodecPtr video;
    int videoIndex = -1;
    std::vector<int> audioIndices;
    FramePtr frame;
    PacketPtr packet;
    SwsContext* scaler = nullptr;

    /// The scaler works on whole blocks of pixels: it writes past the end of a row whose width is not a multiple of
    /// them, and leaves the last pixels of such a row out unless its rows are aligned. Such a picture is made in rows
    /// of its own, aligned and padded, and copied from them; one whose rows are whole blocks, in its own memory.
    static constexpr size_t ROW_ALIGNMENT = 64;
    static int ScaledStride(int width) {
        return static_cast<int>((static_cast<size_t>(width) * sizeof(Color32) + ROW_ALIGNMENT - 1) / ROW_ALIGNMENT *
                                ROW_ALIGNMENT);
    }
    /// Room for a picture of `size` with a spare row after it, at an aligned address.
    uint8_t* ScaledRows(Vector2Int size) {
        const size_t bytes = static_cast<size_t>(ScaledStride(size.x)) * (static_cast<size_t>(size.y) + 1);
        if (scaledRows.size() < bytes + ROW_ALIGNMENT) {
            scaledRows.assign(bytes + ROW_ALIGNMENT, 0);
        }
        void* start = scaledRows.data();
        size_t space = scaledRows.size();
        return static_cast<uint8_t*>(std::align(ROW_ALIGNMENT, bytes, start, space));
    }

    std::vector<uint8_t> scaledRows;
};

namespace {

/// Where a film's colour planes can begin: at any pixel of a plane of whole pixels, and at the blocks that share one
/// colour sample where colour is stored coarser. None, for a film packed by the bit or through a palette.
Vector2Int MarginStepOf(const AVPixFmtDescriptor* pixels) {
    constexpr uint64_t UNCROPPABLE = AV_PIX_FMT_FLAG_BITSTREAM | AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_HWACCEL;
    if (pixels == nullptr || (pixels->flags & UNCROPPABLE) != 0) {
        return Vector2Int(0);
    }
    return {1 << pixels->log2_chroma_w, 1 << pixels->log2_chroma_h};
}

} // namespace

VideoDecoder::VideoDecoder(const std::filesystem::path& path)
    : m_Path(path), m_Streams(std::make_unique<Streams>(FilmLibrary::Get())) {
    Open();
}

VideoDecoder::VideoDecoder(std::shared_ptr<const std::string> fileData, std::string name)
    : m_Path(std::move(name)),
      m_FileData(std::move(fileData)),
      m_Streams(std::make_unique<Streams>(FilmLibrary::Get())) {
    Open();
}

void VideoDecoder::Open() {
    const std::filesystem::path& path = m_Path;
    Streams& streams = *m_Streams;
    const FilmLibrary& av = *streams.av;
    streams.opened = OpenFormat(av, path, m_FileData);
    AVFormatContext& format = *streams.format;
    streams.videoIndex = av.av_find_best_stream(&format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (streams.videoIndex < 0) {
        throw std::runtime_error(fmt::format("{} holds no picture", path.string()));
    }
    const AVStream& video = *format.streams[streams.videoIndex];
    streams.video = OpenCodec(av, video);
    m_Width = streams.video->width;
    m_Height = streams.video->height;
    if (m_Width <= 0 || m_Height <= 0 || m_Width > Image::MAX_SIDE || m_Height > Image::MAX_SIDE) {
        throw std::runtime_error(fmt::format("{} has a picture of {}x{}", path.string(), m_Width, m_Height));
    }
    const AVPixFmtDescriptor* pixels = av.av_pix_fmt_desc_get(streams.video->pix_fmt);
    m_IsOpaque = pixels != nullptr && (pixels->flags & AV_PIX_FMT_FLAG_ALPHA) == 0;
    const AVRational rate = av.av_guess_frame_rate(&format, const_cast<AVStream*>(&video), nullptr);
    m_FrameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    if (format.duration != AV_NOPTS_VALUE && format.duration > 0) {
        m_Duration = static_cast<double>(format.duration) / AV_TIME_BASE;
    } else if (video.duration != AV_NOPTS_VALUE) {
        m_Duration = Seconds(video.duration, video.time_base);
    }

    for (unsigned i = 0; i < format.nb_streams; ++i) {
        const AVStream& stream = *format.streams[i];
        if (stream.codecpar->codec_type != AVMEDIA_TYPE_AUDIO) {
            continue;
        }
        VideoAudioTrack track;
        if (const AVDictionaryEntry* language = av.av_dict_get(stream.metadata, "language", nullptr, 0)) {
            track.language = language->value;
            if (track.language == "und") {
                track.language.clear();
            }
        }
        track.channels = stream.codecpar->ch_layout.nb_channels;
        track.rate = stream.codecpar->sample_rate;
        streams.audioIndices.push_back(static_cast<int>(i));
        m_AudioTracks.push_back(std::move(track));
    }

    m_MarginStep = MarginStepOf(pixels);
    SetPictureSize({m_Width, m_Height});
    PrepareScaler({m_Width, m_Height}, Vector2Int(0));
}

namespace {

/// Each of a shape's four numbers in a quarter of the word: sides and margins are below `Image::MAX_SIDE`.
constexpr unsigned SHAPE_BITS = 16;
constexpr uint64_t SHAPE_MASK = (uint64_t{1} << SHAPE_BITS) - 1;

uint64_t PackedShape(Vector2Int size, Vector2Int margin) {
    uint64_t packed = 0;
    for (const int value : {size.x, size.y, margin.x, margin.y}) {
        packed = (packed << SHAPE_BITS) | (static_cast<uint64_t>(value) & SHAPE_MASK);
    }
    return packed;
}

int UnpackedPart(uint64_t packed, int part) {
    constexpr int PARTS = 4;
    return static_cast<int>((packed >> (SHAPE_BITS * static_cast<unsigned>(PARTS - 1 - part))) & SHAPE_MASK);
}

int MarginAt(int wanted, int side, int step) {
    if (step <= 0) {
        return 0;
    }
    const int most = std::max(side - 1, 0) / 2;
    return std::clamp(wanted, 0, most) / step * step;
}

} // namespace

Vector2Int VideoDecoder::PictureSize() const {
    const uint64_t shape = m_WantedShape.load();
    return {UnpackedPart(shape, 0), UnpackedPart(shape, 1)};
}

Vector2Int VideoDecoder::PictureMargin() const {
    const uint64_t shape = m_WantedShape.load();
    return {UnpackedPart(shape, 2), UnpackedPart(shape, 3)};
}

void VideoDecoder::SetPictureSize(Vector2Int size) {
    SetPictureShape(size, Vector2Int(0));
}

void VideoDecoder::SetPictureShape(Vector2Int size, Vector2Int margin) {
    const Vector2Int kept(MarginAt(margin.x, m_Width, m_MarginStep.x), MarginAt(margin.y, m_Height, m_MarginStep.y));
    const Vector2Int most(m_Width - 2 * kept.x, m_Height - 2 * kept.y);
    m_WantedShape = PackedShape(glm::clamp(size, Vector2Int(1), most), kept);
}

void VideoDecoder::PrepareScaler(Vector2Int size, Vector2Int margin) {
    Streams& streams = *m_Streams;
    if (streams.scaler != nullptr && size == m_ScaledSize && margin == m_ScaledMargin) {
        return;
    }
    const FilmLibrary& av = *streams.av;
    av.sws_freeContext(streams.scaler);
    const Vector2Int source(m_Width - 2 * margin.x, m_Height - 2 * margin.y);
    // Area averaging where the picture shrinks: each pixel shown is the mean of those it covers, as a mipmap's are.
    const int filter = size == source ? SWS_BILINEAR : SWS_AREA;
    streams.scaler = av.sws_getContext(source.x, source.y, streams.video->pix_fmt, size.x, size.y, AV_PIX_FMT_RGBA,
                                       filter, nullptr, nullptr, nullptr);
    if (streams.scaler == nullptr) {
        throw std::runtime_error(fmt::format("{} has a picture format that cannot be shown", m_Path.string()));
    }
    m_ScaledSize = size;
    m_ScaledMargin = margin;
}

void VideoDecoder::CropPlanes(Vector2Int margin, const uint8_t* planes[4]) const {
    const AVFrame& frame = *m_Streams->frame;
    const AVPixFmtDescriptor* pixels = m_Streams->av->av_pix_fmt_desc_get(m_Streams->video->pix_fmt);
    constexpr int PLANES = 4;
    for (int plane = 0; plane < PLANES; ++plane) {
        planes[plane] = frame.data[plane];
        if (frame.data[plane] == nullptr || margin == Vector2Int(0)) {
            continue;
        }
        // The two colour planes of a film stored with coarser colour have a sample for each block of pixels.
        const bool isColour = plane == 1 || plane == 2;
        const int across = margin.x >> (isColour ? pixels->log2_chroma_w : 0);
        const int down = margin.y >> (isColour ? pixels->log2_chroma_h : 0);
        int bytesPerPixel = 0;
        for (int component = 0; component < pixels->nb_components; ++component) {
            if (pixels->comp[component].plane == plane) {
                bytesPerPixel = pixels->comp[component].step;
                break;
            }
        }
        planes[plane] +=
            static_cast<ptrdiff_t>(down) * frame.linesize[plane] + static_cast<ptrdiff_t>(across) * bytesPerPixel;
    }
}

VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::LoadLibrariesInBackground() {
    FilmLibrary::LoadInBackground();
}

int64_t VideoDecoder::FrameCount() const {
    return static_cast<int64_t>(std::llround(m_Duration * m_FrameRate));
}

bool VideoDecoder::NextFrame(Image& picture, double& seconds) {
    Vector2Int margin;
    return NextFrame(picture, seconds, margin);
}

bool VideoDecoder::NextFrame(Image& picture, double& seconds, Vector2Int& margin) {
    Streams& streams = *m_Streams;
    const FilmLibrary& av = *streams.av;
    AVCodecContext& codec = *streams.video;
    const AVRational base = streams.format->streams[streams.videoIndex]->time_base;
    while (true) {
        const int received = av.avcodec_receive_frame(&codec, streams.frame.get());
        if (received == 0) {
            AVFrame& frame = *streams.frame;
            seconds = Seconds(frame.best_effort_timestamp, base);
            if (seconds + 0.5 / m_FrameRate < m_SkipUntil) {
                av.av_frame_unref(&frame);
                continue;
            }
            m_SkipUntil = 0.0;
            const uint64_t shape = m_WantedShape.load();
            const Vector2Int size(UnpackedPart(shape, 0), UnpackedPart(shape, 1));
            margin = {UnpackedPart(shape, 2), UnpackedPart(shape, 3)};
            PrepareScaler(size, margin);
            Scale(size, margin, picture);
            av.av_frame_unref(&frame);
            return true;
        }
        if (received == AVERROR_EOF || (received != AVERROR(EAGAIN))) {
            return false;
        }
        if (m_IsAtEnd) {
            return false;
        }
        // The decoder wants more of the file.
        while (true) {
            const int read = av.av_read_frame(streams.format.get(), streams.packet.get());
            if (read < 0) {
                m_IsAtEnd = true;
                av.avcodec_send_packet(&codec, nullptr);
                break;
            }
            const bool isPicture = streams.packet->stream_index == streams.videoIndex;
            if (isPicture) {
                av.avcodec_send_packet(&codec, streams.packet.get());
            }
            av.av_packet_unref(streams.packet.get());
            if (isPicture) {
                break;
            }
        }
    }
}

void VideoDecoder::Scale(Vector2Int size, Vector2Int margin, Image& picture) {
    Streams& streams = *m_Streams;
    const FilmLibrary& av = *streams.av;
    const AVFrame& frame = *streams.frame;
    if (picture.Width() != size.x || picture.Height() != size.y) {
        picture = Image(size.x, size.y);
    }
    const int sourceRows = frame.height - 2 * margin.y;
    const uint8_t* planes[4] = {};
    CropPlanes(margin, planes);
    const size_t rowBytes = static_cast<size_t>(size.x) * sizeof(Color32);
    const int stride = Streams::ScaledStride(size.x);
    if (static_cast<size_t>(stride) == rowBytes) {
        // Rows of whole blocks are made in the picture's own memory: read from the film's bottom row up, they come in
        // an Image's order.
        int strides[4] = {};
        const AVPixFmtDescriptor* pixels = av.av_pix_fmt_desc_get(streams.video->pix_fmt);
        for (int plane = 0; plane < 4 && planes[plane] != nullptr; ++plane) {
            const bool isColour = plane == 1 || plane == 2;
            const int shift = isColour ? pixels->log2_chroma_h : 0;
            const int rows = -((-sourceRows) >> shift);
            planes[plane] += static_cast<ptrdiff_t>(rows - 1) * frame.linesize[plane];
            strides[plane] = -frame.linesize[plane];
        }
        uint8_t* scaled[1] = {reinterpret_cast<uint8_t*>(picture.Pixels().data())};
        const int scaledStrides[1] = {stride};
        std::vector<uint8_t>().swap(streams.scaledRows);
        av.sws_scale(streams.scaler, planes, strides, 0, sourceRows, scaled, scaledStrides);
        return;
    }
    uint8_t* scaledRows = streams.ScaledRows(size);
    uint8_t* scaled[1] = {scaledRows};
    const int scaledStrides[1] = {stride};
    av.sws_scale(streams.scaler, planes, frame.linesize, 0, sourceRows, scaled, scaledStrides);
    // The file's rows run from the top, an Image's from the bottom.
    std::span<Color32> pixels = picture.Pixels();
    for (int row = 0; row < size.y; ++row) {
        std::memcpy(&pixels[static_cast<size_t>(size.y - 1 - row) * size.x],
                    scaledRows + static_cast<size_t>(row) * stride, rowBytes);
    }
}

void VideoDecoder::Seek(double seconds) {
    Streams& streams = *m_Streams;
    const FilmLibrary& av = *streams.av;
    const AVRational base = streams.format->streams[streams.videoIndex]->time_base;
    const auto target = static_cast<int64_t>(std::max(0.0, seconds) / av_q2d(base));
    av.av_seek_frame(streams.format.get(), streams.videoIndex, target, AVSEEK_FLAG_BACKWARD);
    av.avcodec_flush_buffers(streams.video.get());
    m_IsAtEnd = false;
    m_SkipUntil = seconds;
}

std::shared_ptr<Sound> VideoDecoder::DecodeAudio(int track) const {
    if (track < 0 || track >= static_cast<int>(m_AudioTracks.size())) {
        return nullptr;
    }
    try {
        TrackDecoder decoder(m_Streams->av, m_Path, m_FileData, m_Streams->audioIndices[track]);
        std::vector<float> samples;
        while (decoder.DecodeNext(samples)) {
        }
        SoundFormat format = decoder.Format();
        format.frames = static_cast<int64_t>(samples.size()) / format.channels;
        auto sound = std::make_shared<Sound>(format);
        sound->Write(0, samples);
        return sound;
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

std::shared_ptr<Sound> VideoDecoder::StreamAudio(int track) const {
    if (track < 0 || track >= static_cast<int>(m_AudioTracks.size())) {
        return nullptr;
    }
    const AVStream& stream = *m_Streams->format->streams[m_Streams->audioIndices[track]];
    double seconds = Seconds(stream.duration, stream.time_base);
    if (seconds <= 0.0 && m_Streams->format->duration > 0) {
        seconds = static_cast<double>(m_Streams->format->duration) / AV_TIME_BASE;
    }
    const VideoAudioTrack& about = m_AudioTracks[track];
    // A track whose length the file does not tell is decoded whole, which learns it.
    if (seconds <= 0.0 || about.channels <= 0 || about.rate <= 0) {
        return DecodeAudio(track);
    }
    const SoundFormat format{std::llround(seconds * about.rate), about.channels, about.rate};
    try {
        return std::make_shared<Sound>(std::make_shared<FilmSoundSource>(m_Streams->av, m_Path, m_FileData,
                                                                         m_Streams->audioIndices[track], format));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}
