#pragma once
// The shape every catalog-backed game service keeps until its catalog is wired in: a preload
// that has nothing to fetch and marks the service preloaded, and an Init that marks it ready.

#include <string_view>

#include "client/game/ServiceCallTrace.h"
#include "client/shell/ServiceBase.h"

namespace detail {

class CatalogServiceStandIn : public ServiceBase {
 public:
  explicit CatalogServiceStandIn(std::string_view name) : name_(name) {}

  int64_t Preload() override {
    isPreloaded_ = true;
    return 0;
  }
  void Init() override {
    ServiceCallTrace::Note(name_, "Init");
    isReady_ = true;
  }

 protected:
  std::string_view name_;
};

}  // namespace detail
