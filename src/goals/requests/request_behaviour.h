#pragma once

#include "goals/requests/request.h"

class RecipeStep;
class Step;

/// Decides which items of a request a step can tick off, and ticks them. `comparativeObject` is a boxed step.
class RequestBehaviour {
public:
    virtual ~RequestBehaviour() = default;

    [[nodiscard]] virtual RequestItemList RetrieveAllRequestItems(const Request&, const Boxed&) const { return {}; }
    [[nodiscard]] virtual RequestItemList RetrieveAccomplishableRequestItems(const Request&, const Boxed&) const {
        return {};
    }
    [[nodiscard]] virtual RequestItemList RetrieveAccomplishableRequestItems(const Request&) const { return {}; }
    /// Looks through every step anew, so that an item taken out again loses its tick. True when all are ticked.
    virtual bool UpdateAccomplishStatus(Request&) const { return false; }
};

class BakingRequestBehaviour : public RequestBehaviour {
public:
    using RequestBehaviour::RetrieveAccomplishableRequestItems;

    [[nodiscard]] RequestItemList RetrieveAccomplishableRequestItems(const Request& request,
                                                                     const Boxed& comparativeObject) const override;
    bool UpdateAccomplishStatus(Request& request) const override;
    static bool IsRequestAccomplished(const RecipeStep* step, const RequestItem& requestItem);
};

class StepActivitiesRequestBehaviour : public RequestBehaviour {
public:
    using RequestBehaviour::RetrieveAccomplishableRequestItems;

    [[nodiscard]] RequestItemList RetrieveAccomplishableRequestItems(const Request& request,
                                                                     const Boxed& comparativeObject) const override;
    bool UpdateAccomplishStatus(Request& request) const override;
    static bool IsRequestAccomplished(const Step* step, const RequestItem& requestItem);
};
