#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "net/HttpClient.h"

// What a routine awaits for one request: `HttpResult r = co_await client.Send(request);`. Awaiting puts the
// transfer on the network and suspends the routine; the client's poll marks it ready when the transfer ends,
// and it resumes later in that frame. Destroying a routine that still waits (stopped, or its owner gone)
// destroys this awaiter, which cancels and frees the transfer.
//
// Await it directly or into a local, never inside a braced initialiser.
class HttpSend {
  public:
    HttpSend(HttpClient& client, HttpClient::Prepared transfer);
    HttpSend(HttpSend&& other) noexcept;  // only before it is awaited
    HttpSend& operator=(HttpSend&&) = delete;
    ~HttpSend();

    bool await_ready() const noexcept { return false; }
    bool await_suspend(engine::Routine::Handle routine);
    HttpResult await_resume() { return std::move(result_); }

  private:
    engine::Ref<HttpClient> client_;
    HttpClient::Prepared transfer_;
    HttpClient::TransferId id_ = 0;
    HttpResult result_;
};
