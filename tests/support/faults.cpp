/*
 * Counts each call to the machine and lets it work or fail as the test has set.
 */
#include "support/faults.h"

namespace tolven {

bool Faults::works(Call call) {
    auto& [fault, count] = entry(call);
    if (count++ == 0) firstCalls_.push_back(call);
    if (fault.times == 0) return true;
    // With after 1 and times 2, four calls give: works, fails, fails, works.
    if (fault.after > 0) {
        --fault.after;
        return true;
    }
    if (fault.times != Fault::kAlways) --fault.times;
    return false;
}

DrawResult Faults::drawResult(Call call) {
    return works(call) ? DrawResult::Ok : entry(call).fault.result;
}

}  // namespace tolven
