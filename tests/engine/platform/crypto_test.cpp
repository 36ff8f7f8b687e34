/*
 * Checks digests, RC2, RSA signatures, UUIDs and the text encodings, partly against known answers
 * and partly by round trips. Refused input must come back as an empty or false result, not as an
 * exception.
 */
#include "engine/platform/crypto.h"

#include <gmock/gmock.h>

#include "engine/platform/encoding.h"
#include "support/test_key.h"

using namespace std::string_literals;
using Encoding::ToLowerHex;

TEST(Crypto, DigestsMatchThePublishedExamples) {
    EXPECT_EQ(ToLowerHex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToLowerHex(Crypto::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Only the first 16 bytes of the two longer digests are compared.
    EXPECT_THAT(ToLowerHex(Crypto::Sha256("abc")), testing::StartsWith("ba7816bf8f01cfea414140de5dae2223"));
    EXPECT_THAT(ToLowerHex(Crypto::Sha512("abc")), testing::StartsWith("ddaf35a193617abacc417349ae204131"));
}

TEST(Crypto, Rc2UsesEveryBitOfItsKey) {
    // RFC 2268's example for 64 effective bits; with a zero vector the first block is the bare cipher's.
    const std::string ones(8, '\xFF');
    const std::string cipher = Crypto::Rc2Encrypt(ones, std::string(8, '\0'), ones);
    EXPECT_EQ(ToLowerHex(cipher.substr(0, 8)), "278b27e42e2f0d49");

    // The key has 10 bytes, and the wrong one below differs only in the last, so a cipher that
    // used just 8 of them would fail here.
    const std::string sealed = Crypto::Rc2Encrypt("0123456789", "abcdefgh", "cake");
    EXPECT_EQ(Crypto::Rc2Decrypt("0123456789", "abcdefgh", sealed), "cake");
    // A wrong key may give either nothing or other bytes, so the test only rules out the right
    // text.
    EXPECT_NE(Crypto::Rc2Decrypt("012345678X", "abcdefgh", sealed), "cake");
    // A byte short, the text is no longer a whole number of 8-byte blocks.
    EXPECT_FALSE(Crypto::Rc2Decrypt("0123456789", "abcdefgh", sealed.substr(1)));
}

TEST(Crypto, OnlyTheSignersKeyAndMessageVerify) {
    const TestKey key;
    const std::string signature = key.Sign("slush");
    EXPECT_TRUE(Crypto::VerifyRsaSha256(key.PublicKey(), "slush", signature));
    EXPECT_FALSE(Crypto::VerifyRsaSha256(key.PublicKey(), "slosh", signature));
    EXPECT_FALSE(Crypto::VerifyRsaSha256(key.PublicKey(), "slush", ""));
    // Each TestKey has to be a new key pair for this to hold.
    EXPECT_FALSE(Crypto::VerifyRsaSha256(TestKey().PublicKey(), "slush", signature));
    EXPECT_FALSE(Crypto::VerifyRsaSha256({}, "slush", signature));
}

TEST(Crypto, UuidsAreFreshAndOfVersionFour) {
    // The 4 is the version, and the digit from 8 to b carries the variant bits.
    EXPECT_THAT(Crypto::NewUuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(Crypto::NewUuid(), Crypto::NewUuid());
}

TEST(Encoding, Base64KeepsEveryLengthAndRefusesBadShapes) {
    EXPECT_EQ(Encoding::ToBase64("cake"), "Y2FrZQ==");
    // Lengths 0 to 3 cover each kind of padding. The s suffix matters: a plain literal would end
    // at its first zero byte.
    for (const std::string& bytes : {""s, "a"s, "a\0"s, "\xFF\0\0"s}) {
        EXPECT_EQ(Encoding::FromBase64(Encoding::ToBase64(bytes)), bytes);
    }
    EXPECT_EQ(Encoding::FromBase64(" Y2Fr\nZQ== "), "cake");
    // In turn: a missing character, data after padding, too much padding, a foreign character, and
    // padding alone.
    for (const char* text : {"Y2F", "Y2=r", "Y===", "Y2F!", "===="}) {
        EXPECT_FALSE(Encoding::FromBase64(text)) << text;
    }
}

TEST(Encoding, PercentEscapesAllButUnreservedCharacters) {
    EXPECT_EQ(Encoding::PercentEncode("a-._~ &/é"), "a-._~%20%26%2F%C3%A9");
    // Hex digits of either case are read, a plus stays a plus, and broken escapes are kept as they
    // stand.
    EXPECT_EQ(Encoding::PercentDecode("%c3%A9+%zz%4"), "é+%zz%4");
}
