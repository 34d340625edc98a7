/*
 * Looks up, prunes and sizes the textures held under string keys.
 */
#include "engine/render/TextureCache.hpp"

namespace engine {

Texture TextureCache::Find(const std::string& key) const {
    auto it = textures_.find(key);
    return it != textures_.end() ? it->second : Texture{};
}

std::size_t TextureCache::DropUnused() {
    // The map's own copy counts as one, so 2 or more means something else still holds it.
    return std::erase_if(textures_, [](const auto& entry) { return entry.second.ShareCount() <= 1; });
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, texture] : textures_) bytes += texture.Bytes();
    return bytes;
}

}  // namespace engine
