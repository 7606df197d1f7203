/*
 * Computes MD5 digests of text, byte spans, streams and files through OpenSSL's EVP interface.
 * Each Compute call builds its own Md5 object, feeds it and takes the digest, so calls share no
 * state. ComputeFile opens the file and hands it to the stream version, and the Hex forms pass the
 * raw digest through ToHex.
 */
#include "Foundation/Hash.h"

#include "Runtime/Exception.h"
#include "Runtime/FileStream.h"

#include <openssl/evp.h>

#include <memory>

namespace Orrin {

namespace {

// One MD5 computation over any number of chunks.
class Md5 {
public:
    Md5() : context_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
        // OpenSSL can refuse MD5 at run time, for instance under a restricted configuration, so
        // initialisation is checked as well as allocation.
        if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) != 1)
            throw Runtime::Exception("MD5 is not available", Runtime::ExceptionKind::InvalidOperation);
    }

    void Update(const void* data, size_t size) {
        // Empty input is skipped, so the null pointer of an empty view never reaches OpenSSL.
        if (size > 0 && EVP_DigestUpdate(context_.get(), data, size) != 1)
            throw Runtime::Exception("MD5 update failed", Runtime::ExceptionKind::InvalidOperation);
    }

    // Ends the computation; the context takes no further Update afterwards. The buffer starts at
    // OpenSSL's largest digest size and is cut to the length reported, 16 bytes for MD5.
    std::vector<uint8_t> Final() {
        std::vector<uint8_t> digest(EVP_MAX_MD_SIZE);
        unsigned int size = 0;
        if (EVP_DigestFinal_ex(context_.get(), digest.data(), &size) != 1)
            throw Runtime::Exception("MD5 final failed", Runtime::ExceptionKind::InvalidOperation);
        digest.resize(size);
        return digest;
    }

private:
    // Owns the context, so it is freed even when a step throws.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_;
};

// Large enough that a file digest costs little more than the digest itself.
constexpr size_t CHUNK_SIZE = 1 << 20;

} // namespace

std::vector<uint8_t> Hash::Compute(std::string_view value) {
    Md5 md5;
    md5.Update(value.data(), value.size());
    return md5.Final();
}

std::vector<uint8_t> Hash::Compute(std::span<const uint8_t> bytes) {
    Md5 md5;
    md5.Update(bytes.data(), bytes.size());
    return md5.Final();
}

std::vector<uint8_t> Hash::Compute(Runtime::Stream& stream) {
    Md5 md5;
    std::vector<uint8_t> buffer(CHUNK_SIZE);
    // A read may return less than a full buffer; only a count of 0 ends the loop.
    while (size_t read = stream.Read(buffer.data(), buffer.size()))
        md5.Update(buffer.data(), read);
    return md5.Final();
}

std::vector<uint8_t> Hash::ComputeFile(const std::string& path) {
    Runtime::FileStream file(path, Runtime::FileMode::Open, Runtime::FileAccess::Read);
    return Compute(file);
}

std::string Hash::ComputeHex(std::string_view value) {
    return ToHex(Compute(value));
}

std::string Hash::ComputeHex(std::span<const uint8_t> bytes) {
    return ToHex(Compute(bytes));
}

std::string Hash::ComputeHex(Runtime::Stream& stream) {
    return ToHex(Compute(stream));
}

std::string Hash::ComputeFileHex(const std::string& path) {
    return ToHex(ComputeFile(path));
}

std::string Hash::ToHex(std::span<const uint8_t> digest) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (uint8_t b : digest) {
        // High half first: 0xA5 gives 10 and 5, hence "a5".
        hex += DIGITS[b >> 4];
        hex += DIGITS[b & 0xF];
    }
    return hex;
}

} // namespace Orrin
