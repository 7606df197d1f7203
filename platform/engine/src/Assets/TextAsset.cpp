/*
 * Hands out one stored text as a string, as a copy of its bytes or as a size counted in bytes
 * rather than characters, and clones itself by copying that text.
 */
#include "Engine/Assets/TextAsset.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::TextAsset, "TextAsset", Engine::Object)

namespace Engine {

const std::string& TextAsset::get_text() const {
    CheckAlive();
    return contents_;
}

std::vector<uint8_t> TextAsset::get_bytes() const {
    CheckAlive();
    return std::vector<uint8_t>(contents_.begin(), contents_.end());
}

int64_t TextAsset::get_dataSize() const {
    CheckAlive();
    return static_cast<int64_t>(contents_.size());
}

std::shared_ptr<Object> TextAsset::CloneAsset() const {
    return std::make_shared<TextAsset>(contents_);
}

} // namespace Engine
