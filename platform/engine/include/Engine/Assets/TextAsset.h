/*
 * Keeps an asset's contents in one string, filled at construction and with no setter to change it
 * later; ToString hands out a copy.
 */
#pragma once

#include "Engine/Scene/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Text or raw bytes from an asset file.
class TextAsset : public Object {
    ORRIN_OBJECT_TYPE(TextAsset)

public:
    TextAsset() = default;
    explicit TextAsset(std::string contents) : contents_(std::move(contents)) {}

    const std::string& get_text() const;
    std::vector<uint8_t> get_bytes() const;
    int64_t get_dataSize() const;
    std::string ToString() const override { return contents_; }

protected:
    std::shared_ptr<Object> CloneAsset() const override;

private:
    // Holds raw bytes as well as text: std::string tracks its own length, so embedded zero bytes
    // don't cut it short.
    std::string contents_;
};

} // namespace Engine
