/*
 * Sizes the target from the source's laid-out size times scalingFactor, once, on the first run.
 * ApplyDimensions checks the settings and picks the source's side or sides; SetSize decides which
 * of the target's sides take them and whether the other side follows by ratio.
 */
#include "shell/DimensionTransfer.h"

#include <string>

#include "engine/Scene.h"

void DimensionTransfer::OnFirstRun() {
    ApplyDimensions();
    // The work is done after one pass, so the object carrying this script goes; later changes of
    // the source's size are not carried over.
    object().Destroy();
}

void DimensionTransfer::ApplyDimensions() {
    if (sourceDimensions == DimensionMode::NONE || !sourceObject || targetDimensions == DimensionMode::NONE ||
        !targetObject)
        return;
    // Both sides at once cannot keep a ratio: one dimension has to follow from the other.
    const char* wrongSide = nullptr;
    // The source is checked first, so when both settings are BOTH the message names only
    // sourceDimensions.
    if (sourceDimensions == DimensionMode::BOTH && maintainAspectRatio)
        wrongSide = "sourceDimensions";
    else if (targetDimensions == DimensionMode::BOTH && maintainAspectRatio)
        wrongSide = "targetDimensions";
    if (wrongSide) {
        scene()->platform().LogError(object().name() + " - script: DimensionTransfer - " + wrongSide +
                                     " cant be \"BOTH\" while maintainAspectRatio is true");
        return;
    }
    engine::Vec2 laidOut = sourceObject->layoutSize();
    float w = laidOut.x * scalingFactor;
    float h = laidOut.y * scalingFactor;
    switch (sourceDimensions) {
        case DimensionMode::WIDTH:
            // A single source side is passed as both width and height, so it can feed either side
            // of the target. A source 200 wide at factor 0.5 gives SetSize(100, 100), and a target
            // set to HEIGHT becomes 100 high.
            SetSize(w, w);
            break;
        case DimensionMode::HEIGHT:
            SetSize(h, h);
            break;
        case DimensionMode::BOTH:
            SetSize(w, h);
            break;
        case DimensionMode::NONE:
            break;
    }
}

void DimensionTransfer::SetSize(float width, float height) {
    if (!targetObject) return;
    engine::Object& target = *targetObject;
    // Starts from the present size, so without a kept ratio the side not chosen stays as it is.
    engine::Vec2 size = target.size();
    if (maintainAspectRatio) {
        engine::Vec2 laidOut = target.layoutSize();
        // Width over height as the target is laid out now. At 200 by 100 it is 2: a new width of
        // 300 gives a height of 150, a new height of 300 a width of 600.
        float r = laidOut.x / laidOut.y;
        switch (targetDimensions) {
            case DimensionMode::WIDTH:
                size = {width, width / r};
                break;
            case DimensionMode::HEIGHT:
                size = {r * height, height};
                break;
            case DimensionMode::BOTH:
                size = {width, height};
                break;
            case DimensionMode::NONE:
                break;
        }
    } else {
        switch (targetDimensions) {
            case DimensionMode::WIDTH:
                size.x = width;
                break;
            case DimensionMode::HEIGHT:
                size.y = height;
                break;
            case DimensionMode::BOTH:
                size = {width, height};
                break;
            case DimensionMode::NONE:
                break;
        }
    }
    target.SetSize(size);
}
