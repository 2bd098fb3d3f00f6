// ScoreLabel: the one text of the run's score label: the score rounded half to even, in
// decimal digits, padded on the left with "0" to seven digits (a longer score is not cut).
#pragma once

#include <string>

class ScoreLabel {
  public:
    ScoreLabel() = delete;
    static std::string Text(double score);
};
