/*
 * Checks which addresses the web and chat clients accept, by running tables of address, expected
 * verdict and label through one predicate each. A further test sends a refused address through
 * HttpGet, to show that the request function applies the check itself and answers with an error
 * result. The last test covers the escaping of a single URL component. The tests share nothing but
 * the row type, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/net/HttpClient.h"
#include "platform/net/SecureWebSocketClient.h"

using namespace platform::net;

namespace {

struct AddressCase {
  const char* address;
  bool allowed;
  const char* what;
};

}  // namespace

// The decision is taken on the scheme and host libcurl itself reads, so no spelling of an
// address can make a remote host pass for the loopback one the plain scheme is kept to.
TEST(HttpAddress, PlainHttpGoesOnlyToALoopbackHostAsLibcurlReadsIt) {
  const std::vector<AddressCase> cases = {
      {"https://api.example/helix/users", true, "https to any host"},
      {"https://api.example:8443/v1?page=1", true, "https with a port and a query"},
      {"http://127.0.0.1:8080/helix/users", true, "loopback with a port"},
      {"http://127.0.0.1/", true, "loopback without a port"},
      {"http://127.4.5.6:99/", true, "anywhere in 127/8"},
      {"http://localhost/", true, "localhost"},
      {"http://localhost:65535/x", true, "the highest port"},
      {"http://[::1]:8080/", true, "IPv6 loopback"},
      {"http://[0:0:0:0:0:0:0:1]/", true, "IPv6 loopback written out"},
      {"HTTP://LocalHost:8080/", true, "scheme and host in mixed case"},
      {"HtTpS://Api.Example/", true, "https in mixed case"},
      {"http://127.0.0.1:8080/a%20b?q=%41", true, "percent-escapes in the path and query"},
      {"http://localhost:1@evil.example/", false, "user info makes evil.example the host"},
      {"http://127.0.0.1:80@evil.example/", false, "user info with a loopback look"},
      {"http://user:pw@localhost/", false, "user info to loopback"},
      {"https://user@api.example/", false, "user info over https"},
      {"http://:@localhost/", false, "empty user info"},
      {"http://evil.example/", false, "plain http to a remote host"},
      {"http://127.0.0.1.example/", false, "loopback as a prefix of a name"},
      {"http://localhost.evil.example/", false, "localhost as a prefix of a name"},
      {"http://128.0.0.1/", false, "outside 127/8"},
      {"http://[::2]/", false, "IPv6, not loopback"},
      {"http://[::ffff:8.8.8.8]/", false, "IPv4-mapped remote"},
      {"http://%6cocalhost/", true, "a percent-encoded host is the name libcurl decodes it to"},
      {"http://%65vil.example/", false, "a percent-encoded remote host"},
      {"http://evil.example%2f@localhost/", false, "an encoded slash in user info"},
      {"http://localhost:99999/", false, "a port out of range"},
      {"ftp://localhost/", false, "another scheme"},
      {"httpx://localhost/", false, "a scheme that only starts like http"},
      {"localhost/", false, "no scheme"},
      {"http://", false, "no host"},
      {"", false, "empty"},
      {"not an address", false, "garbage"},
      {"http://local host/", false, "a blank in the host"},
  };
  // EXPECT goes on after a failure, so one run lists all the rows that broke, each with its label
  // and address.
  for (const AddressCase& c : cases) EXPECT_EQ(IsAllowedWebApiAddress(c.address), c.allowed) << c.what << ": " << c.address;
}

TEST(HttpAddress, ChatAddressesFollowTheSameRules) {
  // Here wss stands where https does above and ws where http does. The two predicates are not
  // interchangeable: an https address is refused as a chat address.
  const std::vector<AddressCase> cases = {
      {"wss://chat.example:443", true, "wss to any host"},
      {"ws://127.0.0.1:5000/", true, "ws to loopback"},
      {"WS://[::1]:5000/", true, "ws in upper case to IPv6 loopback"},
      {"ws://chat.example:80", false, "ws to a remote host"},
      {"ws://localhost:1@chat.example/", false, "user info makes chat.example the host"},
      {"wss://a:b@chat.example/", false, "user info over wss"},
      {"https://chat.example/", false, "not a chat scheme"},
  };
  for (const AddressCase& c : cases) EXPECT_EQ(IsAllowedChatAddress(c.address), c.allowed) << c.what << ": " << c.address;
}

TEST(HttpAddress, ARefusedAddressIsNeverFetched) {
  const HttpResponse response = HttpGet("http://localhost:1@evil.example/", {"X-SHARED-SECRET: s"}, 1);
  EXPECT_EQ(response.result, HttpResponse::Result::ConnectionError);
  // A connection that was tried and failed could give the same result code, so it is the text that
  // shows the address was refused by the check.
  EXPECT_EQ(response.error, "refusing an address that is neither https nor loopback");
}

TEST(HttpAddress, ComponentsAreEscapedWhole) {
  EXPECT_EQ(EscapeUrlComponent("group_id-21.chars~"), "group_id-21.chars~");
  // Separators such as & and / are escaped too, so a value can't end its own parameter or path
  // segment. A blank becomes %20, not a plus sign.
  EXPECT_EQ(EscapeUrlComponent("a&b=c#d/e?f g"), "a%26b%3Dc%23d%2Fe%3Ff%20g");
  EXPECT_EQ(EscapeUrlComponent(""), "");
}
