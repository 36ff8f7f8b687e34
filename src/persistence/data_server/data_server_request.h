#pragma once

#include <memory>
#include <string>

#include "core/json/json_file.h"
#include "engine/base/event.h"

enum class eRequestError { UNKNOWN = -1, OK, NO_INTERNET, DUPLICATE, INVALID, SERVER_ERROR, VERIFICATION_ERROR };

class DataServerRequest;
using DataServerRequestCallback = Callback<DataServerRequest&>;

/// The request for one configuration key. After a failure to send it stays queued, so its callback can run again.
class DataServerRequest : public std::enable_shared_from_this<DataServerRequest> {
public:
    explicit DataServerRequest(std::string key, const DataServerRequestCallback& callback = {});

    const std::string& Key() const { return m_Key; }
    /// Of the cached copy, so that the server can answer that nothing has changed.
    const std::string& Hash() const { return m_Hash; }
    void SetHash(std::string hash) { m_Hash = std::move(hash); }
    bool WriteToDisk() const { return m_WriteToDisk; }
    void SetWriteToDisk(bool isWritten) { m_WriteToDisk = isWritten; }

    /// The JSON text, a NUL and the signature.
    const std::string& Data() const { return m_Data; }
    void SetData(std::string data) { m_Data = std::move(data); }
    const JSONFile& ProcessedJSONFile() const { return m_ProcessedJSONFile; }
    bool IsGdprComplianceRequired() const { return m_IsGdprComplianceRequired; }
    void SetIsGdprComplianceRequired(bool isRequired) { m_IsGdprComplianceRequired = isRequired; }

    bool DidError() const { return m_ErrorType != eRequestError::OK; }
    eRequestError ErrorType() const { return m_ErrorType; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    void SetError(eRequestError type, std::string message);

    bool IsSent() const { return m_IsSent; }
    void SetIsSent(bool isSent) { m_IsSent = isSent; }
    bool IsCanceled() const { return m_IsCanceled; }

    bool HasCallback() const;
    void AddCallbacksOf(const DataServerRequest& other);

    /// The request must be held by a shared pointer.
    void Send();
    void Cancel() { m_IsCanceled = true; }
    void Reset();
    void RequestComplete();

private:
    std::string m_Key;
    std::string m_Hash;
    std::string m_Data;
    JSONFile m_ProcessedJSONFile;
    eRequestError m_ErrorType = eRequestError::OK;
    std::string m_ErrorMessage;
    std::vector<DataServerRequestCallback> m_Callbacks;
    bool m_IsSent = false;
    bool m_IsCanceled = false;
    bool m_IsGdprComplianceRequired = true;
    bool m_WriteToDisk = false;
};
