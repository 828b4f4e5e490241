/*
 * Runs a table of byte strings through ContentHash and compares each result with its SHA-256
 * digest in lowercase hex.
 */
#include "platform/ContentHash.h"

#include <gtest/gtest.h>

#include <string>

// Published SHA-256 vectors, and bytes no text holds: each system's form gives the same digits.
TEST(ContentHash, GivesTheSha256OfTheBytes)
{
    const struct
    {
        const char* label;
        // A std::string carries its own length, so the three bytes of "a\0b" stay whole where a C
        // string would end after "a".
        std::string bytes;
        const char* hash;
    } cases[] = {
        {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"a zero byte inside", std::string("a\0b", 3),
         "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
        {"a million a", std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.hash, ContentHash(c.bytes));
    }
}
