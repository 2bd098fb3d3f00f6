// The real transport: one curl multi handle, advanced without blocking from Pump.
#pragma once

#include <memory>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

class CurlTransport : public HttpTransport {
  public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Start(const HttpRequestPtr& request) override;
    void Pump() override;
    void Cancel(const HttpRequest& request) override;

    struct Transfer;  // one request in flight (curl's callbacks see it)

  private:
    void Remove(Transfer& transfer);

    void* multi_ = nullptr;  // CURLM*, kept out of this header
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
