/*
 * Takes one key's request from sending to completion: the client gets it through Send, and
 * RequestComplete parses the stored data and runs the callbacks.
 */
#include "persistence/data_server/data_server_request.h"

#include <algorithm>

#include "engine/base/log.h"
#include "persistence/data_server/data_server_client.h"

DataServerRequest::DataServerRequest(std::string key, const DataServerRequestCallback& callback)
    : m_Key(std::move(key)), m_Callbacks{callback} {}

void DataServerRequest::SetError(eRequestError type, std::string message) {
    m_ErrorType = type;
    m_ErrorMessage = std::move(message);
}

bool DataServerRequest::HasCallback() const {
    // The constructor stores even an empty callback, so the list's size would not tell.
    return std::ranges::any_of(m_Callbacks, [](const auto& callback) { return static_cast<bool>(callback); });
}

void DataServerRequest::AddCallbacksOf(const DataServerRequest& other) {
    // The copy matters when both are the same request, as appending can move the list being read.
    std::ranges::copy(std::vector(other.m_Callbacks), std::back_inserter(m_Callbacks));
}

void DataServerRequest::Send() {
    DataServerClient::Instance().Request(shared_from_this());
}

void DataServerRequest::Reset() {
    // Key, data and callbacks stay, so the request can be sent again.
    m_IsSent = false;
    m_IsCanceled = false;
    SetError(eRequestError::OK, {});
}

void DataServerRequest::RequestComplete() {
    if (!DidError()) {
        m_ProcessedJSONFile.ParseFromString(m_Data);
    }
    if (!HasCallback()) {
        Cancel();
    }
    // Runs over a copy, since a callback may add others to this request.
    for (const DataServerRequestCallback& callback : std::vector(m_Callbacks)) {
        // One module's bad value must not keep the rest of the batch from its answers.
        Guarded(fmt::format("Applying the configuration \"{}\"", m_Key), [&] { callback(*this); });
    }
}
