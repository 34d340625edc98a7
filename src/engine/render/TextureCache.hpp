#pragma once
// Textures by key ("art/piece/3/128"): made once on first ask, shared after.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/Texture.hpp"

namespace engine {

class TextureCache {
public:
    // The cached texture for key, or make() stored under key. A failed make
    // (an invalid texture) is not stored, so a later ask tries again.
    template <class Make>
    Texture GetOrCreate(const std::string& key, Make&& make) {
        if (auto it = textures_.find(key); it != textures_.end()) return it->second;
        Texture made = std::forward<Make>(make)();
        if (made.IsValid()) textures_.emplace(key, made);
        return made;
    }
    // The cached texture, or an invalid one.
    Texture Find(const std::string& key) const;
    void Put(const std::string& key, Texture texture) { textures_[key] = std::move(texture); }
    bool Remove(const std::string& key) { return textures_.erase(key) > 0; }
    void Clear() { textures_.clear(); }
    std::size_t Size() const { return textures_.size(); }
    // Unloading unused assets: drops every texture that only the cache still holds (nothing drawn
    // or kept elsewhere uses it), so the next ask makes it again. Returns how many went.
    std::size_t DropUnused();
    // Pixel bytes of the cached textures.
    std::size_t Bytes() const;

private:
    std::unordered_map<std::string, Texture> textures_;
};

}  // namespace engine
