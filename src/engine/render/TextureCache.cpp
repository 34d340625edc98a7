#include "engine/render/TextureCache.hpp"

namespace engine {

Texture TextureCache::Find(const std::string& key) const {
    auto it = textures_.find(key);
    return it != textures_.end() ? it->second : Texture{};
}

}  // namespace engine
