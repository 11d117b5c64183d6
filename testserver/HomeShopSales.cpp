/*
 * Sells catalogue products against a balance, grants packages for redeem codes, and runs a small
 * local HTTP server that pages through a list of creators. LoadCatalogue fills the product table;
 * Purchase looks a product up there, lets Check decide, and only then changes the balance and the
 * owned counts. Redeem adds to the same owned counts through Own but leaves the balance alone.
 * Both return the frames to send, in order, and an empty list when the body cannot be read. The
 * creator server is separate from the sales: its handler runs on the HTTP library's threads, so
 * the page log it shares with callers is kept under a mutex.
 */
#include "testserver/HomeShopSales.h"

#include <algorithm>
#include <cctype>
#include <httplib.h>
#include <limits>

#include "foundation/json/JsonSerialization.h"
#include "protocol/home/IncomingShopMessages.h"
#include "protocol/home/OutgoingShopMessages.h"

namespace testserver {

namespace {

using Category = HomeShopSales::Category;
using Home::Shop::ResultCode;
namespace in = Home::Messages::Incoming;
namespace out = Home::Messages::Outgoing;

// The catalogue's lists and the category of their items.
const std::pair<const char*, Category> kLists[] = {
    {"shopCharacters", Category::Character},
    {"shopCharacterSkins", Category::CharacterSkin},
    {"shopPets", Category::Pet},
    {"shopAccountItems", Category::AccountItem},
    {"shopHouses", Category::House},
    {"shopAccountFeatures", Category::AccountFeature},
    {"shopWallpapers", Category::Wallpaper},
    {"shopFloors", Category::Flooring},
    {"shopTrims", Category::Trim},
    {"shopFloorDecorations", Category::FloorDecoration},
    {"shopCornerDecorations", Category::CornerDecoration},
    {"shopWallDecorations", Category::WallDecoration},
    {"shopPathways", Category::Pathway},
    {"shopLawnDecorations", Category::LawnDecoration},
    {"shopDeathAnimations", Category::DeathAnimation},
    {"shopMaps", Category::Map},
    {"shopScrolls", Category::Scroll},
    {"shopCursedScrolls", Category::CursedScroll},
    {"shopPacks", Category::Pack},
    {"shopTrinketBoostOrSkips", Category::TrinketBoostOrSkip},
};

// Gives the fallback when the key is missing or its value is not a whole number, such as 1.5 or
// "12". The range is tested in 64 bits before the cast, so 3000000000 yields the fallback and not
// a wrapped negative number.
int32_t IntOr(const nlohmann::json& record, const char* key, int32_t fallback) {
  const auto it = record.find(key);
  if (it == record.end() || !it->is_number_integer()) return fallback;
  const int64_t value = it->get<int64_t>();
  return value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max() ? fallback
                                                                                                   : static_cast<int32_t>(value);
}

// Trims blanks at both ends and turns letters to upper case, so " abc1 " becomes "ABC1". Blanks
// inside the code stay, and a code of nothing but blanks becomes empty.
std::string Canonical(std::string code) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  code.erase(code.begin(), std::find_if_not(code.begin(), code.end(), blank));
  code.erase(std::find_if_not(code.rbegin(), code.rend(), blank).base(), code.end());
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return code;
}

}  // namespace

// Keys must be written the way Canonical leaves a code, in upper case and without outer blanks, or
// Redeem will never find them. The map is built once and lives as long as the program, so
// iterators into it stay valid.
const std::map<std::string, HomeShopSales::RedeemPackage>& HomeShopSales::RedeemCodes() {
  static const std::map<std::string, RedeemPackage> codes = {
      {"LANTERNPET02", {9001, {{Category::Pet, 2, 1}}}},
      {"HEARTHWALL01", {9002, {{Category::Wallpaper, 1, 1}, {Category::Flooring, 1, 1}}}},
      {"BLESSING0003", {9003, {{Category::Scroll, 3, 2}}}},
  };
  return codes;
}

HomeShopSales::HomeShopSales(ILogger& logger, int64_t balance) : logger_(logger), balance_(balance) {}

bool HomeShopSales::LoadCatalogue(const std::string& shopDataJson) {
  // Cleared before parsing, so a catalogue that fails to load leaves no products from an earlier
  // one on sale.
  products_.clear();
  // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
  // ends in the warning below.
  const nlohmann::json root = nlohmann::json::parse(shopDataJson, nullptr, false);
  const nlohmann::json* shop = root.is_object() && root.contains("shop") ? &root["shop"] : nullptr;
  if (!shop || !shop->is_object()) {
    logger_.LogWarning("HomeShopSales: the shop catalogue does not read; nothing is for sale");
    return false;
  }
  for (const auto& [list, category] : kLists) {
    const auto it = shop->find(list);
    if (it == shop->end() || !it->is_array()) continue;
    for (const nlohmann::json& record : *it) {
      if (!record.is_object()) continue;
      const int32_t productId = IntOr(record, "TPProductId", 0);
      if (productId <= 0) continue;
      Product product;
      product.category = category;
      product.id = IntOr(record, "id", 0);
      product.price = IntOr(record, "ZeraPoints", 0);
      // A missing limit means one per account, while a negative one means no limit, as Check skips
      // its quantity test then.
      product.maxQuantity = IntOr(record, "MaxQuantity", 1);
      // Held at 1 or more, since a multiplier of zero would take the money and add nothing to the
      // owned items.
      product.multiplier = std::max(1, IntOr(record, "Multiplier", 1));
      // Products that are free or hidden are still stored, so buying one is answered with
      // NotAvailable and not with UnknownProduct.
      product.forSale = product.price > 0 && !record.value("HideFromShop", false) && !record.value("IsReferAFriend", false);
      // emplace keeps the first entry: if two records share a product id, the one met earlier in
      // the order of kLists wins.
      products_.emplace(productId, product);
    }
  }
  logger_.Log("HomeShopSales: " + std::to_string(products_.size()) + " products for sale");
  return true;
}

// Adds to what is there; a pair not seen before starts from zero.
void HomeShopSales::Own(Category category, int32_t id, int32_t quantity) { owned_[{category, id}] += quantity; }

int32_t HomeShopSales::Owned(Category category, int32_t id) const {
  const auto it = owned_.find({category, id});
  return it == owned_.end() ? 0 : it->second;
}

std::map<int32_t, int32_t> HomeShopSales::OwnedOf(Category category) const {
  std::map<int32_t, int32_t> ids;
  for (const auto& [key, count] : owned_)
    if (key.first == category && count > 0) ids[key.second] = count;
  return ids;
}

std::optional<HomeShopSales::Product> HomeShopSales::ProductOf(int32_t productId) const {
  const auto it = products_.find(productId);
  return it == products_.end() ? std::nullopt : std::optional<Product>(it->second);
}

// The first failing test decides the answer: availability, then the limit, then the money. Nothing
// is changed here, so Purchase can call it before committing to a sale.
ResultCode HomeShopSales::Check(const Product& product, int32_t quantity) const {
  // The lower bound on quantity matters for the balance: a negative quantity would pass both later
  // tests, and its negative cost would then add money when subtracted.
  if (!product.forSale || quantity < 1) return ResultCode::NotAvailable;
  const int64_t owned = Owned(product.category, product.id);
  const int64_t items = static_cast<int64_t>(quantity) * product.multiplier;
  // The limit counts single items, not purchases. Owning 1 and buying 2 with a multiplier of 3
  // makes 7, which a limit of 5 refuses with MaxQuantity. AlreadyOwned is kept for products
  // limited to one that the account has; asking for 2 of such a product while owning none gives
  // MaxQuantity.
  if (product.maxQuantity >= 0 && owned + items > product.maxQuantity)
    return owned >= product.maxQuantity && product.maxQuantity <= 1 ? ResultCode::AlreadyOwned : ResultCode::MaxQuantity;
  // 64 bits: a 32-bit price times a 32-bit quantity cannot wrap round into something affordable.
  if (product.price * quantity > balance_) return ResultCode::InsufficientFunds;
  return ResultCode::Eligible;
}

HomeShopSales::Frame HomeShopSales::BalanceFrame() const {
  in::UpdateZeraPointsPayloadPod points;
  // The balance is kept in 64 bits but sent in 32, so 3000000000 goes out as 2147483647 instead of
  // wrapping; the kept balance is not altered.
  points.ZeraPoints = static_cast<int32_t>(std::clamp<int64_t>(balance_, 0, std::numeric_limits<int32_t>::max()));
  points.Source = static_cast<int32_t>(Server::Shared::State::CurrencySource::SHOP);
  points.Type = 1;
  return {Home::IncomingMessageType::UpdateZeraPoints, JsonSerialization::Serialize(points)};
}

std::vector<HomeShopSales::Frame> HomeShopSales::Purchase(const std::string& body) {
  std::optional<out::PurchaseProductPayload> request;
  try {
    request = JsonSerialization::Deserialize<out::PurchaseProductPayload>(body);
  } catch (const JsonError&) {
  }
  if (!request) {
    logger_.LogWarning("HomeShopSales: a PurchaseProduct body does not read (" + std::to_string(body.size()) + " bytes); dropped");
    return {};
  }
  in::ProductPurchaseResultPod result;
  result.ProductID = request->ProductID;
  result.Quantity = request->Quantity;
  result.Source = static_cast<int32_t>(Home::Shop::ResultSource::Shop);
  const std::optional<Product> product = ProductOf(request->ProductID);
  // An id missing from the catalogue never reaches Check, so the product may be dereferenced once
  // the code is Eligible.
  const ResultCode code = product ? Check(*product, request->Quantity) : ResultCode::UnknownProduct;
  result.Result = static_cast<int32_t>(code);
  std::vector<Frame> frames;
  if (code != ResultCode::Eligible) {
    logger_.Log("HomeShopSales: refused product " + std::to_string(request->ProductID) + " x" + std::to_string(request->Quantity) +
                ": " + Home::Shop::ToString(code));
    frames.push_back({Home::IncomingMessageType::ProductPurchaseResult, JsonSerialization::Serialize(result)});
    return frames;
  }
  // Check has just shown that the cost fits the balance, so this cannot take it below zero.
  balance_ -= product->price * request->Quantity;
  Own(product->category, product->id, request->Quantity * product->multiplier);
  // The client multiplies each line by the purchase's quantity.
  result.PackageItems.push_back({product->category, product->id, product->multiplier});
  logger_.Log("HomeShopSales: sold product " + std::to_string(request->ProductID) + " x" + std::to_string(request->Quantity) +
              "; balance " + std::to_string(balance_));
  frames.push_back({Home::IncomingMessageType::ProductPurchaseResult, JsonSerialization::Serialize(result)});
  frames.push_back(BalanceFrame());
  return frames;
}

std::vector<HomeShopSales::Frame> HomeShopSales::Redeem(const std::string& body) {
  std::optional<out::RedeemCodePayload> request;
  try {
    request = JsonSerialization::Deserialize<out::RedeemCodePayload>(body);
  } catch (const JsonError&) {
  }
  if (!request) {
    logger_.LogWarning("HomeShopSales: a RedeemCode body does not read; dropped");
    return {};
  }
  // The same canonical form serves the lookup and usedCodes_, so a code typed again in other
  // letter case still counts as used.
  const std::string code = Canonical(request->RedeemCode);
  const auto known = RedeemCodes().find(code);
  Home::Shared::Enums::RedeemResult status = Home::Shared::Enums::RedeemResult::Success;
  if (known == RedeemCodes().end())
    status = Home::Shared::Enums::RedeemResult::Failed;
  else if (usedCodes_.count(code))
    status = Home::Shared::Enums::RedeemResult::AlreadyUsed;
  in::RedeemMessageMessagePod answer;
  answer.Status = static_cast<int32_t>(status);
  std::vector<Frame> frames;
  if (status != Home::Shared::Enums::RedeemResult::Success) {
    // Only the outcome is logged, not the code that was typed.
    logger_.Log("HomeShopSales: refused a redeem code: " + Home::Shared::Enums::ToString(status));
    frames.push_back({Home::IncomingMessageType::RedeemMessage, JsonSerialization::Serialize(answer)});
    return frames;
  }
  // Used codes belong to this object as a whole; the request names no account, so a code works
  // once for everyone served by it.
  usedCodes_.insert(code);
  in::PackageGrantResultPod grant;
  grant.PackageID = known->second.packageId;
  grant.Quantity = 1;
  grant.Source = static_cast<int32_t>(Home::Shop::PackageSource::RedeemCode);
  grant.PackageItems = known->second.items;
  // Item quantities are added as they stand, so a line with quantity 2 raises the owned count by
  // 2.
  for (const Home::Shop::ProductItem& item : grant.PackageItems) Own(item.ItemType, item.ItemID, item.ItemQuantity);
  logger_.Log("HomeShopSales: granted package " + std::to_string(grant.PackageID) + " for a redeem code");
  frames.push_back({Home::IncomingMessageType::PackageGrant, JsonSerialization::Serialize(grant)});
  frames.push_back({Home::IncomingMessageType::RedeemMessage, JsonSerialization::Serialize(answer)});
  return frames;
}


CreatorListService::CreatorListService(ILogger& logger, CreatorListOptions options)
    : logger_(logger), options_(std::move(options)) {}

// Stopping here is required, as destroying a std::thread that is still joinable ends the program.
CreatorListService::~CreatorListService() { Stop(); }

std::string CreatorListService::Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

// Returns a copy made under the lock, because a request may append to pages_ at the same time.
// Refused requests are not in it.
std::vector<int> CreatorListService::RequestedPages() const {
  std::lock_guard lock(mutex_);
  return pages_;
}

bool CreatorListService::Start() {
  // server_ doubles as the running flag: a second Start changes nothing, and Stop or a failed bind
  // resets it so that Start can be tried again.
  if (server_) return true;
  std::vector<nlohmann::json> creators;
  // Given names take precedence over the plain count. Without them the entries are called "Creator
  // 1", "Creator 2" and so on, and the loop below turns the first into the code "creator1".
  const int count = options_.names.empty() ? options_.creators : static_cast<int>(options_.names.size());
  for (int n = 1; n <= count; ++n) {
    std::string name = options_.names.empty() ? "Creator " + std::to_string(n) : options_.names[n - 1];
    std::string code;
    for (char c : name)
      if (c != ' ') code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    creators.push_back({{"id", "creator-" + std::to_string(n)}, {"logoImage", ""}, {"name", name}, {"nexusUrl", code}, {"profileImage", ""}});
  }
  server_ = std::make_unique<httplib::Server>();
  // The list is captured by copy because the handler goes on running after Start has returned and
  // its local variables are gone.
  server_->Get("/v1/attributions/creators", [this, creators](const httplib::Request& request, httplib::Response& response) {
    if (request.get_header_value("X-SHARED-SECRET") != options_.key) {
      logger_.LogWarning("CreatorListService: refused a request without the shared key");
      response.status = 401;
      return;
    }
    // Both start at zero so that a missing or unreadable number, which makes std::stoi throw,
    // falls into the refusal for values below 1.
    int page = 0, pageSize = 0;
    try {
      page = std::stoi(request.get_param_value("page"));
      pageSize = std::stoi(request.get_param_value("pageSize"));
    } catch (const std::exception&) {
    }
    if (page < 1 || pageSize < 1 || request.get_param_value("groupId") != options_.groupId) {
      response.status = 400;
      return;
    }
    {
      std::lock_guard lock(mutex_);
      pages_.push_back(page);
    }
    nlohmann::json list = nlohmann::json::array();
    // Pages count from 1: page 3 with a size of 10 starts at index 20 and ends before 30. A page
    // past the end is answered with an empty list, not an error.
    const size_t first = static_cast<size_t>(page - 1) * static_cast<size_t>(pageSize);
    for (size_t i = first; i < creators.size() && i < first + static_cast<size_t>(pageSize); ++i) list.push_back(creators[i]);
    // currentPageSize is the number of entries really sent, which on the last page can be less
    // than the size asked for. totalCount follows reportedTotal when that is set, so it can differ
    // from the real length of the list.
    const nlohmann::json body = {{"currentPage", page},
                                 {"currentPageSize", list.size()},
                                 {"totalCount", options_.reportedTotal.value_or(static_cast<int>(creators.size()))},
                                 {"creators", list}};
    response.set_content(body.dump(), "application/json");
  });
  // Binding happens before the thread starts, so the port the system picked is already known when
  // Address is used.
  const int port = server_->bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    logger_.LogError("CreatorListService: cannot listen on 127.0.0.1");
    server_.reset();
    return false;
  }
  port_ = static_cast<uint16_t>(port);
  // Reset before the thread exists; a true value left from an earlier run would end the wait below
  // too soon.
  listenEnded_ = false;
  // Start then waits until the server is running. The thread also sets listenEnded_ once listening
  // returns, so a listen that fails at once does not leave Start waiting forever.
  thread_ = std::thread([this] {
    server_->listen_after_bind();
    listenEnded_ = true;
  });
  while (!server_->is_running() && !listenEnded_) std::this_thread::yield();
  logger_.Log("CreatorListService: " + std::to_string(creators.size()) + " creators on " + Address());
  return true;
}

// The order matters: stop makes the listening call return, join waits for the thread to finish,
// and only then may the server object it uses be destroyed. Calling this again, or before Start,
// does nothing.
void CreatorListService::Stop() {
  if (!server_) return;
  server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

}  // namespace testserver
