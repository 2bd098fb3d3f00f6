// What carries requests over the wire: curl in the program, a scripted fake in unit tests.
// Everything happens on the main thread, inside Start and Pump; neither may block.
#pragma once

#include "engine/net/HttpRequest.h"

namespace engine {

class HttpTransport {
  public:
    virtual ~HttpTransport() = default;
    // Begins a request. The transport ends it later, in a Pump, through Deliver or Fail.
    virtual void Start(const HttpRequestPtr& request) = 0;
    // Advances every request it carries.
    virtual void Pump() = 0;
    // Drops a request (its time limit ran out); the transport must not touch it again.
    virtual void Cancel(const HttpRequest& request) = 0;
};

}  // namespace engine
