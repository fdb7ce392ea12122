// The REST runtime against bare libcurl and bare JSON parsing: sequential GET round trips of a
// small record on loopback, and decoding a list of 1,000 wallet records.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "Goal.h"
#include "api/CustomJsonCodec.h"
#include "api/gameapi/Client.h"
#include "api/gameapi/model/Wallet.h"
#include "loopback/LoopbackBackend.h"

namespace {

using loopback::LoopbackBackend;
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

size_t Collect(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// 1,000 GETs of a small record through the runtime, then the same request through one reused
// bare libcurl handle, alternately; "ratio" compares the fastest round of each (the goal is <= 1.1),
// which keeps the figure steady on a busy machine.
void RuntimeVsBareCurlGet(benchmark::State& state) {
  auto& server = Server();
  auto config = std::make_shared<api::gameapi::Configuration>();
  config->BasePath = server.BaseUrl();
  api::gameapi::ApiClient client(server.BaseUrl());
  api::RequestOptions options;
  options.HeaderParameters.Add("Accept", "application/json");

  const std::string url = server.BaseUrl() + "/record";
  CURL* handle = curl_easy_init();
  std::string body;
  // The same request on the wire: the runtime sends the configuration's User-Agent too.
  curl_slist* headers = nullptr;
  if (config->UserAgent) headers = curl_slist_append(headers, ("User-Agent: " + *config->UserAgent).c_str());
  headers = curl_slist_append(headers, "Accept: application/json");
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);

  using Clock = std::chrono::steady_clock;
  double bestRuntime = 1e300, bestBare = 1e300;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < 1000; ++i) {
      auto response = client.Get<std::shared_ptr<Wallet>>("/record", options, config);
      benchmark::DoNotOptimize(response.Data());
    }
    auto t1 = Clock::now();
    for (int i = 0; i < 1000; ++i) {
      body.clear();
      curl_easy_perform(handle);
      benchmark::DoNotOptimize(body.data());
    }
    auto t2 = Clock::now();
    bestRuntime = std::min(bestRuntime, std::chrono::duration<double, std::milli>(t1 - t0).count());
    bestBare = std::min(bestBare, std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  bench::ReportRatio(state, "ms", bestRuntime, bestBare, 1.1);
  curl_slist_free_all(headers);
  curl_easy_cleanup(handle);
}
BENCHMARK(RuntimeVsBareCurlGet)->Unit(benchmark::kMillisecond)->Iterations(bench::Rounds(10));

std::string WalletList() {
  std::string text = "[";
  for (int i = 0; i < 1000; ++i)
    text += std::string(i ? "," : "") + R"({"data":{"pel3_progress_v1":{"level":)" + std::to_string(i) +
            R"(,"coins":3.50,"pets":["cat","dog"],"at":"2026-01-02T03:04:05Z"},"extra":"x"}})";
  return text + "]";
}

// Decoding a list of 1,000 wallet records against bare JSON parsing of the same text; "ratio"
// compares the fastest round of each (the goal is <= 2).
void DecodeVsBareJsonWalletList(benchmark::State& state) {
  const std::string text = WalletList();
  using List = std::shared_ptr<std::vector<std::shared_ptr<Wallet>>>;
  using Clock = std::chrono::steady_clock;
  double bestDecode = 1e300, bestBare = 1e300;
  for (auto _ : state) {
    auto t0 = Clock::now();
    List list = api::JsonValue<List>::Read(api::jsontree::Parse(text));
    benchmark::DoNotOptimize(list->size());
    auto t1 = Clock::now();
    auto tree = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(tree.size());
    auto t2 = Clock::now();
    bestDecode = std::min(bestDecode, std::chrono::duration<double, std::micro>(t1 - t0).count());
    bestBare = std::min(bestBare, std::chrono::duration<double, std::micro>(t2 - t1).count());
  }
  bench::ReportRatio(state, "us", bestDecode, bestBare, 2);
}
BENCHMARK(DecodeVsBareJsonWalletList)->Unit(benchmark::kMillisecond)->Iterations(bench::Rounds(200));

}  // namespace
