/*
 * Two small HTTP servers and a scripted browser play out a sign-in without the real service. The
 * browser asks the authorize page, gets a redirect whose fragment carries the outcome, loads the
 * client's listener page and posts the full address back to it. The web API separately answers the
 * user lookup that needs the granted token. Both servers wrap LocalHttpServer, whose handlers run
 * on other threads than the test, so the outcomes are atomic and the recorded requests are locked.
 */
#include "tests/support/stream/FakeStreamWeb.h"

#include <httplib.h>

#include <utility>

namespace testsupport {

// Serves GET requests for every path through one handler, which therefore has to reject unknown
// paths itself.
class LocalHttpServer {
 public:
  explicit LocalHttpServer(httplib::Server::Handler handler) : handler_(std::move(handler)) {}
  // Stopping makes listen_after_bind return; without it the join would wait forever.
  ~LocalHttpServer() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  bool Start() {
    server_.Get(".*", handler_);
    // Binding happens before the thread starts, so the port is known, and Address valid, when
    // Start returns.
    const int bound = server_.bind_to_any_port("127.0.0.1");
    if (bound <= 0) return false;
    port_ = static_cast<uint16_t>(bound);
    // The loop after this holds Start back until the server reports that it is running.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    return true;
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server::Handler handler_;
  httplib::Server server_;
  std::thread thread_;
  uint16_t port_ = 0;
};

bool ParseHttpAddress(const std::string& url, HttpAddress& out) {
  static const std::string scheme = "http://";
  if (url.rfind(scheme, 0) != 0) return false;
  std::string rest = url.substr(scheme.size());
  // The fragment is cut off first, so a slash or colon inside it is not taken for part of the path
  // or port.
  if (const size_t hash = rest.find('#'); hash != std::string::npos) {
    out.fragment = rest.substr(hash + 1);
    rest.resize(hash);
  }
  const size_t slash = rest.find('/');
  std::string authority = rest.substr(0, slash);
  out.target = slash == std::string::npos ? "/" : rest.substr(slash);
  if (const size_t colon = authority.find(':'); colon != std::string::npos) {
    out.port = static_cast<uint16_t>(std::stoi(authority.substr(colon + 1)));
    authority.resize(colon);
  }
  out.host = authority;
  return !out.host.empty();
}

std::string QueryValue(const std::string& url, const std::string& key) {
  for (size_t at = url.find(key + "="); at != std::string::npos; at = url.find(key + "=", at + 1)) {
    // The key must start a parameter: looking for "state" in "?xstate=1&state=2" skips the first
    // match and returns "2". '#' counts as a start too, so values in a redirect's fragment are
    // found.
    if (at > 0 && url[at - 1] != '?' && url[at - 1] != '&' && url[at - 1] != '#') continue;
    const size_t start = at + key.size() + 1;
    return url.substr(start, url.find('&', start) - start);
  }
  return "";
}

// "chat%3Aread+x" becomes "chat:read x". A '%' with fewer than two characters after it is kept as
// it stands.
std::string UrlDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(text[i] == '+' ? ' ' : text[i]);
    }
  }
  return out;
}

// ---- authorize page -----------------------------------------------------------------------

FakeStreamAuthorizePage::FakeStreamAuthorizePage(std::string clientId, std::string token)
    : clientId_(std::move(clientId)), token_(std::move(token)) {}

FakeStreamAuthorizePage::~FakeStreamAuthorizePage() = default;

bool FakeStreamAuthorizePage::Start() {
  server_ = std::make_unique<LocalHttpServer>([this](const httplib::Request& request, httplib::Response& response) {
    std::string query;
    // Rebuilt from the parsed parameters, so the values are unescaped and their order is the
    // container's, not necessarily the sender's.
    for (const auto& [key, value] : request.params) query += (query.empty() ? "" : "&") + key + "=" + value;
    {
      std::lock_guard lock(mutex_);
      // Recorded before the checks, so refused requests show up as well.
      requests_.push_back(request.path + "?" + query);
    }
    const std::string redirect = request.get_param_value("redirect_uri");
    // The redirect must lead to localhost with an explicit port, where the client's listener
    // waits; anything else gets 400 and no redirect.
    if (request.path != "/oauth2/authorize" || request.get_param_value("client_id") != clientId_ ||
        request.get_param_value("response_type") != "token" || redirect.rfind("http://localhost:", 0) != 0) {
      response.status = 400;
      return;
    }
    std::string state = request.get_param_value("state");
    std::string fragment;
    switch (outcome.load()) {
      case Outcome::Grant:
        fragment = "access_token=" + token_ + "&scope=chat%3Aread+chat%3Aedit&state=" + state + "&token_type=bearer";
        break;
      case Outcome::Deny:
        fragment = "error=access_denied&error_description=The+user+denied+you+access&state=" + state;
        break;
      case Outcome::ForeignState:
        // The added "1" makes the state differ from the one sent, whatever that was: "abc" comes
        // back as "1abc".
        fragment = "access_token=" + token_ + "&scope=chat%3Aread+chat%3Aedit&state=1" + state + "&token_type=bearer";
        break;
    }
    response.status = 302;
    // Browsers do not send a fragment to the server, which is why the listener's page has to post
    // its address back.
    response.set_header("Location", redirect + "#" + fragment);
  });
  return server_->Start();
}

std::string FakeStreamAuthorizePage::Address() const { return server_ ? server_->Address() : ""; }

std::vector<std::string> FakeStreamAuthorizePage::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// ---- web API ------------------------------------------------------------------------------

FakeStreamWebApi::FakeStreamWebApi(std::string clientId, std::string token, std::string displayName)
    : clientId_(std::move(clientId)), token_(std::move(token)), displayName_(std::move(displayName)) {}

FakeStreamWebApi::~FakeStreamWebApi() = default;

bool FakeStreamWebApi::Start() {
  server_ = std::make_unique<LocalHttpServer>([this](const httplib::Request& request, httplib::Response& response) {
    // Counts every GET, including those answered with 404 or 401.
    ++lookups_;
    const bool authorized = request.get_header_value("Authorization") == "Bearer " + token_ &&
                            request.get_header_value("Client-Id") == clientId_;
    // The path is checked before the authorization, so a wrong path gives 404 even with a bad
    // token. A query is refused as well: the user is found by the token alone.
    if (request.path != "/helix/users" || !request.params.empty()) {
      response.status = 404;
      return;
    }
    const Outcome now = outcome.load();
    if (!authorized || now == Outcome::Unauthorized) {
      response.status = 401;
      response.set_content(R"({"error":"Unauthorized","status":401,"message":"Invalid OAuth token"})", "application/json");
      return;
    }
    // The JSON breaks off in the middle under a success status, so the client's parser has to
    // notice the failure.
    if (now == Outcome::Garbled) {
      response.set_content(R"({"data":[{"display_name":)", "application/json");
    } else if (now == Outcome::NoUsers) {
      response.set_content(R"({"data":[]})", "application/json");
    } else {
      response.set_content(R"({"data":[{"id":"1001","login":")" + displayName_ + R"(","display_name":")" + displayName_ +
                               R"(","type":"","broadcaster_type":""}]})",
                           "application/json");
    }
  });
  return server_->Start();
}

std::string FakeStreamWebApi::Address() const { return server_ ? server_->Address() : ""; }

// ---- browser ------------------------------------------------------------------------------

LoopbackBrowser::~LoopbackBrowser() { Finish(); }

// The thread takes its own copy of the address, since it can outlive the caller's string. The
// result is true even when the visit fails later; the journal tells how it went.
bool LoopbackBrowser::Launch(const std::string& url) {
  ++launches_;
  visits_.emplace_back([this, url] { Visit(url); });
  return true;
}

// Joined threads stay in the list but are no longer joinable, so the destructor can call this
// again after a test has.
void LoopbackBrowser::Finish() {
  for (auto& visit : visits_)
    if (visit.joinable()) visit.join();
}

std::string LoopbackBrowser::Journal() const {
  std::lock_guard lock(mutex_);
  return journal_;
}

void LoopbackBrowser::Note(const std::string& line) {
  std::lock_guard lock(mutex_);
  journal_ += line + "\n";
}

// Plays the browser's steps in order and gives up at the first that fails, leaving a note for the
// journal.
void LoopbackBrowser::Visit(const std::string& url) {
  auto connect = [](const HttpAddress& a) {
    // The loopback listener binds 127.0.0.1; a browser that resolves "localhost" reaches it there.
    return std::make_unique<httplib::Client>(a.host == "localhost" ? "127.0.0.1" : a.host, a.port);
  };
  HttpAddress authorize;
  if (!ParseHttpAddress(url, authorize)) {
    Note("not an address this browser opens: " + url);
    return;
  }
  // The client does not follow redirects by default, so the 302 and its Location can be read here.
  auto authorizeResult = connect(authorize)->Get(authorize.target);
  if (!authorizeResult || authorizeResult->status != 302) {
    Note("authorize page: no redirect");
    return;
  }
  const std::string location = authorizeResult->get_header_value("Location");
  HttpAddress redirect;
  if (!ParseHttpAddress(location, redirect)) {
    Note("authorize page: bad redirect " + location);
    return;
  }
  auto listener = connect(redirect);
  // The target excludes the fragment, so the listener learns the outcome only from the later post.
  auto page = listener->Get(redirect.target);
  if (!page || page->status != 200) {
    Note("redirect page: not served");
    return;
  }
  // The page's script: xhr.open("POST", "<target>"); xhr.send(window.location). The target is
  // a relative reference, resolved against the page's own address.
  static const std::string open = "xhr.open(\"POST\", \"";
  const size_t at = page->body.find(open);
  // When the opening text is missing, end becomes npos too, so one test covers both a missing
  // script and an unclosed string.
  const size_t end = at == std::string::npos ? at : page->body.find('"', at + open.size());
  if (end == std::string::npos) {
    Note("redirect page: no script");
    return;
  }
  // The reference is resolved against the root: "done" in the script is posted to "/done".
  const std::string target = "/" + page->body.substr(at + open.size(), end - at - open.size());
  // The body is the whole redirect address with its fragment, which stands for window.location.
  auto posted = listener->Post(target, location, "text/plain;charset=UTF-8");
  Note(std::string("posted the page's address: ") + (posted ? std::to_string(posted->status) : "no answer"));
}

}  // namespace testsupport
