/*
 * Decodes a film's pictures one at a time and its sound tracks into floats, from a path or from
 * bytes in memory, through the function table of the film libraries. Opening a decoder finds the
 * picture stream, its codec and the list of sound tracks; pictures are then pulled by feeding
 * packets to the codec until it gives a frame, which the scaler writes into the caller's image.
 * Sound never shares the picture's place in the file: each track decoder opens the film again. A
 * track is either decoded whole or streamed, a piece at a time, as it is heard.
 */
#include "engine/video/video_decoder.h"

#include "engine/audio/sound.h"

#include "engine/video/film_library.h"
#include "engine/video/video_picture_scaler.h"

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

// Goes through the table like every other call into the libraries, since they are loaded at run
// time and not linked. The buffer starts zeroed, so the text is terminated whatever the call
// writes.
std::string ErrorText(const FilmLibrary& av, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(code, text, sizeof(text));
    return text;
}

// Each keeps the one function that it calls, which stays loaded for the process.
struct FormatCloser {
    decltype(FilmLibrary::avformat_close_input) close = nullptr;
    // The library wants the address of a pointer, which it sets to null. Here that is the
    // parameter, a copy, which is enough because the unique_ptr gives up its own pointer. The
    // closers below work alike.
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
    // Stays between 0 and the size of the data: Seek clamps it and Read moves it by no more than
    // what is left.
    int64_t position = 0;

    // Gives what is left when less than asked: of 100000 bytes, a read of 65536 from position
    // 65536 gives 34464. With nothing left it must answer AVERROR_EOF, as libavformat does not
    // take 0 for the end.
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

    // Answers the new position, or -1 for a way of seeking it does not know, which leaves the
    // position alone.
    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto& reader = *static_cast<MemoryReader*>(opaque);
        const auto size = static_cast<int64_t>(reader.data->size());
        // AVSEEK_FORCE is a flag that may be added to any of the ways, so it is masked off before
        // comparing. AVSEEK_SIZE only asks for the length and must not move the position.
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
        // A seek past the end stops at the size, where the next Read reports the end, and one
        // before the start stops at 0. Without this, Read could copy from outside the data.
        reader.position = std::clamp<int64_t>(reader.position, 0, size);
        return reader.position;
    }
};

// Frees the buffer through the context rather than by the pointer first allocated, because
// libavformat may have put another in its place. The buffer goes first, since it can no longer be
// reached once the context is freed.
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

// Reads some way into the file to fill in what its header leaves out of the streams. The path
// serves only the message.
void OpenStreamInfo(const FilmLibrary& av, const std::filesystem::path& path, AVFormatContext& context) {
    if (const int result = av.avformat_find_stream_info(&context, nullptr); result < 0) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), ErrorText(av, result)));
    }
}

/// A format read from memory keeps its reader beside it, and frees it after the format.
struct OpenedFormat {
    // Members are destroyed in reverse order: the format first, then the io that it reads through,
    // then the reader that the io calls. Reordering them would leave the format pointing at freed
    // memory as it closes. For a film opened by its path, the first two stay null.
    std::unique_ptr<MemoryReader> reader;
    IoPtr io;
    FormatPtr format;
};

constexpr int IO_BUFFER_SIZE = 1 << 16;

// Opens from memory when there are bytes, and by the path otherwise; with bytes, the path only
// names the film in messages. Throws when the film cannot be opened or its streams cannot be read.
OpenedFormat OpenFormat(const FilmLibrary& av, const std::filesystem::path& path,
                        const std::shared_ptr<const std::string>& fileData) {
    OpenedFormat opened;
    AVFormatContext* context = nullptr;
    if (fileData) {
        // The reader lives on the heap because the io keeps its bare address, which must stay good
        // as OpenedFormat is moved to the caller.
        opened.reader = std::make_unique<MemoryReader>(MemoryReader{fileData});
        auto* buffer = static_cast<uint8_t*>(av.av_malloc(IO_BUFFER_SIZE));
        opened.io = IoPtr(av.avio_alloc_context(buffer, IO_BUFFER_SIZE, 0, opened.reader.get(), &MemoryReader::Read,
                                                nullptr, &MemoryReader::Seek),
                          IoCloser{av.av_freep, av.avio_context_free});
        context = av.avformat_alloc_context();
        // The format reads through our io, and the flag tells the library that the io is not its
        // own to close. IoCloser frees it later.
        context->pb = opened.io.get();
        context->flags |= AVFMT_FLAG_CUSTOM_IO;
    }
    // With bytes the context is made beforehand; with a path it is null and this call allocates
    // it. On failure the call frees the context itself, so it is handed to a FormatPtr only after
    // success, or it would be freed twice.
    if (const int result = av.avformat_open_input(&context, fileData ? nullptr : path.c_str(), nullptr, nullptr);
        result < 0) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", path.string(), ErrorText(av, result)));
    }
    opened.format = FormatPtr(context, FormatCloser{av.avformat_close_input});
    // Called once the format is owned, so that a throw from here closes it.
    OpenStreamInfo(av, path, *context);
    return opened;
}

// Makes a codec ready to take the stream's packets. Throws when the libraries have no decoder for
// the stream or it does not open; the context is owned by then and goes with the throw.
CodecPtr OpenCodec(const FilmLibrary& av, const AVStream& stream) {
    const AVCodec* codec = av.avcodec_find_decoder(stream.codecpar->codec_id);
    if (codec == nullptr) {
        throw std::runtime_error(fmt::format("no decoder for {}", av.avcodec_get_name(stream.codecpar->codec_id)));
    }
    CodecPtr context(av.avcodec_alloc_context3(codec), CodecCloser{av.avcodec_free_context});
    av.avcodec_parameters_to_context(context.get(), stream.codecpar);
    // Asks for one decoding thread instead of a pool. It has to be set before avcodec_open2, which
    // reads it.
    context->thread_count = 1;
    if (const int result = av.avcodec_open2(context.get(), codec, nullptr); result < 0) {
        throw std::runtime_error(fmt::format("cannot decode {}: {}", codec->name, ErrorText(av, result)));
    }
    return context;
}

// Turns a timestamp counted in units of `base` into seconds: 1500 in units of 1/1000 gives 1.5. A
// missing timestamp gives 0, so callers that must tell it from a true 0 check for AV_NOPTS_VALUE
// first.
double Seconds(int64_t timestamp, AVRational base) {
    return timestamp == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(timestamp) * av_q2d(base);
}

/// One sound track of a film, decoded in turn into floats at its own rate. It opens the file anew, so that reading
/// the sound leaves the pictures where they are.
class TrackDecoder {
public:
    // `index` is the stream's place in the file, not the number of the sound track. Throws when
    // the film does not open, or when the track has no decoder, no channels or rate, or cannot be
    // converted.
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
        // Layout and rate are the same on both sides; only the sample format changes, to
        // interleaved floats. So a frame of 1024 samples a channel needs room for no more than
        // 1024 on the way out.
        if (av.swr_alloc_set_opts2(&resampler, &layout, AV_SAMPLE_FMT_FLT, m_Format.rate, &layout, m_Codec->sample_fmt,
                                   m_Format.rate, 0, nullptr) < 0 ||
            av.swr_init(resampler) < 0) {
            // No ResamplerPtr owns it yet, so it is freed by hand before the throw.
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
        // Drops the frames still held from the old place, and lets a codec that was told of the
        // end take packets again. The flag below goes with it, or DecodeNext would stop at once.
        m_Av->avcodec_flush_buffers(m_Codec.get());
        m_IsAtEnd = false;
        m_NextFrame = -1;
    }

private:
    // Feeds the codec one packet of this track, passing over those of other streams. When no more
    // can be read, it sends a null packet, which tells the codec to give out what it still holds.
    void ReadPacket() {
        while (m_Av->av_read_frame(m_Opened.format.get(), m_Packet.get()) >= 0) {
            // Noted before the unref, which resets the packet and its stream index.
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

    // Appends the decoded frame as interleaved floats and tells where it begins, counted in sample
    // frames from the start of the track. A timestamp of 500 in units of 1/1000, at a rate of
    // 48000, begins at frame 24000.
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
        // Cut to what was really converted, so a failed conversion, which answers below zero, adds
        // nothing.
        samples.resize(start + static_cast<size_t>(std::max(converted, 0)) * m_Format.channels);
        m_NextFrame += std::max(converted, 0);
        m_Av->av_frame_unref(&frame);
    }

    using ResamplerPtr = std::unique_ptr<SwrContext, ResamplerFreer>;

    // Declared first because the members after it are made through it, in the order of
    // declaration.
    Library m_Av;
    OpenedFormat m_Opened;
    int m_Index = -1;
    CodecPtr m_Codec;
    ResamplerPtr m_Resampler;
    FramePtr m_Frame;
    PacketPtr m_Packet;
    AVRational m_TimeBase{1, 1};
    SoundFormat m_Format;
    // The frame after the last one converted, or -1 when that is not known, as at first and after
    // a seek.
    int64_t m_NextFrame = -1;
    bool m_IsAtEnd = false;
};

/// A film's sound track as it plays: decoded a piece ahead of where it is heard, never whole.
class FilmSoundStream final : public SoundStream {
public:
    FilmSoundStream(Library library, const std::filesystem::path& path,
                    const std::shared_ptr<const std::string>& fileData, int index, const SoundFormat& format)
        : m_Track(std::move(library), path, fileData, index), m_Format(format) {}

    // Fills the whole span from `firstFrame` on. It starts as silence, so whatever lies past the
    // end of the track stays silent. Reads that follow one another go on from the pending samples;
    // any other moves first.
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
        // Samples are interleaved, so 9600 of them in stereo are 4800 frames. It moves on by the
        // whole span even past the track's end, so that the next read in turn does not seek.
        m_NextFrame = firstFrame + static_cast<int64_t>(samples.size()) / m_Format.channels;
    }

private:
    /// Playing on a little further is decoded through; anything else is sought.
    static constexpr double LONGEST_SKIP_SECONDS = 1.0;
    /// A decoder sought into a track needs what came just before to give the first samples right.
    static constexpr int64_t PREROLL_FRAMES = 4096;

    // Replaces the pending piece, so call it only once that is used up. At the end of the track it
    // leaves nothing pending and answers false.
    bool DecodeMore() {
        m_Pending.clear();
        m_Offset = 0;
        return m_Track.DecodeNext(m_Pending);
    }

    // Makes the next pending sample the first one of `frame`. If the track ends on the way,
    // nothing is left pending and Read gives silence.
    void MoveTo(int64_t frame) {
        const int channels = m_Format.channels;
        const int64_t ahead = frame - m_NextFrame;
        // At a rate of 48000, a jump of 1000 frames in stereo throws away 2000 samples, while one
        // of 48000 frames or more, or any step back, seeks.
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
        // Near the start this is below zero, which TrackDecoder::Seek takes as 0.
        m_Track.Seek(static_cast<double>(frame - PREROLL_FRAMES) / m_Format.rate);
        m_Pending.clear();
        m_Offset = 0;
        int64_t pieceStart = 0;
        while (m_Track.DecodeNext(m_Pending, &pieceStart)) {
            const int64_t pieceFrames = static_cast<int64_t>(m_Pending.size()) / channels;
            // Pieces that end at or before the wanted frame only warm up the decoder and are
            // dropped. For frame 48000, a piece of 1024 that begins at 47104 ends at 48128 and is
            // kept, with its first 896 frames passed over. A piece that begins later is used from
            // its start.
            if (pieceStart + pieceFrames > frame) {
                m_Offset = static_cast<size_t>(std::max<int64_t>(frame - pieceStart, 0)) * channels;
                return;
            }
            m_Pending.clear();
        }
    }

    TrackDecoder m_Track;
    SoundFormat m_Format;
    // Interleaved samples of the last decoded piece; those before m_Offset are already used. The
    // offset counts samples, while m_NextFrame counts frames.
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
    // Throws as TrackDecoder does when the film or its track does not open.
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

// What the decoder holds of the libraries, kept out of the header.
struct VideoDecoder::Streams {
    explicit Streams(Library library) : av(std::move(library)), frame(NewFrame(*av)), packet(NewPacket(*av)) {}
    // `format` refers to a member of this same object, so a copy would be left with a reference
    // into the original.
    Streams(const Streams&) = delete;
    Streams& operator=(const Streams&) = delete;

    // First, because the frame and the packet are made from it. It also goes last, so the table is
    // held until everything made through it is freed.
    Library av;
    OpenedFormat opened;
    FormatPtr& format = opened.format;
    CodecPtr video;
    int videoIndex = -1;
    // Runs parallel to m_AudioTracks, from a track's number to its stream. With a picture at 0,
    // sound at 1, subtitles at 2 and sound at 3 it holds 1 and 3, so track 1 is stream 3.
    std::vector<int> audioIndices;
    FramePtr frame;
    PacketPtr packet;
};

// Leaves m_FileData null, which makes OpenFormat read from the path.
VideoDecoder::VideoDecoder(const std::filesystem::path& path)
    : m_Path(path), m_Streams(std::make_unique<Streams>(FilmLibrary::Get())) {
    Open();
}

// The name stands in the path's place for messages. The bytes must not be null, or the name would
// be opened as a path.
VideoDecoder::VideoDecoder(std::shared_ptr<const std::string> fileData, std::string name)
    : m_Path(std::move(name)),
      m_FileData(std::move(fileData)),
      m_Streams(std::make_unique<Streams>(FilmLibrary::Get())) {
    Open();
}

// Fills in all that the decoder tells about the film. Throws when it has no picture stream, no
// decoder for it, or a side that is not from 1 to Image::MAX_SIDE.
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
    // A pixel format that the library cannot describe counts as not opaque.
    m_IsOpaque = pixels != nullptr && (pixels->flags & AV_PIX_FMT_FLAG_ALPHA) == 0;
    const AVRational rate = av.av_guess_frame_rate(&format, const_cast<AVStream*>(&video), nullptr);
    // When no rate can be guessed, 25 keeps the divisions by it in NextFrame sound.
    m_FrameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    // The container's length comes first, in millionths of a second: 12500000 is 12.5 seconds. The
    // picture stream's own length, in its own units, serves only when the container tells none.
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
            // The code for an undetermined language is treated like a missing one.
            if (track.language == "und") {
                track.language.clear();
            }
        }
        track.channels = stream.codecpar->ch_layout.nb_channels;
        track.rate = stream.codecpar->sample_rate;
        streams.audioIndices.push_back(static_cast<int>(i));
        m_AudioTracks.push_back(std::move(track));
    }

    // Made last, as it needs the picture's size and pixel format from the opened codec. The size
    // and margin calls below rest on it.
    m_Scaler = std::make_unique<VideoPictureScaler>(streams.av, Vector2Int(m_Width, m_Height), streams.video->pix_fmt,
                                                    m_Path.string());
}

Vector2Int VideoDecoder::PictureSize() const {
    return m_Scaler->Size();
}

Vector2Int VideoDecoder::PictureMargin() const {
    return m_Scaler->Margin();
}

Vector2Int VideoDecoder::MarginStep() const {
    return m_Scaler->MarginStep();
}

// Sets no margin, so one given earlier to SetPictureShape does not last.
void VideoDecoder::SetPictureSize(Vector2Int size) {
    SetPictureShape(size, Vector2Int(0));
}

void VideoDecoder::SetPictureShape(Vector2Int size, Vector2Int margin) {
    m_Scaler->SetShape(size, margin);
}

// Defined here because Streams is complete only in this file, and its unique_ptr needs that to
// delete it.
VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::LoadLibrariesInBackground() {
    FilmLibrary::LoadInBackground();
}

// Reckoned from length and rate, not counted: 10 seconds at 23.976 a second give 239.76, rounded
// to 240.
int64_t VideoDecoder::FrameCount() const {
    return static_cast<int64_t>(std::llround(m_Duration * m_FrameRate));
}

bool VideoDecoder::NextFrame(Image& picture, double& seconds) {
    Vector2Int margin;
    return NextFrame(picture, seconds, margin);
}

// Gives the next picture and its time, or false at the end or when the codec fails. After a seek,
// the pictures before the wanted time are decoded, since later ones build on them, but not scaled.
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
            // The half frame keeps the picture nearest to the wanted time despite rounding. At 25
            // a second, after a seek to 1.0, the picture at 0.96 gives 0.98 and is dropped, and
            // the one at 1.0 is shown.
            if (seconds + 0.5 / m_FrameRate < m_SkipUntil) {
                av.av_frame_unref(&frame);
                continue;
            }
            m_SkipUntil = 0.0;
            margin = m_Scaler->Scale(frame, picture);
            av.av_frame_unref(&frame);
            return true;
        }
        if (received == AVERROR_EOF || (received != AVERROR(EAGAIN))) {
            return false;
        }
        // Once the end has been sent there is nothing more to feed, so asking again would loop for
        // ever.
        if (m_IsAtEnd) {
            return false;
        }
        // The decoder wants more of the file.
        while (true) {
            const int read = av.av_read_frame(streams.format.get(), streams.packet.get());
            // Any failed read counts as the end. The null packet makes the codec give out the
            // pictures it still holds, which the outer loop goes on to collect.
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
            // Back to the codec after each picture packet, as it may refuse another until its
            // frames are taken.
            if (isPicture) {
                break;
            }
        }
    }
}

// Goes to a point at or before the time from which decoding can start, and leaves the rest of the
// way to NextFrame through m_SkipUntil. The codec is flushed after the move, so that no picture
// from the old place comes out.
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

// Decodes the whole track into memory through a TrackDecoder of its own, so the pictures keep
// their place. Gives null for a track that is not there or cannot be decoded.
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
        // Only now is the length known. TrackDecoder refuses a track without channels, so the
        // division holds.
        format.frames = static_cast<int64_t>(samples.size()) / format.channels;
        auto sound = std::make_shared<Sound>(format);
        sound->Write(0, samples);
        return sound;
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

// Gives a sound that is decoded as it plays, for which the length must be known beforehand. Null
// for a track that is not there.
std::shared_ptr<Sound> VideoDecoder::StreamAudio(int track) const {
    if (track < 0 || track >= static_cast<int>(m_AudioTracks.size())) {
        return nullptr;
    }
    const AVStream& stream = *m_Streams->format->streams[m_Streams->audioIndices[track]];
    double seconds = Seconds(stream.duration, stream.time_base);
    // A track without a length of its own takes the container's. A missing container length is a
    // negative value, which the comparison also turns away.
    if (seconds <= 0.0 && m_Streams->format->duration > 0) {
        seconds = static_cast<double>(m_Streams->format->duration) / AV_TIME_BASE;
    }
    const VideoAudioTrack& about = m_AudioTracks[track];
    // A track whose length the file does not tell is decoded whole, which learns it.
    if (seconds <= 0.0 || about.channels <= 0 || about.rate <= 0) {
        return DecodeAudio(track);
    }
    // Frames, channels and rate, in that order: 2.5 seconds at 48000 are 120000 frames.
    const SoundFormat format{std::llround(seconds * about.rate), about.channels, about.rate};
    try {
        // The source takes this decoder's table along with the path and the bytes, so playback can
        // open the film on another thread without asking FilmLibrary, and can outlast this
        // decoder.
        return std::make_shared<Sound>(std::make_shared<FilmSoundSource>(m_Streams->av, m_Path, m_FileData,
                                                                         m_Streams->audioIndices[track], format));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}
