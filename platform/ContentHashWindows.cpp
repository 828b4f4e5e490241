/*
 * Hashes bytes with Windows' CNG functions and writes the digest as lower-case hexadecimal. Sha256
 * holds the handles and remembers in `ok` whether every step so far worked, so a failed
 * constructor makes Add and Finish return false. Any failure ends as an empty string.
 */
#include "platform/ContentHash.h"

#include <windows.h>

#include <bcrypt.h>

#include <algorithm>

namespace
{
// Windows' own cryptography: one algorithm object per hash, as the program hashes a file
// at a time.
class Sha256
{
public:
    Sha256()
    {
        ok = BCRYPT_SUCCESS(
                 BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) &&
             BCRYPT_SUCCESS(BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0));
    }
    ~Sha256()
    {
        // The hash goes before the algorithm it was made from; either may be null after a failed
        // constructor.
        if (hash)
            BCryptDestroyHash(hash);
        if (algorithm)
            BCryptCloseAlgorithmProvider(algorithm, 0);
    }
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    bool Add(const std::string& bytes)
    {
        // The count is a ULONG: a larger input goes in pieces.
        const size_t piece = size_t{1} << 30;
        // For example, 2.5 GiB goes in as 1, 1 and 0.5 GiB; empty input skips the loop and still
        // has a valid digest.
        for (size_t done = 0; ok && done < bytes.size(); done += piece)
        {
            const ULONG count = static_cast<ULONG>(std::min(piece, bytes.size() - done));
            auto* start = reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data() + done));
            ok = BCRYPT_SUCCESS(BCryptHashData(hash, start, count, 0));
        }
        return ok;
    }

    // Ends the hash, so it is called once, after the last Add.
    bool Finish(unsigned char (&digest)[32])
    {
        return ok && BCRYPT_SUCCESS(BCryptFinishHash(hash, digest, sizeof digest, 0));
    }

private:
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    bool ok = false;
};
} // namespace

wxString ContentHash(const std::string& bytes)
{
    Sha256 sha;
    unsigned char digest[32];
    if (!sha.Add(bytes) || !sha.Finish(digest))
        return wxString();
    static const char digits[] = "0123456789abcdef";
    wxString hex;
    for (const unsigned char octet : digest)
    {
        // High half first: octet 0xA7 gives "a7".
        hex += digits[octet >> 4];
        hex += digits[octet & 15];
    }
    return hex;
}
