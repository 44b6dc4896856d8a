/*
 * Builds X.509 certificates with OpenSSL and writes them as PEM or PKCS#12. Both forms of Make end
 * in the same steps: with no issuer the certificate signs itself and becomes the authority,
 * otherwise the given issuer signs it. The authority is made on first use and then signs each
 * certificate that the Issue functions return.
 */
#include "host/loopback/Certificates.h"

#include "platform/core/Errors.h"

#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509v3.h>

namespace {

constexpr long SecondsPerDay = 86'400;

std::shared_ptr<EVP_PKEY> NewKey()
{
    return {EVP_RSA_gen(2048), EVP_PKEY_free};
}

void Extend(X509* certificate, int id, const char* value)
{
    // X509_add_ext stores a copy, so the extension made here is still ours to free; -1 appends it.
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, id, value);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

Certificate Make(const QString& commonName, time_t from, time_t to, std::shared_ptr<EVP_PKEY> key,
                 const Certificate* issuer)
{
    // Certificates of one issuer are told apart by their serial numbers, so each takes the next
    // one.
    static long serial = 0;
    const Certificate made{{X509_new(), X509_free}, std::move(key)};
    X509* x509 = made.x509.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), ++serial);
    ASN1_TIME_set(X509_getm_notBefore(x509), from);
    ASN1_TIME_set(X509_getm_notAfter(x509), to);
    X509_set_pubkey(x509, made.key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.toUtf8().constData()), -1, -1, 0);
    if (issuer)
        Extend(x509, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    else
        Extend(x509, NID_basic_constraints, "critical,CA:TRUE");

    // A certificate without an issuer is its own signer. Signing comes last because the signature
    // covers the fields and extensions set above.
    const Certificate& signer = issuer ? *issuer : made;
    X509_set_issuer_name(x509, X509_get_subject_name(signer.x509.get()));
    if (!X509_sign(x509, signer.key.get(), EVP_sha256()))
        Raise("Não foi possível criar o certificado.");
    return made;
}

Certificate Make(const QString& commonName, int validDays, std::shared_ptr<EVP_PKEY> key, const Certificate* issuer)
{
    // In force for years back, so that a sample document of a fixed date, signed when the program starts, was signed
    // while its certificate was in force, whenever the program runs.
    const time_t now = time(nullptr);
    // A negative number of days moves the start back too, so it stays ahead of the end: -1 gives
    // 3,651 days ago until yesterday, 365 gives 3,650 days ago until a year from now.
    return Make(commonName, now + (std::min(validDays, 0) - 10 * 365) * SecondsPerDay, now + validDays * SecondsPerDay,
                std::move(key), issuer);
}

/// Making a key is slow, and these protect nothing.
const std::shared_ptr<EVP_PKEY>& SharedKey()
{
    static const auto key = NewKey();
    return key;
}

QByteArray Written(const std::function<void(BIO*)>& write)
{
    const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
    write(memory.get());
    char* data = nullptr;
    // The data still belongs to the BIO; the returned array copies it before the BIO is freed.
    const long size = BIO_get_mem_data(memory.get(), &data);
    return {data, size};
}

} // namespace

const Certificate& Certificate::Authority()
{
    // The authority has a key apart from the shared one, so holders of issued certificates don't
    // hold the key that signs them.
    static const Certificate authority = Make("Autoridade Certificadora de Exemplo", 3650, NewKey(), nullptr);
    return authority;
}

Certificate Certificate::Issue(const QString& commonName, int validDays)
{
    return Make(commonName, validDays, SharedKey(), &Authority());
}

Certificate Certificate::IssueWithOwnKey(const QString& commonName, int validDays)
{
    return Make(commonName, validDays, NewKey(), &Authority());
}

Certificate Certificate::IssueInForce(const QString& commonName, qint64 fromUtc, qint64 toUtc, bool ownKey)
{
    return Make(commonName, time_t(fromUtc), time_t(toUtc), ownKey ? NewKey() : SharedKey(), &Authority());
}

QByteArray Certificate::Pem() const
{
    return Written([&](BIO* out) { PEM_write_bio_X509(out, x509.get()); });
}

QByteArray Certificate::Pkcs12(const QString& password) const
{
    // The stack only borrows the authority's certificate: pushing takes no reference, and
    // sk_X509_free releases the stack alone.
    STACK_OF(X509)* chain = sk_X509_new_null();
    sk_X509_push(chain, Authority().x509.get());
    const std::shared_ptr<PKCS12> file(
        PKCS12_create(password.toUtf8().constData(), nullptr, key.get(), x509.get(), chain, 0, 0, 0, 0, 0),
        PKCS12_free);
    sk_X509_free(chain);
    return Written([&](BIO* out) { i2d_PKCS12_bio(out, file.get()); });
}
