#pragma once
// The studio's logo: fades in over 32 frames, holds until frame 128 and fades out until
// frame 160. A skip jumps to frame 128.
constexpr int kLogoFadeOut = 128;
constexpr int kLogoEnd = 160;

// Opacity of the black over the logo at a frame of the scene (255 or more: all black).
int LogoCoverOpacity(int counter);
