#include "protocol/home/IncomingAccountMessages.h"

namespace Home::Messages::Incoming {

Data::UserStats UserStatsMessagePayload::Unpod() const {
  Data::UserStats stats;
#define ZIRE_COPY(field) stats.field = field;
  ZIRE_JSON_FOR_EACH(ZIRE_COPY, ZIRE_USER_STATS_MEMBERS)
#undef ZIRE_COPY
  return stats;
}

}  // namespace Home::Messages::Incoming
