#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "net/HttpRequest.h"

class HttpSend;

// Non-blocking HTTP on the main thread: one libcurl multi handle that is polled once per frame, never
// waiting, so no frame stalls on the network. Completions are delivered inside the poll, on the main
// thread. TLS peers and host names are always verified.
//
// Reaching it: HttpClient::ForScene(scene) returns the scene's client, creating it on first use as a
// component of the scene's root, with a poller that runs in the frame's network phase and keeps frames
// coming while anything is in flight. It goes away with the root, dropping whatever is still in flight.
// A client made on its own (not through ForScene) is polled by whoever owns it.
//
// In a routine:   HttpResult r = co_await HttpClient::ForScene(scene).Send(request);
// With a callback: TransferId id = client.Start(request, [](HttpResult&& r) { ... });  client.Cancel(id);
class HttpClient : public engine::Component {
  public:
    using TransferId = std::uint64_t;
    using OnDone = std::function<void(HttpResult&&)>;

    // A request turned into a transfer that has not been handed to the network yet.
    struct Transfer;
    struct TransferDeleter {
        void operator()(Transfer* t) const;
    };
    using Prepared = std::unique_ptr<Transfer, TransferDeleter>;

    static HttpClient& ForScene(engine::Scene& scene);

    HttpClient();
    ~HttpClient() override;

    // Throws HttpError when the request cannot be sent at all (malformed URL, transport refuses an option).
    Prepared Prepare(const HttpRequest& request);
    // Puts a prepared transfer on the network; onDone runs exactly once, inside a later Poll, unless the
    // transfer is cancelled or the client goes first. Throws HttpError when the multi handle refuses it.
    TransferId Submit(Prepared transfer, OnDone onDone);
    TransferId Start(const HttpRequest& request, OnDone onDone) {
        return Submit(Prepare(request), std::move(onDone));
    }
    // An awaiter for a routine; prepares now (and may throw), goes on the network when awaited.
    HttpSend Send(const HttpRequest& request);
    // Drops a transfer in flight and frees it; its onDone never runs. Unknown or finished ids are ignored.
    void Cancel(TransferId id);

    size_t inFlight() const { return transfers_.size(); }
    // Moves every transfer along without waiting and delivers the finished ones. True while any is in flight.
    bool Poll();

  private:
    void Deliver(TransferId id, int code);

    void* multi_ = nullptr;  // CURLM
    engine::Scene* scene_ = nullptr;
    engine::Scene::PollerId poller_ = 0;
    std::unordered_map<TransferId, Prepared> transfers_;
    TransferId nextId_ = 1;
};
