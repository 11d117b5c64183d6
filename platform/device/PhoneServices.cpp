#include "platform/device/PhoneServices.h"

namespace platform::device {

const char* SignInStatusName(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::InternalError: return "InternalError";
    case SignInStatus::Canceled: return "Canceled";
  }
  return "Unknown";
}

NotificationStatus StandInNotifications::Status(int id) const {
  auto found = scheduled.find(id);
  if (found == scheduled.end()) return NotificationStatus::Unknown;
  // A fire time equal to now already counts as delivered.
  return found->second.fireTime > CurrentClock().UtcNow() ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
}

}  // namespace platform::device
