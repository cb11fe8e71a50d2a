#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// One release note's view: a title and a text, as high as the text has lines.
class PatchController : public engine::Behaviour {
  public:
    static constexpr float PATCH_WIDTH = 990;
    static constexpr float PATCH_NAME_HEIGHT = 200;
    static constexpr float LINE_HEIGHT = 58;
    static constexpr float PATCH_OFFSET = 60;

    // --- set in the note view's template ---
    engine::Ref<engine::Text> gameObjectPatchName;
    engine::Ref<engine::Text> gameObjectPatchText;

    const std::string& PatchName() const { return textPatchName; }
    void SetPatchName(std::string value);
    const std::string& PatchText() const { return textPatchText; }
    // Stores and shows the text, then sizes the view to it.
    void SetPatchText(std::string value);

    // Line feeds in the text: a lone LF breaks a line just as CR LF does.
    int getTextRowCount() const;
    void updatePatchHeight();

  private:
    std::string textPatchName;
    std::string textPatchText;
};
