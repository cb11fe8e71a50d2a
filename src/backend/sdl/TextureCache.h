#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>

namespace backend {

// Textures made for one renderer, keyed by everything that changes their pixels, kept while they are
// drawn: one not used in the last keepDraws drawing passes is dropped.
template <class Key>
class TextureCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // may be null: nothing to draw
        int width = 0, height = 0;
        bool opaque = false;  // every pixel fully covered: may be copied without blending
        std::uint64_t lastUsed = 0;
    };

    explicit TextureCache(std::uint64_t keepDraws) : keepDraws_(keepDraws) {}
    ~TextureCache() {
        for (auto& [key, entry] : entries_)
            if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry for key, made by make() (which returns an Entry) when missing; marked as used.
    template <class Make>
    const Entry& Get(const Key& key, Make&& make) {
        auto it = entries_.find(key);
        if (it == entries_.end()) it = entries_.emplace(key, make()).first;
        it->second.lastUsed = draw_;
        return it->second;
    }

    // Ends one drawing pass.
    void EndDraw() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (draw_ - it->second.lastUsed > keepDraws_) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
        ++draw_;
    }
    size_t size() const { return entries_.size(); }

  private:
    std::uint64_t keepDraws_;
    std::map<Key, Entry, std::less<>> entries_;
    std::uint64_t draw_ = 1;
};

}  // namespace backend
