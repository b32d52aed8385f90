/*
 * Runs form posts on one curl multi handle, which BeginFrame drives without blocking. Begin sets
 * up a Transfer and returns the reply that curl fills; BeginFrame finishes the reply and drops the
 * Transfer once curl reports its end. Post waits for the same reply from frame to frame, so a
 * request advances only while BeginFrame is being called.
 */
#include "platform/services/https.hpp"

#include <curl/curl.h>

#include "platform/core/utf8.hpp"
#include "platform/services/settings.hpp"

namespace pelvanto {
namespace {

constexpr std::size_t kLongestReply = 1 << 20;
constexpr int kFarewellPolls = 25;
constexpr int kFarewellPollMilliseconds = 20;

// Escaping names and values keeps their own "&" and "=" apart from the separators: the pair "a",
// "x&y" becomes "a=x%26y".
std::string Encode(const Form& form) {
  const auto escape = [](const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, text.c_str(), int(text.size())),
                                                              curl_free);
    return std::string(escaped.get());
  };
  std::string body;
  for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + escape(name) + "=" + escape(value);
  return body;
}

std::size_t Collect(char* data, std::size_t, std::size_t size, void* body) {
  std::string& text = *static_cast<std::string*>(body);
  // Returning fewer bytes than were offered makes curl abort the transfer, so a reply beyond
  // 1,048,576 bytes ends in an error.
  if (text.size() + size > kLongestReply) return 0;
  text.append(data, size);
  return size;
}

}  // namespace

struct Https::Transfer {
  void Finish(CURLcode result) const {
    const char* address = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &reply->status);
    curl_easy_getinfo(easy.get(), CURLINFO_PRIMARY_IP, &address);
    reply->address = address ? address : "";
    reply->body = utf8::Repair(reply->body);
    if (reply->status >= 400) reply->error = "HTTP " + std::to_string(reply->status);
    // Comes after the status check so that a failed transfer reports curl's reason, even if a
    // status had already arrived.
    if (result != CURLE_OK) reply->error = curl_easy_strerror(result);
    reply->done = true;
  }

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
  // Shared with the caller: curl can go on writing here after the caller lets go, and the caller
  // can go on reading after the Transfer is gone.
  std::shared_ptr<WebReply> reply = std::make_shared<WebReply>();
};

Https::Https(World&) : multi_(curl_multi_init()) {}

Https::~Https() {
  // At most 25 waits of 20 ms, so leaving takes about half a second when the server does not
  // answer.
  for (int poll = 0; poll < kFarewellPolls && !transfers_.empty(); ++poll) {
    Https::BeginFrame();
    if (!transfers_.empty()) curl_multi_poll(multi_, nullptr, 0, kFarewellPollMilliseconds, nullptr);
  }
  // Each easy handle leaves the multi handle before it is destroyed, and the multi handle goes
  // last.
  for (const auto& [easy, transfer] : transfers_) curl_multi_remove_handle(multi_, easy);
  transfers_.clear();
  curl_multi_cleanup(multi_);
}

std::shared_ptr<const WebReply> Https::Begin(const std::string& path, const Form& form) {
  auto transfer = std::make_unique<Transfer>();
  CURL* easy = transfer->easy.get();
  std::string server = Setting("PELVANTO_SERVER");
  while (server.ends_with('/')) server.pop_back();
  curl_easy_setopt(easy, CURLOPT_URL, (server + path).c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");  // The relay is reached at the address that answers here.
  // curl makes its own copy, because the encoded text is gone at the end of this statement.
  curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(form).c_str());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(time_limit * 1000));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->reply->body);
  if (const std::string certificate = Setting("PELVANTO_CA_FILE"); !certificate.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, certificate.c_str());
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);  // Or the system's authorities would still be trusted.
  }
  curl_multi_add_handle(multi_, easy);
  return (transfers_[easy] = std::move(transfer))->reply;
}

Routine Https::Post(std::string path, Form form, WebReply& reply) {
  const std::shared_ptr<const WebReply> pending = Begin(path, form);
  while (!pending->done) co_await NextFrame();
  reply = *pending;
}

void Https::BeginFrame() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* news = curl_multi_info_read(multi_, &count)) {
    if (news->msg != CURLMSG_DONE) continue;
    // Taken out first, since removing the handle invalidates the message. The erase comes last
    // because it destroys the handle.
    CURL* easy = news->easy_handle;
    transfers_.at(easy)->Finish(news->data.result);
    curl_multi_remove_handle(multi_, easy);
    transfers_.erase(easy);
  }
}

}  // namespace pelvanto
