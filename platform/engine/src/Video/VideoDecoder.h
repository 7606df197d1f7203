#pragma once

#include "Engine/Math/Color32.h"
#include "Engine/Video/VideoClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A video file opened with FFmpeg: what it holds (picture size, rate, frames, audio tracks) and its
// pictures by frame number, converted to 8-bit RGBA at the size asked for. Frames are found by seeking to
// the nearest key frame before them and decoding forward; the next frames follow without a seek.
class VideoDecoder {
public:
    struct Info {
        uint32_t width = 0;
        uint32_t height = 0;
        double frameRate = 0;
        uint64_t frameCount = 0;
        uint32_t pixelAspectRatioNumerator = 1;
        uint32_t pixelAspectRatioDenominator = 1;
        std::vector<VideoClip::AudioTrack> audioTracks;
    };

    // A missing or unreadable file, or one without a video stream FFmpeg can decode, raises an IO failure
    // naming the file and FFmpeg's reason.
    explicit VideoDecoder(const std::string& path);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    const Info& GetInfo() const;

    // Writes frame `index` (clamped to the frames there are) into `pixels`, `width` times `height` of them
    // from the bottom row up, as textures keep them. False when the file gives no such frame; the pixels
    // are then left as they were.
    bool Decode(int64_t index, int width, int height, Color32* pixels);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Engine
