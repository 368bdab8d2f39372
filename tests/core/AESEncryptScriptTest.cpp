/*
 * Compares encryption and decryption with the results of the openssl command, then checks how
 * wrong keys, bad input and missing files are reported. The parameterised test runs once per entry
 * of modes, where key and isCBC go to the tested code and options describes the same cipher to
 * openssl. Most failures checked here give no result or false, but a DES key of the wrong length
 * throws.
 */
#include "core/common/AESEncryptScript.h"
#include "engine/base/Base64.h"
#include "engine/base/File.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace zorb {
namespace {

std::string Hex(std::string_view text) {
    std::string hex;
    // The unsigned type keeps bytes of 0x80 and above at two digits instead of making them
    // negative; hero becomes 6865726f.
    for (const unsigned char c : text) hex += fmt::format("{:02x}", c);
    return hex;
}

/// What the `openssl` command makes of the file, in Base64.
std::string OpenSsl(const std::string& options, const std::string& input) {
    // The output is kept on one line, since the tested code returns Base64 without line breaks.
    return Process::Shell(fmt::format("openssl enc {} -in '{}' | base64 -w0", options, input));
}

struct Mode {
    const char* name;
    std::string key;
    bool isCBC;
    std::string options;  ///< The same cipher, for `openssl enc`.
};

// Must be defined before modes, which uses it while being initialised. A short ECB key is padded
// with this text to 32 bytes: hero has 4, so 28 follow. A longer key is cut at 32.
const std::string fill = "55555555555555555555555555555555";

const Mode modes[] = {
    {"EcbShortKey", "hero", false, "-aes-256-ecb -K " + Hex("hero" + fill.substr(0, 28))},
    {"EcbLongKey", std::string(40, 'k'), false, "-aes-256-ecb -K " + Hex(std::string(32, 'k'))},
    {"Cbc128", "0123456789abcdef", true,
     "-aes-128-cbc -K " + Hex("0123456789abcdef") + " -iv " + Hex(std::string(16, '3'))},
    {"Cbc256", std::string(32, 'z'), true,
     "-aes-256-cbc -K " + Hex(std::string(32, 'z')) + " -iv " + Hex(std::string(16, '3'))},
};

class AESEncryptScriptTest : public EngineTest, public testing::WithParamInterface<Mode> {};

TEST_P(AESEncryptScriptTest, TextsAndFilesAgreeWithOpenSsl) {
    const Mode& mode = GetParam();
    const std::string text = "Dragon's hoard: 1200 gold, 3 keys. 龙的宝藏";
    EXPECT_EQ(AESEncryptScript::EncryptStrToStr(text, mode.key, mode.isCBC),
              OpenSsl(mode.options, data.Write("text", text)));
    EXPECT_EQ(AESEncryptScript::DecryptStrToStr(AESEncryptScript::EncryptStrToStr(text, mode.key, mode.isCBC),
                                                mode.key, mode.isCBC),
              text);

    // Longer than the blocks in which files are read.
    std::string content;
    // Since 7 and 256 share no factor, the content runs through all byte values, zero included.
    // 5000 is not a multiple of 16, so the last block is a partial one.
    for (int i = 0; i < 5000; ++i) content += static_cast<char>(i * 7);
    const std::string file = data.Write("save.dat", content);
    const auto encrypted = AESEncryptScript::EncryptFileToByte(file, mode.key, mode.isCBC);
    ASSERT_TRUE(encrypted);
    EXPECT_EQ(Base64::Encode(*encrypted), OpenSsl(mode.options, file));

    // Source and target are the same path, so the call has to replace the file it reads from.
    ASSERT_TRUE(AESEncryptScript::EncryptFileToFile(file, mode.key, file, mode.isCBC));
    EXPECT_TRUE(File::ReadAllBytes(file) == *encrypted);
    ASSERT_TRUE(AESEncryptScript::DecryptFileToFile(file, mode.key, file, mode.isCBC));
    EXPECT_TRUE(File::ReadAllBytes(file) == ToBytes(content));
    EXPECT_FALSE(File::Exists(file + ".tempEncrypt"));
}

INSTANTIATE_TEST_SUITE_P(Modes, AESEncryptScriptTest, testing::ValuesIn(modes),
                         [](const auto& info) { return std::string(info.param.name); });

class AESFailureTest : public EngineTest {};

TEST_F(AESFailureTest, DesDecryptsWhatOpenSslEncrypts) {
    // Three times the same key is single DES, which OpenSSL 3 offers only in this form.
    const std::string key = "k3y!Pass";
    // The 8-byte key is also the IV, and three copies of it make the 24 bytes that triple DES
    // takes.
    const std::string encrypted = OpenSsl("-des-ede3-cbc -K " + Hex(key + key + key) + " -iv " + Hex(key),
                                          data.Write("plain", "room 42, 晚上"));
    EXPECT_EQ(AESEncryptScript::PlatformDecryptStr(encrypted, key), "room 42, 晚上");
    EXPECT_FALSE(AESEncryptScript::PlatformDecryptStr(encrypted, ""));
    EXPECT_FALSE(AESEncryptScript::PlatformDecryptStr("", key));
    EXPECT_THROW(AESEncryptScript::PlatformDecryptStr(encrypted, "k3y!Pas"), Error);
}

TEST_F(AESFailureTest, FailuresGiveNoneAndLogNeitherKeyNorText) {
    // In CBC mode a key of ten bytes has neither of the lengths used above, 16 and 32, and is
    // refused.
    EXPECT_FALSE(AESEncryptScript::EncryptStrToStr("secret plan", "tenletters", true));
    EXPECT_FALSE(AESEncryptScript::DecryptStrToStr("not base64!", "key", false));
    const std::string file = data.Write("other.dat", "abc");
    const auto cbc = AESEncryptScript::EncryptFileToByte(file, std::string(16, 'a'), true);
    const std::string encryptedPath = data / "cbc.dat";
    File::WriteAllBytes(encryptedPath, *cbc);
    EXPECT_FALSE(AESEncryptScript::DecryptFileToByte(encryptedPath, "not-the-key-42", false));

    const std::string target = data.Write("target.dat", "stays");
    EXPECT_FALSE(AESEncryptScript::EncryptFileToFile(data / "missing.dat", "key", target, false));
    EXPECT_EQ(File::ReadAllText(target), "stays");

    // One error for each of the four failed calls; their keys and text are distinctive, so a leak
    // into the log would be found.
    EXPECT_EQ(log.TakeErrors(), 4);
    EXPECT_EQ(log.Count("tenletters"), 0);
    EXPECT_EQ(log.Count("secret plan"), 0);
    EXPECT_EQ(log.Count("not-the-key-42"), 0);
}

}  // namespace
}  // namespace zorb
