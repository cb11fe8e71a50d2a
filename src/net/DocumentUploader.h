#pragma once

#include <atomic>
#include <string>
#include <utility>

typedef void CURL;
typedef void CURLM;

// Sends documents to a cloud document store over its REST protocol, one blocking request at a time; meant
// for a background thread. The access token goes only into the Authorization header, never into a message.
class DocumentUploader {
  public:
    struct Result {
        bool cancelled = false;  // abandoned on request before an answer came; not a failure of the service
        long status = 0;         // HTTP status, 0 when no answer came
        std::string body;        // the answer's first kMaxBody bytes
        std::string error;       // why no answer came, safe to log
    };
    static constexpr size_t kMaxBody = 16 * 1024;
    static constexpr size_t kReadLimit = 64 * 1024;  // an answer is not read past this

    // Empty when the base URL may be used: https, or plain http to a loopback address.
    static std::string CheckBaseUrl(const std::string& baseUrl);

    DocumentUploader(std::string baseUrl, std::string token, long timeoutMs = 15000);
    ~DocumentUploader();
    DocumentUploader(const DocumentUploader&) = delete;
    DocumentUploader& operator=(const DocumentUploader&) = delete;

    // The token for the next uploads; empty: none is sent. One that is not usable (IsUsableStoreToken) is
    // never put into a header: Upload then fails without sending.
    void SetToken(std::string token) { token_ = std::move(token); }

    // POST {base}/documents/{collection}?documentId={id}. `cancel` abandons a transfer in flight; it is
    // looked at whenever the transfer makes progress and at once after Wake.
    Result Upload(const std::string& collection, const std::string& id, const std::string& jsonBody,
                  const std::atomic<bool>& cancel);
    // Makes an Upload in flight look at its cancel flag now. Safe from any thread.
    void Wake();

  private:
    std::string base_;
    std::string token_;
    long timeoutMs_;
    CURL* curl_ = nullptr;
    CURLM* multi_ = nullptr;  // drives the one transfer, so that Wake can end its wait
};
