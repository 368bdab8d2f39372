#include <gtest/gtest.h>

#include "engine/base/Base64.h"
#include "engine/base/Cipher.h"
#include "engine/base/Digest.h"
#include "engine/base/Error.h"

namespace zorb {
namespace {

// zlib's CRC-32 and Adler-32 of the pieces as one text, and its length; how it is cut does not matter.
TEST(ChecksumTest, NamesTheWholeTextHoweverItIsCut) {
    EXPECT_EQ(Checksum({}), "0000000000000001-0");
    EXPECT_EQ(Checksum({"abc"}), "352441c2024d0127-3");
    EXPECT_EQ(Checksum({"a", "", "bc"}), Checksum({"abc"}));
    EXPECT_NE(Checksum({"abc", std::string_view("\0", 1), "d"}), Checksum({"abcd"}));
}

// The digest and the ciphers open the TLS library beside the program, and give the standard's own results.
TEST(TlsLibraryTest, DigestsAndCiphersGiveTheStandardResults) {
    EXPECT_EQ(Base64::Encode(Md5::Of(AsBytes("abc"))), "kAFQmDzST7DWlj99KOF/cg==");
    Md5 pieces;
    pieces.Add(AsBytes("a"));
    pieces.Add(AsBytes("bc"));
    EXPECT_EQ(pieces.Finish(), Md5::Of(AsBytes("abc")));
    EXPECT_EQ(pieces.Finish(), Md5::Of({}));  // It started again.

    // The first block of the AES-128 example of the standard, without its padding block.
    const Bytes key = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                       0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};
    const Bytes plain = {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96,
                         0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a};
    const Bytes sealed = Cipher(Cipher::Kind::AesEcb, Cipher::Direction::Encrypt, key).Finish(plain);
    ASSERT_EQ(sealed.size(), 32u);
    // 3ad77bb40d7a3660a89ecaf32466ef97
    EXPECT_EQ(Base64::Encode(ByteView(sealed).first(16)), "Otd7tA16NmConsrzJGbvlw==");
    EXPECT_EQ(Cipher(Cipher::Kind::AesEcb, Cipher::Direction::Decrypt, key).Finish(sealed), plain);

    const Bytes iv(16, 7);
    Cipher sealing(Cipher::Kind::AesCbc, Cipher::Direction::Encrypt, key, iv);
    Bytes chained = sealing.Add(ByteView(plain).first(5));
    const Bytes rest = sealing.Finish(ByteView(plain).subspan(5));
    chained.insert(chained.end(), rest.begin(), rest.end());
    EXPECT_EQ(Cipher(Cipher::Kind::AesCbc, Cipher::Direction::Decrypt, key, iv).Finish(chained), plain);

    const auto failure = [](auto make) -> std::string {
        try {
            make();
        } catch (const Error& error) {
            return error.Message();
        }
        return "no error";
    };
    EXPECT_EQ(failure([&] { Cipher(Cipher::Kind::AesCbc, Cipher::Direction::Encrypt, Bytes(5), iv); }),
              "a key of 5 bytes does not fit this cipher");
    EXPECT_EQ(failure([&] { Cipher(Cipher::Kind::AesCbc, Cipher::Direction::Encrypt, key, Bytes(3)); }),
              "the initial vector does not fit this cipher");
    Bytes damaged = sealed;
    damaged.back() ^= 1;
    EXPECT_EQ(failure([&] { Cipher(Cipher::Kind::AesEcb, Cipher::Direction::Decrypt, key).Finish(damaged); }),
              "the padding is invalid: wrong key or damaged data");
}

// Encoding and decoding are the program's own; what is no Base64 is refused.
TEST(Base64Test, RoundTripsEveryLengthAndRefusesWhatIsNotBase64) {
    EXPECT_EQ(Base64::Encode(AsBytes("")), "");
    EXPECT_EQ(Base64::Encode(AsBytes("f")), "Zg==");
    EXPECT_EQ(Base64::Encode(AsBytes("fo")), "Zm8=");
    EXPECT_EQ(Base64::Encode(AsBytes("foobar")), "Zm9vYmFy");
    Bytes all(256);
    for (int byte = 0; byte < 256; ++byte) all[byte] = static_cast<uint8_t>(byte);
    for (size_t size = 0; size <= all.size(); size += 37)
        EXPECT_EQ(Base64::Decode(Base64::Encode(ByteView(all).first(size))),
                  Bytes(all.begin(), all.begin() + size));
    EXPECT_EQ(AsText(Base64::Decode("Zm9v\nYmE=")), "fooba");
    for (const char* bad : {"Zm9", "Zm=v", "Zm9v!A==", "===="})
        EXPECT_THROW(Base64::Decode(bad), Error) << bad;
}

}  // namespace
}  // namespace zorb
