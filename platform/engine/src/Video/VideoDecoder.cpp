/*
 * Opens a video with FFmpeg and turns its pictures into RGBA pixels by frame number. The
 * constructor finds the video stream, opens its decoder and fills in the Info. Decode then either
 * carries on from the current position or seeks, and pulls pictures through Receive until one
 * reaches the wanted number. Packet, frame, decoder and file position are shared by these steps,
 * so one decoder serves one caller at a time.
 */
#include "Video/VideoDecoder.h"
#include "Runtime/Exception.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The buffer has the size FFmpeg sets for its error texts and starts zeroed, so the result is a
// terminated string.
std::string Reason(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

// These deleters let unique_ptr own FFmpeg's objects. The closing functions take the address of a
// pointer and set it to null; here that is the deleter's own parameter.
struct FormatCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScalerFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

} // namespace

// Members are destroyed from last to first, so the codec is freed before the file it was set up
// from.
struct VideoDecoder::Impl {
    std::string path;
    std::unique_ptr<AVFormatContext, FormatCloser> format;
    std::unique_ptr<AVCodecContext, CodecFreer> codec;
    std::unique_ptr<AVFrame, FrameFreer> frame{av_frame_alloc()};
    std::unique_ptr<AVPacket, PacketFreer> packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, ScalerFreer> scaler;
    // Points into the format context, which owns it, so it is not freed separately.
    AVStream* stream = nullptr;
    int streamIndex = -1;
    Info info;
    // The frame the decoder gives next, when known (after a seek it is known only from the next picture).
    int64_t next = 0;
    // Set once the end of the file has been signalled to the decoder; a seek clears it.
    bool drained = false;

    // A negative error is an FFmpeg code and adds its text in brackets; zero or more adds nothing.
    [[noreturn]] void Fail(const std::string& what, int error) const {
        throw Runtime::Exception("Cannot play the video '" + path + "': " + what +
                                     (error < 0 ? " (" + Reason(error) + ")" : std::string()) + ".",
                                 Runtime::ExceptionKind::IO);
    }

    // Turns a stream timestamp into a frame number, counted from the stream's start. Rounding to
    // the nearest absorbs coarse time bases: at 30 frames a second in milliseconds, frame 1 is
    // stamped 33, which gives 0.99 and so 1.
    int64_t IndexOf(int64_t timestamp) const {
        const int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        const double seconds = static_cast<double>(timestamp - start) * av_q2d(stream->time_base);
        return static_cast<int64_t>(std::llround(seconds * info.frameRate));
    }

    // The reverse of IndexOf: in the same example frame 1 becomes 33, plus the stream's start
    // time. The choice of rate must match the constructor's, or seeks and numbering would
    // disagree.
    int64_t TimestampOf(int64_t index) const {
        const int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        return start + av_rescale_q(index,
                                    av_inv_q(stream->avg_frame_rate.num ? stream->avg_frame_rate
                                                                        : stream->r_frame_rate),
                                    stream->time_base);
    }

    // Counts the pictures when the container does not say, reading packets only, then starts over.
    uint64_t CountFrames() {
        // One packet of the video stream counts as one picture. The constructor calls this before
        // any packet reaches the decoder, so seeking back is enough and no flush is needed.
        uint64_t count = 0;
        while (av_read_frame(format.get(), packet.get()) >= 0) {
            if (packet->stream_index == streamIndex)
                ++count;
            av_packet_unref(packet.get());
        }
        av_seek_frame(format.get(), streamIndex,
                      stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time, AVSEEK_FLAG_BACKWARD);
        return count;
    }

    // The next decoded picture; false at the end of the file.
    bool Receive() {
        while (true) {
            // The decoder is asked for a picture first and fed only when it wants more input,
            // since one packet may yield no picture yet or several.
            const int got = avcodec_receive_frame(codec.get(), frame.get());
            if (got == 0)
                return true;
            // The decoder's end of stream and a decoding error both end up here as false.
            if (got != AVERROR(EAGAIN))
                return false;
            if (drained)
                return false;
            const int read = av_read_frame(format.get(), packet.get());
            // A null packet tells the decoder that no more input follows, and it then hands out
            // the pictures it still holds back.
            if (read < 0) {
                drained = true;
                avcodec_send_packet(codec.get(), nullptr);
                continue;
            }
            if (packet->stream_index == streamIndex)
                avcodec_send_packet(codec.get(), packet.get());
            // The packet is reused for each read, so its data is released whichever stream it
            // belonged to.
            av_packet_unref(packet.get());
        }
    }

    void Seek(int64_t index) {
        av_seek_frame(format.get(), streamIndex, TimestampOf(index), AVSEEK_FLAG_BACKWARD);
        // Drops pictures buffered from the old position, and lets a decoder that was drained
        // accept packets again.
        avcodec_flush_buffers(codec.get());
        drained = false;
        next = -1;
    }
};

VideoDecoder::VideoDecoder(const std::string& path) : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    d.path = path;
    AVFormatContext* opened = nullptr;
    if (const int error = avformat_open_input(&opened, path.c_str(), nullptr, nullptr); error < 0)
        d.Fail("the file cannot be opened", error);
    // Ownership passes over at once, so a failure further down closes the file as the exception
    // unwinds.
    d.format.reset(opened);
    if (const int error = avformat_find_stream_info(opened, nullptr); error < 0)
        d.Fail("the file cannot be read", error);
    const AVCodec* decoder = nullptr;
    d.streamIndex = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (d.streamIndex < 0 || !decoder)
        d.Fail("it holds no video that can be decoded", d.streamIndex);
    d.stream = opened->streams[d.streamIndex];
    d.codec.reset(avcodec_alloc_context3(decoder));
    if (!d.codec || avcodec_parameters_to_context(d.codec.get(), d.stream->codecpar) < 0)
        d.Fail("its video cannot be decoded", -1);
    if (const int error = avcodec_open2(d.codec.get(), decoder, nullptr); error < 0)
        d.Fail("its video cannot be decoded", error);

    Info& info = d.info;
    info.width = static_cast<uint32_t>(std::max(0, d.codec->width));
    info.height = static_cast<uint32_t>(std::max(0, d.codec->height));
    // The average rate is preferred, with FFmpeg's estimated base rate used when the average is
    // unset.
    const AVRational rate = d.stream->avg_frame_rate.num ? d.stream->avg_frame_rate : d.stream->r_frame_rate;
    info.frameRate = rate.den ? av_q2d(rate) : 0.0;
    // Frame numbers and buffer sizes are worked out from these values, so a file lacking one of
    // them is refused here.
    if (!(info.width > 0 && info.height > 0 && info.frameRate > 0))
        d.Fail("its picture size or frame rate is unknown", -1);
    // A zero numerator means unknown, so the codec's value is tried next; failing that, Info keeps
    // its 1 to 1 default.
    const AVRational aspect =
        d.stream->sample_aspect_ratio.num ? d.stream->sample_aspect_ratio : d.codec->sample_aspect_ratio;
    if (aspect.num > 0 && aspect.den > 0) {
        info.pixelAspectRatioNumerator = static_cast<uint32_t>(aspect.num);
        info.pixelAspectRatioDenominator = static_cast<uint32_t>(aspect.den);
    }
    // A container that gives no count costs one read through the whole file.
    info.frameCount = d.stream->nb_frames > 0 ? static_cast<uint64_t>(d.stream->nb_frames) : d.CountFrames();
    for (unsigned i = 0; i < opened->nb_streams; ++i) {
        const AVStream* s = opened->streams[i];
        if (s->codecpar->codec_type != AVMEDIA_TYPE_AUDIO)
            continue;
        VideoClip::AudioTrack track;
        if (const AVDictionaryEntry* language = av_dict_get(s->metadata, "language", nullptr, 0))
            track.languageCode = language->value;
        track.channelCount = static_cast<uint16_t>(std::max(0, s->codecpar->ch_layout.nb_channels));
        track.sampleRate = static_cast<uint32_t>(std::max(0, s->codecpar->sample_rate));
        info.audioTracks.push_back(std::move(track));
    }
}

VideoDecoder::~VideoDecoder() = default;

const VideoDecoder::Info& VideoDecoder::GetInfo() const {
    return impl_->info;
}

bool VideoDecoder::Decode(int64_t index, int width, int height, Color32* pixels) {
    Impl& d = *impl_;
    if (width <= 0 || height <= 0 || !pixels)
        return false;
    // Without a known count there is no upper limit, and asking past the end returns false
    // instead.
    if (d.info.frameCount > 0)
        index = std::min(index, static_cast<int64_t>(d.info.frameCount) - 1);
    // The next test at 30 frames a second: with frame 100 due, 100 to 131 decode on, while 99 or
    // 132 seeks. Repeating the frame just shown also seeks, as `next` has moved past it.
    index = std::max<int64_t>(index, 0);
    // Forward within about a second decodes on; anything else seeks.
    if (d.next < 0 || index < d.next || index > d.next + static_cast<int64_t>(d.info.frameRate) + 1)
        d.Seek(index);
    while (d.Receive()) {
        const int64_t timestamp = d.frame->best_effort_timestamp;
        const int64_t at = timestamp == AV_NOPTS_VALUE ? std::max<int64_t>(d.next, 0) : d.IndexOf(timestamp);
        d.next = at + 1;
        // A seek lands on an earlier key frame, so the pictures in between are decoded and
        // dropped. The first one at or after the wanted number is used, which also copes with gaps
        // in the numbering.
        if (at < index) {
            av_frame_unref(d.frame.get());
            continue;
        }
        // FFmpeg reuses the old scaler if sizes and format are unchanged, or else frees it.
        // Ownership is released first so that it is not freed twice.
        d.scaler.reset(sws_getCachedContext(d.scaler.release(), d.frame->width, d.frame->height,
                                            static_cast<AVPixelFormat>(d.frame->format), width, height,
                                            AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!d.scaler)
            d.Fail("its pictures cannot be converted", -1);
        // Written from the last row up, so the picture's top lands at the texture's top.
        uint8_t* rows[4] = {reinterpret_cast<uint8_t*>(pixels + static_cast<size_t>(height - 1) * width)};
        // A negative stride steps upwards: for 4 by 3 pixels, writing starts at pixel 8 and moves
        // back 16 bytes a row. This needs Color32 to be four bytes in RGBA order.
        int strides[4] = {-4 * width};
        sws_scale(d.scaler.get(), d.frame->data, d.frame->linesize, 0, d.frame->height, rows, strides);
        av_frame_unref(d.frame.get());
        return true;
    }
    return false;
}

} // namespace Engine
