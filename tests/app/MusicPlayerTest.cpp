/*
 * Checks the generated music loop byte by byte as a WAV file, then the player's volume on a real
 * or dummy audio device.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "backend/sdl/MusicPlayer.h"

namespace {

// Puts four bytes together, lowest first: 40 1F 00 00 in hex is 64 + 31 * 256 = 8000. The top byte
// is cast before its shift, since a shift by 24 could reach the sign bit of an int.
std::uint32_t Read32(const std::vector<std::uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

TEST(MusicPlayer, SynthesizedLoopIsAWholeAudibleWavFile) {
    auto wav = backend::MusicPlayer::SynthesizeLoop(8000);
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    // The RIFF size leaves out its own 8 leading bytes, the data size the whole 44-byte header.
    EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
    EXPECT_EQ(Read32(wav, 40), wav.size() - 44);
    EXPECT_EQ(Read32(wav, 24), 8000u);
    // Not silence, and no sample at full scale (no clipping).
    int loudest = 0;
    for (size_t i = 44; i + 1 < wav.size(); i += 2) {
        int sample = static_cast<std::int16_t>(wav[i] | (wav[i + 1] << 8));
        loudest = std::max(loudest, std::abs(sample));
    }
    EXPECT_GT(loudest, 3000);
    EXPECT_LT(loudest, 32767);
}

TEST(MusicPlayer, PlaysOnWhateverDeviceThereIsAndKeepsItsVolume) {
    // On a machine without sound hardware this goes through the fallback to the dummy driver.
    backend::MusicPlayer player;
    ASSERT_TRUE(player.open()) << SDL_GetError();
    player.SetVolume(0.25f);
    player.Play(true);
    EXPECT_FLOAT_EQ(player.volume(), 0.25f);
    // Volumes above 1 are clamped, so 3 reads back as 1.
    player.SetVolume(3);
    EXPECT_FLOAT_EQ(player.volume(), 1);
    player.Stop();
}

}  // namespace
