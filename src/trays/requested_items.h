#pragma once

#include <memory>
#include <vector>

// The wishes own their items; a tray only shows them, so it knows them by name and no more.
class RequestItem;
using RequestItemPtr = std::shared_ptr<RequestItem>;
using RequestItemList = std::vector<RequestItemPtr>;
