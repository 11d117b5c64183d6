#include "client/shell/catalogs/CatalogSeams.h"

#include "foundation/extensions/SeamSlots.h"

namespace CatalogSeams {

namespace {
StandInHomeAccount standInAccount;
StandInCastSkins standInCast;
// Not owned: an installed seam must outlive its use here or be replaced first.
IHomeAccountSeam* account = nullptr;
ICastSkinsSeam* cast = nullptr;
// The lambda reads the pointer when called, so later installs and removals count.
const SeamSlots::Slot accountSlot{"IHomeAccountSeam", "StandInHomeAccount", [] { return !account; }};
const SeamSlots::Slot castSlot{"ICastSkinsSeam", "StandInCastSkins", [] { return !cast; }};
}  // namespace

IHomeAccountSeam& Account() { return account ? *account : standInAccount; }
void SetAccount(IHomeAccountSeam* seam) { account = seam; }
ICastSkinsSeam& CastSkins() { return cast ? *cast : standInCast; }
void SetCastSkins(ICastSkinsSeam* seam) { cast = seam; }

}  // namespace CatalogSeams
