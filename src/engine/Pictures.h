#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A picture made by the app itself: straight RGBA, 8 bits a channel, rows top to bottom.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Pictures by id, each made on first use by the function registered for it. Images name them in
// Image::picture; the backend turns them into textures.
class PictureLibrary {
  public:
    static void Register(std::string id, std::function<Picture()> make);
    static bool Has(std::string_view id);
    // Empty picture when the id is unknown.
    static const Picture& Get(std::string_view id);
};

}  // namespace engine
