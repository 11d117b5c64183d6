/*
 * Expands the header's list of ranked queue answers into the enum's name definitions.
 */
#include "protocol/home/OutgoingGameMessages.h"

namespace Home::Messages::Outgoing {

ZIRE_RULES_DEFINE_NAMES(RankedQueueResponseType, RankedQueueResponseType, ZIRE_HOME_RANKED_QUEUE_RESPONSE)

}  // namespace Home::Messages::Outgoing
