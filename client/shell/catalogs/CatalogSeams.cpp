#include "client/shell/catalogs/CatalogSeams.h"

namespace CatalogSeams {

namespace {
StandInHomeAccount standInAccount;
StandInCastSkins standInCast;
IHomeAccountSeam* account = nullptr;
ICastSkinsSeam* cast = nullptr;
}  // namespace

IHomeAccountSeam& Account() { return account ? *account : standInAccount; }
void SetAccount(IHomeAccountSeam* seam) { account = seam; }
ICastSkinsSeam& CastSkins() { return cast ? *cast : standInCast; }
void SetCastSkins(ICastSkinsSeam* seam) { cast = seam; }

}  // namespace CatalogSeams
