#pragma once
// The local home server's shop: it sells from the client's own catalogue (content/ShopData.json)
// for Zire Points, checking the product, the quantity, the owned maximum and the balance with
// counts and prices in 64 bits, and answers each purchase with a ProductPurchaseResult: a grant
// (the items, then the new balance) or a refusal with its code that changes nothing. A few
// redeem codes of its own grant a package once per account. CreatorListService stands in for
// the creator-attribution web service that the shop checks creator codes against.
//
// Purchases and codes are values only: looked up in the tables, never used as a path or a
// command. A code is never logged.
//
// HomeShopSales is not thread-safe: the home server calls it under its own lock.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/logging/Logging.h"
#include "protocol/home/HomeEnums.h"
#include "protocol/home/ShopRecords.h"

namespace testserver {

class HomeShopSales {
 public:
  using Category = Home::Shared::Enums::ItemTypeCategory;
  struct Frame {
    Home::IncomingMessageType type;
    std::string json;
  };
  struct Product {
    Category category = Category::Undefined;
    int32_t id = 0;
    int64_t price = 0;
    int32_t maxQuantity = 1;  // -1: no limit
    int32_t multiplier = 1;
    bool forSale = true;
  };
  // A redeem code's package.
  struct RedeemPackage {
    int32_t packageId = 0;
    std::vector<Home::Shop::ProductItem> items;
  };

  // The codes every local server knows (12 characters, as the shop's code box takes them).
  static const std::map<std::string, RedeemPackage>& RedeemCodes();

  HomeShopSales(ILogger& logger, int64_t balance);

  // Reads the catalogue text; false (logged) when it does not read, and the shop then sells
  // nothing. Products without a product id or a price are not for sale.
  bool LoadCatalogue(const std::string& shopDataJson);
  void Own(Category category, int32_t id, int32_t quantity);
  // Zire Points granted outside a sale (the cauldron's).
  void Credit(int64_t amount) { balance_ += amount; }

  // The frames that answer one PurchaseProduct or RedeemCode body; none for a body that does
  // not read (logged).
  std::vector<Frame> Purchase(const std::string& body);
  std::vector<Frame> Redeem(const std::string& body);

  int64_t Balance() const { return balance_; }
  int32_t Owned(Category category, int32_t id) const;
  // Every id of the category the account owns, with its count, in id order.
  std::map<int32_t, int32_t> OwnedOf(Category category) const;
  std::optional<Product> ProductOf(int32_t productId) const;

 private:
  Home::Shop::ResultCode Check(const Product& product, int32_t quantity) const;
  Frame BalanceFrame() const;

  ILogger& logger_;
  int64_t balance_ = 0;
  std::map<int32_t, Product> products_;                     // by product id
  std::map<std::pair<Category, int32_t>, int32_t> owned_;  // (category, id) -> count
  std::set<std::string> usedCodes_;
};

}  // namespace testserver

namespace httplib {
class Server;
}

namespace testserver {

// A local creator-attribution service for the shop's creator codes, over plain HTTP on
// 127.0.0.1: the paged creator list of one group, for requests that carry its shared key.
// A request with another key is answered 401 and logged (without either key).
struct CreatorListOptions {
  std::string key;      // the shared secret the requests must carry
  std::string groupId = "zire_local_creators_0";
  // Creator n (from 1) has the id "creator-n", the name "Creator n" and the code "creatorn",
  // unless names are given (then the code is the name without blanks, in lower case).
  int creators = 3;
  std::vector<std::string> names;
  // The total the answers report; the real count unless set (a service that claims more).
  std::optional<int> reportedTotal;
};

class CreatorListService {
 public:
  CreatorListService(ILogger& logger, CreatorListOptions options);
  ~CreatorListService();
  bool Start();
  void Stop();
  uint16_t Port() const { return port_; }
  std::string Address() const;  // http://127.0.0.1:<port>
  // The page numbers asked for, in order.
  std::vector<int> RequestedPages() const;

 private:
  ILogger& logger_;
  CreatorListOptions options_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> listenEnded_{false};
  uint16_t port_ = 0;
  mutable std::mutex mutex_;
  std::vector<int> pages_;
};

}  // namespace testserver
