#include "client/home/Home.h"

#include "client/shop/Shop.h"

namespace {
// The same include twice: each is reported at its own line.
}
#include "client/shop/Shop.h"
