/*
 * Encodes a small video with FFmpeg and supplies the formula for its pixels, so a test can compare
 * decoded frames with Pixel. Write sets up the container, the encoder and the streams, writes the
 * header, sends the pictures through the encoder, flushes it, adds one silent packet per audio
 * track and ends with the trailer. The streams must be fully described before the header goes out,
 * and the encoder emptied before the trailer. Video is stream 0, and the audio tracks follow in
 * the order given.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
}

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A short video made for a test: lossless FFV1 pictures in a Matroska file, so every decoded pixel is known,
// with audio tracks described by language, channels and rate. Frame k's pixel at column x and row y (counted
// from the top) is Pixel(k, x, y, height).
namespace TestVideo {

struct Audio {
    std::string language;
    int channels;
    int sampleRate;
};

struct Rgb {
    uint8_t r, g, b;
};

// Red tells the frame, green the column and blue the half of the picture. Frame 3 at column 40
// gives red 111 and green 280 % 256 = 24; blue is 200 above the middle and 50 below. With a height
// of 5 the upper half is rows 0 and 1.
inline Rgb Pixel(int frame, int x, int y, int height) {
    return {static_cast<uint8_t>(frame * 37 % 256), static_cast<uint8_t>(x * 7 % 256),
            static_cast<uint8_t>(y < height / 2 ? 200 : 50)};
}

// FFmpeg reports errors as negative numbers; zero and positive results count as success.
inline void Check(int result, const char* what) {
    if (result < 0)
        throw std::runtime_error(std::string("writing the test video: ") + what);
}

inline void Write(const std::string& path, int width, int height, int frames, int fps,
                  const std::vector<Audio>& audio = {}) {
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, "matroska", path.c_str()), "the container");
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_FFV1);
    AVStream* video = avformat_new_stream(format, nullptr);
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    encoder->width = width;
    encoder->height = height;
    encoder->pix_fmt = AV_PIX_FMT_BGR0;
    // One tick is one frame, so the frame number can serve as the timestamp below.
    encoder->time_base = {1, fps};
    encoder->framerate = {fps, 1};
    // Such containers keep the codec's setup data in the file header and not in the packets. The
    // encoder has to know this before it is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(encoder, codec, nullptr), "the encoder");
    // Done after opening, so that setup data produced by the encoder is copied too.
    Check(avcodec_parameters_from_context(video->codecpar, encoder), "the video parameters");
    // Only a request: writing the header may replace it, so packets are rescaled to whatever the
    // stream then has.
    video->time_base = encoder->time_base;
    video->avg_frame_rate = {fps, 1};
    for (const Audio& a : audio) {
        // The sound is raw PCM and needs no encoder, so its parameters are filled in by hand.
        AVStream* sound = avformat_new_stream(format, nullptr);
        sound->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
        sound->codecpar->codec_id = AV_CODEC_ID_PCM_S16LE;
        sound->codecpar->sample_rate = a.sampleRate;
        av_channel_layout_default(&sound->codecpar->ch_layout, a.channels);
        sound->codecpar->bits_per_coded_sample = 16;
        // Bytes for one sample across the channels: 4 for stereo.
        sound->codecpar->block_align = 2 * a.channels;
        sound->time_base = {1, a.sampleRate};
        av_dict_set(&sound->metadata, "language", a.language.c_str(), 0);
    }
    Check(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), "the file");
    Check(avformat_write_header(format, nullptr), "the header");

    AVFrame* picture = av_frame_alloc();
    picture->format = AV_PIX_FMT_BGR0;
    picture->width = width;
    picture->height = height;
    Check(av_frame_get_buffer(picture, 0), "a picture");
    AVPacket* packet = av_packet_alloc();
    // Writes out the packets that are ready and stops when the encoder wants more input or has
    // ended. The write call takes over the packet's data and leaves it blank, so one packet serves
    // throughout.
    auto drain = [&] {
        while (avcodec_receive_packet(encoder, packet) == 0) {
            av_packet_rescale_ts(packet, encoder->time_base, video->time_base);
            packet->stream_index = video->index;
            Check(av_interleaved_write_frame(format, packet), "a picture's packet");
        }
    };
    for (int k = 0; k < frames; ++k) {
        // The encoder may still hold the previous picture's buffer; this gives the frame a buffer
        // of its own before it is overwritten.
        Check(av_frame_make_writable(picture), "a writable picture");
        for (int y = 0; y < height; ++y) {
            // Rows may be padded, so the step is linesize and not 4 * width.
            uint8_t* row = picture->data[0] + y * picture->linesize[0];
            for (int x = 0; x < width; ++x) {
                const Rgb c = Pixel(k, x, y, height);
                // BGR0 stores blue first and leaves the fourth byte unused.
                row[4 * x] = c.b;
                row[4 * x + 1] = c.g;
                row[4 * x + 2] = c.r;
                row[4 * x + 3] = 0;
            }
        }
        picture->pts = k;
        Check(avcodec_send_frame(encoder, picture), "a picture to the encoder");
        drain();
    }
    // A null frame tells the encoder that no more pictures come; the drain then collects those it
    // held back.
    avcodec_send_frame(encoder, nullptr);
    drain();
    // A moment of silence on each audio track, so the tracks carry data.
    for (size_t i = 0; i < audio.size(); ++i) {
        // 256 samples of 2 bytes per channel, so 1024 bytes for stereo.
        const int bytes = 256 * 2 * audio[i].channels;
        Check(av_new_packet(packet, bytes), "a sound packet");
        std::fill(packet->data, packet->data + bytes, 0);
        // Stream 0 is the video, so track i is stream i + 1.
        packet->stream_index = static_cast<int>(i) + 1;
        packet->pts = packet->dts = 0;
        // Converts 256 samples to the stream's ticks: at 48000 Hz with millisecond ticks, 5.33
        // rounds to 5.
        packet->duration = av_rescale_q(256, {1, audio[i].sampleRate}, format->streams[i + 1]->time_base);
        Check(av_interleaved_write_frame(format, packet), "a sound packet");
    }
    // Must come before the file is closed, since it flushes the packets still waiting to be
    // interleaved.
    Check(av_write_trailer(format), "the trailer");
    av_packet_free(&packet);
    av_frame_free(&picture);
    avcodec_free_context(&encoder);
    avio_closep(&format->pb);
    avformat_free_context(format);
}

} // namespace TestVideo
