#pragma once

#include <filesystem>

namespace pelvanto::server {

/// Makes a self-signed pair for localhost when neither file exists, so that a kill at any moment leaves both whole or
/// neither, and completes a pair that such a kill cut short. Throws std::runtime_error when only one file exists
/// otherwise; a pair that is there is never replaced.
void EnsureCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key);

}  // namespace pelvanto::server
