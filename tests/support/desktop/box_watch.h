#pragma once

#include <functional>

namespace tolven {

/// Makes the call, which shows a message box from this process, and ends the box if the call has
/// not returned within a minute. On X11 SDL shows the box from a copy of the process that it forks,
/// and a copy that is stuck would keep the test waiting for ever. False when the box was ended.
[[nodiscard]] bool returnsInTime(const std::function<void()>& call);

}  // namespace tolven
