#pragma once

#include <atomic>
#include <string>

typedef void CURL;
typedef void CURLM;

// Sends documents to a cloud document store over its REST protocol, one blocking request at a time; meant
// for a background thread. The access token goes only into the Authorization header, never into a message.
class DocumentUploader {
  public:
    struct Result {
        bool delivered = false;  // created now, or it already exists (an earlier try whose answer was lost)
        bool cancelled = false;  // abandoned on request before an answer came; not a failure of the service
        long status = 0;         // HTTP status, 0 when no answer came
        std::string error;       // why it was not delivered, safe to log
    };

    // Empty when the base URL may be used: https, or plain http to a loopback address.
    static std::string CheckBaseUrl(const std::string& baseUrl);

    DocumentUploader(std::string baseUrl, std::string token, long timeoutMs = 15000);
    ~DocumentUploader();
    DocumentUploader(const DocumentUploader&) = delete;
    DocumentUploader& operator=(const DocumentUploader&) = delete;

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
