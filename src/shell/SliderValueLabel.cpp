/*
 * Polls the slider from OnFrame, so the label needs no change event.
 */
#include "shell/SliderValueLabel.h"

void SliderValueLabel::Refresh() {
    if (!slider || !label || !format) return;
    std::string shown = format(*slider);
    if (label->text != shown) label->text = std::move(shown);
}
