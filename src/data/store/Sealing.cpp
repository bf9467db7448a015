/*
 * Encrypts byte arrays under a key of any length and opens them again. Both directions derive the
 * cipher key alike and rely on the same layout, so a change to either must be made in both.
 */
#include "data/store/Sealing.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

// Sealed bytes are a random nonce followed by libsodium's secret box.
namespace lumo {
namespace {

constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
// 24 + 16 = 40 bytes, so 100 bytes become 140 when sealed.
constexpr qsizetype overhead = nonceSize + crypto_secretbox_MACBYTES;

const uchar* from(const QByteArray& bytes)
{
    return reinterpret_cast<const uchar*>(bytes.constData());
}

uchar* into(QByteArray& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

std::array<uchar, crypto_secretbox_KEYBYTES> cipherKey(const QByteArray& key)
{
    // Repeated calls are harmless: they return 1, and only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be used on this system");
    std::array<uchar, crypto_secretbox_KEYBYTES> result{};
    crypto_generichash(result.data(), result.size(), from(key), key.size(), nullptr, 0);
    return result;
}

} // namespace

QByteArray seal(const QByteArray& plain, const QByteArray& key)
{
    const auto secret = cipherKey(key);
    QByteArray sealed(overhead + plain.size(), '\0');
    randombytes_buf(into(sealed), nonceSize);
    crypto_secretbox_easy(into(sealed) + nonceSize, from(plain), plain.size(), from(sealed), secret.data());
    return sealed;
}

std::optional<QByteArray> unseal(const QByteArray& sealed, const QByteArray& key)
{
    // Otherwise the size of `plain` would be negative; exactly 40 bytes can still open to an empty
    // array.
    if (sealed.size() < overhead)
        return std::nullopt;
    QByteArray plain(sealed.size() - overhead, '\0');
    const int result = crypto_secretbox_open_easy(into(plain), from(sealed) + nonceSize, sealed.size() - nonceSize,
                                                  from(sealed), cipherKey(key).data());
    return result == 0 ? std::optional(plain) : std::nullopt;
}

} // namespace lumo
