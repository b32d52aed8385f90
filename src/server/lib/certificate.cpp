#include "server/lib/certificate.hpp"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

#include "platform/net/secrets.hpp"
#include "platform/storage/data_folder.hpp"

namespace pelvanto::server {
namespace {

using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr long kDay = 24 * 60 * 60;
constexpr long kLife = 20 * 365 * kDay;

Certificate SelfSigned(EVP_PKEY* key) {
  Certificate certificate(X509_new(), X509_free);
  X509* x = certificate.get();
  X509_set_version(x, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(x), std::stol(RandomText(15), nullptr, 16));
  X509_gmtime_adj(X509_getm_notBefore(x), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(x), kLife);
  X509_set_pubkey(x, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(x, X509_get_subject_name(x));
  X509_EXTENSION* names =
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
  X509_add_ext(x, names, -1);
  X509_EXTENSION_free(names);
  if (!X509_sign(x, key, EVP_sha256())) throw std::runtime_error("cannot sign a certificate");
  return certificate;
}

template <class WritePem>
void Save(const std::filesystem::path& file, WritePem write) {
  const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
  char* text = nullptr;
  const long size = write(memory.get()) ? BIO_get_mem_data(memory.get(), &text) : 0;
  if (size <= 0 || !WriteFileAtomically(file, {text, std::size_t(size)}))
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void EnsureCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key) {
  if (exists(certificate) && exists(key)) return;
  if (exists(certificate) || exists(key)) {
    throw std::runtime_error(certificate.string() + " and " + key.string() + " must both be there, or neither");
  }
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pair(EVP_EC_gen("P-256"), EVP_PKEY_free);
  if (!pair) throw std::runtime_error("cannot make a key");
  const Certificate made = SelfSigned(pair.get());
  Save(key, [&](BIO* out) { return PEM_write_bio_PrivateKey(out, pair.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  Save(certificate, [&](BIO* out) { return PEM_write_bio_X509(out, made.get()); });
}

}  // namespace pelvanto::server
