#pragma once

// The classic board's generated pictures (tray icons and effect tiles), registered once with the picture
// library under the ids of KardelValues.
void RegisterKardelPictures();
