// The REST runtime against bare libcurl and bare JSON parsing: sequential GET round trips of a
// small record on loopback, and decoding a list of 1,000 wallet records.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <nlohmann/json.hpp>

#include "api/CustomJsonCodec.h"
#include "api/gameapi/Client.h"
#include "api/gameapi/model/Wallet.h"
#include "support/backend/LoopbackBackend.h"

namespace {

using testsupport::backend::LoopbackBackend;
using Wallet = api::gameapi::model::Wallet;

constexpr const char* kRecord = R"({"data":{"level":12,"coins":350,"name":"pel"}})";

LoopbackBackend& Server() {
  static LoopbackBackend* server = [] {
    auto* s = new LoopbackBackend();
    s->Script("GET", "/record", {200, kRecord}, 1 << 30);
    return s;
  }();
  return *server;
}

void RuntimeGet(benchmark::State& state) {
  auto& server = Server();
  auto config = std::make_shared<api::gameapi::Configuration>();
  config->BasePath = server.BaseUrl();
  api::gameapi::ApiClient client(server.BaseUrl());
  api::RequestOptions options;
  options.HeaderParameters.Add("Accept", "application/json");
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      auto response = client.Get<std::shared_ptr<Wallet>>("/record", options, config);
      benchmark::DoNotOptimize(response.Data());
    }
  }
}
BENCHMARK(RuntimeGet)->Unit(benchmark::kMillisecond)->Iterations(3);

size_t Collect(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

void BareCurlGet(benchmark::State& state) {
  auto& server = Server();
  const std::string url = server.BaseUrl() + "/record";
  CURL* handle = curl_easy_init();
  std::string body;
  curl_slist* headers = curl_slist_append(nullptr, "Accept: application/json");
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      body.clear();
      curl_easy_perform(handle);
      benchmark::DoNotOptimize(body.data());
    }
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(handle);
}
BENCHMARK(BareCurlGet)->Unit(benchmark::kMillisecond)->Iterations(3);

std::string WalletList() {
  std::string text = "[";
  for (int i = 0; i < 1000; ++i)
    text += std::string(i ? "," : "") + R"({"data":{"pel3_progress_v1":{"level":)" + std::to_string(i) +
            R"(,"coins":3.50,"pets":["cat","dog"],"at":"2026-01-02T03:04:05Z"},"extra":"x"}})";
  return text + "]";
}

void DecodeWalletList(benchmark::State& state) {
  const std::string text = WalletList();
  using List = std::shared_ptr<std::vector<std::shared_ptr<Wallet>>>;
  for (auto _ : state) {
    List list = api::JsonValue<List>::Read(api::jsontree::Parse(text));
    benchmark::DoNotOptimize(list->size());
  }
}
BENCHMARK(DecodeWalletList)->Unit(benchmark::kMicrosecond);

void BareJsonParseWalletList(benchmark::State& state) {
  const std::string text = WalletList();
  for (auto _ : state) {
    auto tree = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(tree.size());
  }
}
BENCHMARK(BareJsonParseWalletList)->Unit(benchmark::kMicrosecond);

}  // namespace
