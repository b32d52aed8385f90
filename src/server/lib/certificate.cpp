/*
 * Provides the server's certificate and private key, making a self-signed pair on the first start.
 * New files are written in full under pending names and then renamed, key before certificate.
 * EnsureCertificate relies on that order: a key without a certificate can be the trace of an
 * interrupted start, which it finishes if the pending certificate matches the key.
 */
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
// 20 * 365 * 86400 is 630720000 seconds, which fits even a 32-bit long.
constexpr long kLife = 20 * 365 * kDay;

Certificate SelfSigned(EVP_PKEY* key) {
  Certificate certificate(X509_new(), X509_free);
  X509* x = certificate.get();
  X509_set_version(x, X509_VERSION_3);
  // Fifteen hexadecimal digits are 60 bits, which fit a signed 64-bit long. With sixteen, stol
  // would throw for about half of the values.
  ASN1_INTEGER_set(X509_get_serialNumber(x), std::stol(RandomText(15), nullptr, 16));
  // Starts a day in the past, so that a client whose clock runs somewhat behind does not find the
  // certificate not yet valid.
  X509_gmtime_adj(X509_getm_notBefore(x), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(x), kLife);
  X509_set_pubkey(x, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // Issuer and subject must be equal in a self-signed certificate, so this copies the subject once
  // it is filled in.
  X509_set_issuer_name(x, X509_get_subject_name(x));
  X509_EXTENSION* names =
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
  // Adds a copy, so the original still has to be freed here.
  X509_add_ext(x, names, -1);
  X509_EXTENSION_free(names);
  // The signature covers the fields set above, so a change to them has to come before this call.
  if (!X509_sign(x, key, EVP_sha256())) throw std::runtime_error("cannot sign a certificate");
  return certificate;
}

namespace fs = std::filesystem;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

// Collects the PEM text in memory first, so a failed conversion does not touch the file. The text
// belongs to the memory BIO and is valid only while that lives.
template <class WritePem>
void Save(const fs::path& file, WritePem write) {
  const Bio memory(BIO_new(BIO_s_mem()), BIO_free);
  char* text = nullptr;
  const long size = write(memory.get()) ? BIO_get_mem_data(memory.get(), &text) : 0;
  if (size <= 0 || !WriteFileAtomically(file, {text, std::size_t(size)}))
    throw std::runtime_error("cannot write " + file.string());
}

// A file that cannot be read reaches the reader as a null BIO, which it must handle. The BIO only
// views the text, so the reader has to finish with it before returning.
template <class ReadPem>
auto Load(const fs::path& file, ReadPem read) {
  const auto text = ReadFile(file);
  const Bio memory(text ? BIO_new_mem_buf(text->data(), int(text->size())) : nullptr, BIO_free);
  return read(memory.get());
}

// False also when either file is missing or cannot be parsed, not just when the two do not match.
bool ArePair(const fs::path& certificate, const fs::path& key) {
  const Certificate x(
      Load(certificate, [](BIO* in) { return in ? PEM_read_bio_X509(in, nullptr, nullptr, nullptr) : nullptr; }),
      X509_free);
  const Key pair(
      Load(key, [](BIO* in) { return in ? PEM_read_bio_PrivateKey(in, nullptr, nullptr, nullptr) : nullptr; }),
      EVP_PKEY_free);
  return x && pair && X509_check_private_key(x.get(), pair.get()) == 1;
}

void Commit(const fs::path& written, const fs::path& file) {
  fs::rename(written, file);
  SyncFolder(file.parent_path());
}

// For cert.pem this is cert.pem.new in the same folder, so the rename stays within one file
// system.
fs::path Pending(const fs::path& file) { return file.string() + ".new"; }

// Both files are whole before either takes its name, and the key takes its name first.
void MakePair(const fs::path& certificate, const fs::path& key) {
  const Key pair(EVP_EC_gen("P-256"), EVP_PKEY_free);
  if (!pair) throw std::runtime_error("cannot make a key");
  const Certificate made = SelfSigned(pair.get());
  Save(Pending(key),
       [&](BIO* out) { return PEM_write_bio_PrivateKey(out, pair.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  Save(Pending(certificate), [&](BIO* out) { return PEM_write_bio_X509(out, made.get()); });
  // Stopped before this line, neither final name is new and the next start makes a fresh pair.
  // Stopped after it, the next start finds the key and the pending certificate.
  Commit(Pending(key), key);
  Commit(Pending(certificate), certificate);
}

}  // namespace

void EnsureCertificate(const fs::path& certificate, const fs::path& key) {
  // A first start stopped between the two names leaves the key and, still under its own name, the certificate made
  // for it. A lone key without that certificate is not ours to complete.
  if (exists(key) && !exists(certificate) && ArePair(Pending(certificate), key)) {
    Commit(Pending(certificate), certificate);
  }
  if (exists(certificate) != exists(key)) {
    throw std::runtime_error(certificate.string() + " and " + key.string() + " must both be there, or neither");
  }
  if (!exists(certificate)) MakePair(certificate, key);
}

}  // namespace pelvanto::server
