/*
 * Converts between WAV bytes and float samples. Decoding checks the RIFF header, finds the format
 * and data chunks by name, lets the Sound constructor check the figures, and then decodes sample
 * by sample. Numbers are read through one bounds-checked function, so a header that is cut short
 * ends in a Format error. Encoding writes 16-bit samples whatever the sound was read from.
 */
#include "engine/audio/Sound.h"

#include <bit>

#include "engine/base/Error.h"
#include "engine/math/Scalar.h"

namespace zorb {
namespace {

constexpr uint32_t integerFormat = 1;
constexpr uint32_t floatFormat = 3;
constexpr uint32_t extensibleFormat = 0xFFFE;
constexpr size_t chunkHeadSize = 8;
constexpr float fullScale16 = 32767;

[[noreturn]] void ThrowBadWav(std::string_view why) {
    throw Error(ErrorKind::Format, "not a WAV file that can be played: {}", why);
}

uint32_t ReadLittleEndian(ByteView bytes, size_t offset, size_t size) {
    if (offset + size > bytes.size()) ThrowBadWav("it ends too soon");
    uint32_t value = 0;
    // The lowest byte comes first: the bytes 44 AC (hex) give 0xAC44, a rate of 44100.
    for (size_t i = 0; i < size; ++i) value |= uint32_t{bytes[offset + i]} << (8 * i);
    return value;
}

void AppendLittleEndian(Bytes& bytes, uint32_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void AppendText(Bytes& bytes, std::string_view text) {
    for (const char letter : text) bytes.push_back(letter);
}

ByteView FindChunk(ByteView file, std::string_view name) {
    // Recorders that write to a pipe cannot fill the size in, and leave its largest value.
    constexpr uint32_t unknownSize = 0xFFFF'FFFF;
    // The first chunk follows the 12 bytes of "RIFF", the file size and "WAVE".
    for (size_t offset = 12; offset + chunkHeadSize <= file.size();) {
        const size_t size = ReadLittleEndian(file, offset + 4, 4);
        const ByteView rest = file.subspan(offset + chunkHeadSize);
        if (AsText(file.subspan(offset, 4)) == name) {
            if (size > rest.size() && size != unknownSize) ThrowBadWav("it ends too soon");
            // The smaller of the two turns the unknown size into all the bytes that are left.
            return rest.first(std::min(size, rest.size()));
        }
        // Chunks are padded to an even length, which their size does not count: one of 5 bytes
        // takes 8 + 5 + 1 = 14.
        offset += chunkHeadSize + size + size % 2;
    }
    ThrowBadWav(fmt::format("it has no \"{}\" chunk", name));
}

float DecodeSample(uint32_t raw, uint32_t format, uint32_t bits) {
    if (format == floatFormat) {
        const float sample = std::bit_cast<float>(raw);
        // A NaN or an infinity would spread through everything it is mixed with, so it becomes
        // silence.
        return IsFinite(sample) ? sample : 0;
    }
    // Samples of 8 bits are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about
    // 0.992.
    if (bits == 8) return (static_cast<float>(raw) - 128) / 128;
    // The same scale as the writer's, so that a file keeps its bytes through reading and writing.
    if (bits == 16) return static_cast<int16_t>(raw) / fullScale16;
    // The shift moves the sample's sign bit to the top of the word, and so extends the sign:
    // 0x800000 of 24 bits becomes 0x80000000, which gives -1.
    return static_cast<float>(static_cast<int32_t>(raw << (32 - bits))) / 0x1p31f;
}

}  // namespace

Sound::Sound(int64_t frames, int channels, int frequency) : channels(channels), frequency(frequency) {
    if (channels < 1 || channels > maxChannels) {
        throw Error(ErrorKind::OutOfRange, "a sound has 1 to {} channels, not {}", maxChannels, channels);
    }
    if (frequency < 1 || frequency > maxFrequency) {
        throw Error(ErrorKind::OutOfRange, "a sound's rate is 1 to {} Hz, not {}", maxFrequency, frequency);
    }
    // Dividing the limit keeps the product below from overflowing. Two channels allow 134,217,728
    // frames.
    if (frames < 0 || frames > maxSamples / channels) {
        throw Error(ErrorKind::OutOfRange, "a sound cannot be {} frames long", frames);
    }
    samples.resize(frames * channels);
}

Sound Sound::DecodeWav(ByteView bytes) {
    const std::string_view text = AsText(bytes);
    if (text.size() < 12 || !text.starts_with("RIFF") || text.substr(8, 4) != "WAVE") {
        ThrowBadWav("it has no RIFF WAVE header");
    }
    const ByteView header = FindChunk(bytes, "fmt ");
    uint32_t format = ReadLittleEndian(header, 0, 2);
    // The extensible header keeps the actual format in the first two bytes of its sub-format
    // field, at offset 24.
    if (format == extensibleFormat) format = ReadLittleEndian(header, 24, 2);
    const uint32_t channels = ReadLittleEndian(header, 2, 2);
    const uint32_t bits = ReadLittleEndian(header, 14, 2);
    const bool isInteger = format == integerFormat && bits >= 8 && bits <= 32 && bits % 8 == 0;
    if (!isInteger && !(format == floatFormat && bits == 32)) {
        ThrowBadWav(fmt::format("its samples are of format {} with {} bits", format, bits));
    }
    // Has to come before the division by the channels below.
    if (channels == 0) ThrowBadWav("it has no channels");

    const ByteView data = FindChunk(bytes, "data");
    const size_t sampleSize = bits / 8;
    // The divisions round down, which drops an incomplete last frame: 10 bytes of 16-bit stereo
    // make 2 frames, and 2 bytes are left out.
    Sound sound(data.size() / sampleSize / channels, channels, ReadLittleEndian(header, 4, 4));
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] = DecodeSample(ReadLittleEndian(data, i * sampleSize, sampleSize), format, bits);
    }
    return sound;
}

Bytes Sound::EncodeWav() const {
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
    Bytes bytes;
    bytes.reserve(44 + dataSize);
    AppendText(bytes, "RIFF");
    // The RIFF size leaves out its own 8-byte head, hence 36 and not 44.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    AppendText(bytes, "WAVEfmt ");
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, integerFormat, 2);
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, frequency, 4);
    AppendLittleEndian(bytes, frequency * channels * 2, 4);
    AppendLittleEndian(bytes, channels * 2, 2);
    AppendLittleEndian(bytes, 16, 2);
    AppendText(bytes, "data");
    AppendLittleEndian(bytes, dataSize, 4);
    for (const float sample : samples) {
        // Samples beyond the range are clipped, since keeping only two bytes would wrap them round
        // to the other sign. The lower limit is -32768 because a file may hold that value, which
        // decodes to slightly below -1 and must come back unchanged.
        AppendLittleEndian(bytes, Clamp(RoundToInt(sample * fullScale16), -32768, 32767), 2);
    }
    return bytes;
}

}  // namespace zorb
