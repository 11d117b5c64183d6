#pragma once
// Base of the services that take their data from a content catalog. Start-up drives every
// such service through Preload (start loading), IsPreloaded (loading done), Init (make it
// usable) and IsReady (usable).

#include <cstdint>

class ServiceBase {
 public:
  virtual ~ServiceBase() = default;

  // Starts loading the service's content; returns the bytes it must download when that is
  // known at once, else 0.
  virtual int64_t Preload() { return 0; }
  virtual bool IsPreloaded() const { return isPreloaded_; }
  virtual void Init() {}
  virtual bool IsReady() const { return isReady_; }

 protected:
  bool isReady_ = false;
  bool isPreloaded_ = false;
};
