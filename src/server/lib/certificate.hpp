#pragma once

#include <filesystem>

namespace pelvanto::server {

/// Makes a self-signed pair for localhost when neither file exists. Throws std::runtime_error when only one does.
void EnsureCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key);

}  // namespace pelvanto::server
