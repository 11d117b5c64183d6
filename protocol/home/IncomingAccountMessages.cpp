/*
 * Copies the user-stats pod into its record field by field, from the list both share.
 */
#include "protocol/home/IncomingAccountMessages.h"

namespace Home::Messages::Incoming {

Data::UserStats UserStatsMessagePayload::Unpod() const {
  const UserStatsMessagePayload& from = *this;
  Data::UserStats to;
  ZIRE_USER_STATS_FIELDS(ZIRE_HOME_COPY_FIELD)
  return to;
}

}  // namespace Home::Messages::Incoming
