/*
 * Ties one prepared HTTP transfer to the routine that awaits it. Awaiting submits the transfer,
 * and its completion stores the result and marks the routine ready. A nonzero id_ means the
 * transfer is in flight, which is when destruction cancels it.
 */
#include "net/HttpSend.h"

#include <curl/curl.h>

#include <cassert>

HttpSend::HttpSend(HttpClient& client, HttpClient::Prepared transfer)
    : client_(client), transfer_(std::move(transfer)) {}

HttpSend::HttpSend(HttpSend&& other) noexcept
    : client_(other.client_), transfer_(std::move(other.transfer_)), result_(std::move(other.result_)) {
    assert(other.id_ == 0 && "an awaited request cannot move: its completion points at this awaiter");
}

HttpSend::~HttpSend() {
    if (id_ == 0) return;
    if (HttpClient* client = client_.get()) client->Cancel(id_);
}

bool HttpSend::await_suspend(engine::Routine::Handle routine) {
    HttpClient* client = client_.get();
    if (!client || !transfer_) {
        result_.curlCode = CURLE_FAILED_INIT;
        result_.error = "the HTTP client is gone";
        return false;  // resume at once with the failure
    }
    engine::RoutineScheduler* scheduler = routine.promise().scheduler;
    engine::RoutineId routineId = routine.promise().id;
    try {
        // The callback captures this, so the awaiter must stay in place. Submit delivers only
        // inside a later Poll, so id_ is set before the callback clears it.
        id_ = client->Submit(std::move(transfer_), [this, scheduler, routineId](HttpResult&& result) {
            id_ = 0;
            result_ = std::move(result);
            scheduler->MarkReady(routineId);
        });
    } catch (const HttpError& e) {
        result_.curlCode = CURLE_FAILED_INIT;
        result_.error = e.what();
        return false;
    }
    return true;
}
