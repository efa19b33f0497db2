#pragma once

#include "engine/core/json.h"

namespace pomari::host {

/// Every active object with what it shows and where it can be tapped, as the drive channel reports it.
Json DescribeSceneTree();

}  // namespace pomari::host
