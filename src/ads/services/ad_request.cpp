/*
 * Keeps waiting ad requests in one per-app queue that the static functions share; Add puts a
 * request at the back and Get takes the oldest out.
 */
#include "ads/services/ad_request.h"

#include "engine/base/per_app.h"

namespace Orvik::Advertisements::Services {
namespace {

struct Queue {
    std::deque<std::shared_ptr<AdRequest>> requests;
};

} // namespace

std::deque<std::shared_ptr<AdRequest>>& AdRequestQueue::RequestQueue() {
    return PerApp<Queue>::Get().requests;
}

void AdRequestQueue::Add(std::shared_ptr<AdRequest> request) {
    RequestQueue().push_back(std::move(request));
}

std::shared_ptr<AdRequest> AdRequestQueue::Get() {
    auto& queue = RequestQueue();
    if (queue.empty()) {
        return nullptr;
    }
    // Moved out first, because pop_front destroys the front element.
    std::shared_ptr<AdRequest> request = std::move(queue.front());
    queue.pop_front();
    return request;
}

size_t AdRequestQueue::Count() {
    return RequestQueue().size();
}

void AdRequestQueue::Clear() {
    RequestQueue().clear();
}

} // namespace Orvik::Advertisements::Services
