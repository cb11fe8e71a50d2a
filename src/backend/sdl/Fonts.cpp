/*
 * Finds the font files once, in the constructor, and opens them later in Get, one handle for each
 * pair of size and weight. The handles stay in open_ until the destructor closes them, so a
 * pointer from Get must not be used after its Fonts object is gone.
 */
#include "backend/sdl/Fonts.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace backend {

std::vector<std::filesystem::path> Fonts::SearchFolders() {
    std::vector<std::filesystem::path> folders;
    if (const char* dir = std::getenv("KARDEL_FONT_DIR"); dir && *dir) folders.emplace_back(dir);
    folders.emplace_back("/usr/share/fonts/truetype/dejavu");
    folders.emplace_back("/usr/share/fonts/dejavu");
    folders.emplace_back("/usr/share/fonts/TTF");
    folders.emplace_back("/usr/local/share/fonts");
    return folders;
}

Fonts::Fonts() {
    // SDL_ttf may already be running, in which case it is not started again.
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw std::runtime_error(std::string("TTF_Init failed: ") + TTF_GetError());
    std::string searched;
    for (auto& folder : SearchFolders()) {
        std::error_code ec;
        // With ec a folder that is missing or unreadable counts as "not here" instead of throwing,
        // and the search goes on.
        if (std::filesystem::is_regular_file(folder / "DejaVuSans.ttf", ec)) {
            regular_ = folder / "DejaVuSans.ttf";
            // Without a bold file in the same folder, bold text is drawn with the regular one.
            bold_ = std::filesystem::is_regular_file(folder / "DejaVuSans-Bold.ttf", ec)
                        ? folder / "DejaVuSans-Bold.ttf"
                        : regular_;
            return;
        }
        searched += (searched.empty() ? "" : ", ") + folder.string();
    }
    throw std::runtime_error("the font DejaVu Sans was not found (searched " + searched +
                             "); install the Debian package fonts-dejavu-core");
}

Fonts::~Fonts() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
}

TTF_Font* Fonts::Get(int pixelSize, bool bold) {
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? bold_ : regular_).c_str(), pixelSize);
    if (!font)
        throw std::runtime_error("cannot open " + (bold ? bold_ : regular_).string() + ": " + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Stored only after a successful open, so a failure leaves no null entry and the next call
    // tries again.
    open_[key] = font;
    return font;
}

}  // namespace backend
