// The track's answer to "where would the next run start": implemented by the track controller
// on the main camera, asked by the state holder when it stores the resume point.
#pragma once

#include <string>

struct TrackProgress {
    float typeIndex = 0;   // terrain scene
    float pieceIndex = 0;  // position in the scene's piece sequence; negative when there is none
    float runPoint = 0;    // z of the first laid-out piece
    float heroPoint = 0;   // ground height under the hero
    std::string codes;     // the laid-out pieces' codes, joined by ";", or ""
};

class TrackProgressSource {
  public:
    virtual ~TrackProgressSource() = default;
    virtual TrackProgress GetTrackProgress() = 0;
};
