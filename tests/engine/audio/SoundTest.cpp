/*
 * Checks the WAV encoder and decoder byte by byte against files built in memory. A helper builds
 * small files in the sample formats that the decoder reads, and the damage test cuts and alters
 * one of them at each byte.
 */
#include "engine/audio/Sound.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace zorb {
namespace {

using namespace std::string_literals;
using testing::FloatNear;
using testing::Pointwise;

/// A file of one channel at 8000 Hz, with a chunk of odd size before its samples.
std::string WavOf(char format, char bits, const std::string& data) {
    // The overall size, byte rate and block size are left at zero, so decoding cannot depend on
    // them. The s suffix keeps the zero bytes inside the literals. The data size is written as a
    // single byte, so data must stay below 256 bytes.
    return "RIFF\0\0\0\0WAVEfmt \x10\0\0\0"s + format + "\0\1\0\x40\x1F\0\0\0\0\0\0\0\0"s + bits +
           "\0note\1\0\0\0x\0data"s + static_cast<char>(data.size()) + "\0\0\0"s + data;
}

TEST(Sound, WritesSixteenBitSamplesBehindTheStandardHeader) {
    Sound sound(2, 2, 44100);
    // Samples scale by 32767: 0.5 becomes 0x4000, -1 becomes 0x8001, and 2 is clamped to 0x7FFF
    // instead of wrapping round.
    sound.samples = {0.5f, -1, 2, 0};
    const Bytes wav = sound.EncodeWav();
    EXPECT_EQ(AsText(wav),
              "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0"
              "data\x08\0\0\0\0\x40\x01\x80\xFF\x7F\0\0"s);
    EXPECT_EQ(Sound::DecodeWav(wav).EncodeWav(), wav);
}

TEST(Sound, ReadsEverySampleFormat) {
    // Each entry encodes 0.5 and then -1. Eight-bit samples are unsigned around 128, so 0xC0 is
    // (192 - 128) / 128 = 0.5 and 0 is -1; the wider integers are signed and little-endian.
    for (const std::string& wav :
         {WavOf(1, 8, "\xC0\0"s), WavOf(1, 16, "\0\x40\0\x80"s), WavOf(1, 24, "\0\0\x40\0\0\x80"s),
          WavOf(1, 32, "\0\0\0\x40\0\0\0\x80"s), WavOf(3, 32, "\0\0\0\x3F\0\0\x80\xBF"s)}) {
        const Sound sound = Sound::DecodeWav(AsBytes(wav));
        EXPECT_EQ(sound.frequency, 8000);
        EXPECT_THAT(sound.samples, Pointwise(FloatNear(1e-4f), {0.5f, -1.0f}));
    }
}

TEST(Sound, RefusesDamagedFiles) {
    const std::string wav = WavOf(1, 16, "abcd");
    // Every shorter prefix, the empty one included, must be refused, even when just the last
    // sample byte is missing.
    for (size_t size = 0; size < wav.size(); ++size) {
        EXPECT_TRUE(FailsWith([&] { Sound::DecodeWav(AsBytes(wav).first(size)); }, "not a WAV")) << size;
    }
    EXPECT_TRUE(FailsWith([] { Sound::DecodeWav(AsBytes(WavOf(2, 4, "ab"))); }, "format 2"));
    for (size_t i = 0; i < wav.size(); ++i) {
        // The two extremes turn sizes and counts into zero or very large numbers, the likeliest
        // way to lead a decoder out of its buffer.
        for (const char damage : {'\0', '\xFF'}) {
            std::string damaged = wav;
            damaged[i] = damage;
            FailureOf([&] { Sound::DecodeWav(AsBytes(damaged)); });  // It may pass, but must not crash.
        }
    }
}

}  // namespace
}  // namespace zorb
