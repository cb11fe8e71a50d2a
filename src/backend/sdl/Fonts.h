#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace backend {

// DejaVu Sans, regular and bold, opened at each pixel size on first use. The font files are looked up at
// run time; a missing font is an error that names the package to install.
class Fonts {
  public:
    // Throws std::runtime_error naming fonts-dejavu-core when the font files cannot be found.
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Never null for a size of at least 1 pixel.
    TTF_Font* Get(int pixelSize, bool bold);

    // The folders searched for DejaVuSans.ttf, in order (KARDEL_FONT_DIR first when set).
    static std::vector<std::filesystem::path> SearchFolders();

  private:
    std::filesystem::path regular_, bold_;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace backend
