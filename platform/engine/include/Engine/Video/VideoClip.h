#pragma once

#include "Engine/Scene/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// A video's description as a player sees it: its frames, rate, picture size and audio tracks, and the
// file its pictures come from, if any (a player that prepares the clip reads the file's own description).
class VideoClip : public Object {
    ORRIN_OBJECT_TYPE(VideoClip)

public:
    struct AudioTrack {
        std::string languageCode;
        uint16_t channelCount = 0;
        uint32_t sampleRate = 0;
    };

    VideoClip() = default;
    VideoClip(uint64_t frameCount, double frameRate, uint32_t width, uint32_t height)
        : frameCount_(frameCount), frameRate_(frameRate), width_(width), height_(height) {}
    VideoClip(const VideoClip&) = default;

    uint64_t get_frameCount() const { return frameCount_; }
    double get_frameRate() const { return frameRate_; }
    // Seconds: the frames over the rate, 0 without a rate.
    double get_length() const { return frameRate_ > 0 ? static_cast<double>(frameCount_) / frameRate_ : 0.0; }
    uint32_t get_width() const { return width_; }
    uint32_t get_height() const { return height_; }
    uint32_t get_pixelAspectRatioNumerator() const { return pixelAspectRatioNumerator_; }
    uint32_t get_pixelAspectRatioDenominator() const { return pixelAspectRatioDenominator_; }
    void SetPixelAspectRatio(uint32_t numerator, uint32_t denominator) {
        pixelAspectRatioNumerator_ = numerator;
        pixelAspectRatioDenominator_ = denominator;
    }

    const std::string& get_originalPath() const { return originalPath_; }
    void set_originalPath(std::string path) { originalPath_ = std::move(path); }

    const std::vector<AudioTrack>& AudioTracks() const { return audioTracks_; }
    void AddAudioTrack(AudioTrack track) { audioTracks_.push_back(std::move(track)); }

protected:
    std::shared_ptr<Object> CloneAsset() const override { return std::make_shared<VideoClip>(*this); }

private:
    uint64_t frameCount_ = 0;
    double frameRate_ = 0;
    uint32_t width_ = 0;
    uint32_t height_ = 0;
    uint32_t pixelAspectRatioNumerator_ = 1;
    uint32_t pixelAspectRatioDenominator_ = 1;
    std::vector<AudioTrack> audioTracks_;
    std::string originalPath_;
};

} // namespace Engine
