#include "api/CustomJsonCodec.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace api {
namespace {

bool StartsWithIgnoreCase(const std::string& s, size_t at, const std::string& prefix) {
  if (at + prefix.size() > s.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[at + i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

// "Content-Disposition=.*filename=['"]?([^'"\s]+)['"]?$", case-insensitive, over one header line.
std::optional<std::string> MatchFileName(const std::string& line) {
  if (!StartsWithIgnoreCase(line, 0, "content-disposition=")) return std::nullopt;
  for (size_t pos = line.size(); pos-- > 20;) {  // the greedy ".*" takes the last "filename="
    if (!StartsWithIgnoreCase(line, pos, "filename=")) continue;
    std::string rest = line.substr(pos + 9);
    if (!rest.empty() && (rest[0] == '"' || rest[0] == '\'')) rest.erase(0, 1);
    if (!rest.empty() && (rest.back() == '"' || rest.back() == '\'')) rest.pop_back();
    if (rest.empty() || rest.find_first_of("\"' \t\r\n\f\v") != std::string::npos) continue;
    return rest;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CustomJsonCodec::ContentDispositionName(const HttpAnswer& answer) {
  for (const auto* group : {&answer.Headers, &answer.ContentHeaders})
    for (const auto& [name, value] : *group)
      if (auto file = MatchFileName(name + "=" + value)) return ClientUtils::SanitizeFilename(*file);
  return std::nullopt;
}

Stream CustomJsonCodec::MemoryStream(const std::string& bytes) {
  return std::make_shared<std::stringstream>(bytes, std::ios::in | std::ios::out | std::ios::binary);
}

// The server names the file; the name is only a wish. "." and "..", names with separators and
// names of files that exist already are refused, so no answer can write outside the folder or
// replace a file: the body then comes back in memory.
Stream CustomJsonCodec::SaveStream(const HttpAnswer& answer) const {
  auto name = ContentDispositionName(answer);
  if (!name || name->empty() || *name == "." || *name == ".." ||
      name->find_first_of("/\\") != std::string::npos || name->find('\0') != std::string::npos)
    return MemoryStream(answer.Body);
  std::string folder = configuration_ ? configuration_->TempFolderPath() : std::string();
  if (folder.empty()) folder = "/tmp/";
  if (folder.back() != '/') folder += '/';
  const std::string path = folder + *name;
  int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW, 0600);
  if (fd < 0) return MemoryStream(answer.Body);
  size_t written = 0;
  while (written < answer.Body.size()) {
    ssize_t n = ::write(fd, answer.Body.data() + written, answer.Body.size() - written);
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  ::close(fd);
  if (written != answer.Body.size()) return MemoryStream(answer.Body);
  Stream file = OpenFileStream(path, false);
  return file ? file : MemoryStream(answer.Body);
}

TextMultimap JoinedHeaders(HttpAnswer& answer) {
  TextMultimap headers;
  headers.Reserve(answer.Headers.size() + answer.ContentHeaders.size());
  for (auto* group : {&answer.Headers, &answer.ContentHeaders}) {
    for (auto first = group->begin(); first != group->end(); ++first) {
      const auto sameName = [&](const auto& header) { return header.first == first->first; };
      if (std::any_of(group->begin(), first, sameName)) continue;  // joined into the earlier one
      for (auto later = first + 1; later != group->end(); ++later) {
        if (!sameName(*later)) continue;
        first->second += ',';
        first->second += later->second;
      }
      headers.Add(first->first, std::move(first->second));
    }
  }
  return headers;
}

}  // namespace api
