#pragma once

namespace tolven {

/// Stands for "none" wherever the data files give things numbers.
constexpr int kNoId = -1;

}  // namespace tolven
