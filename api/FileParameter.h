#pragma once
// One file of a request or an answer.
#include <iosfwd>
#include <memory>
#include <string>

namespace api {

using Stream = std::shared_ptr<std::iostream>;

class FileParameter {
 public:
  FileParameter() = default;
  // A file stream (FileStream) carries its path as the name.
  FileParameter(Stream content);  // NOLINT: a stream converts implicitly
  FileParameter(std::string filename, Stream content);
  FileParameter(std::string filename, std::string contentType, Stream content);

  std::string Name = "no_name_provided";
  std::string ContentType = "application/octet-stream";
  Stream Content;
};

// A stream over a file on disk that knows its path.
Stream OpenFileStream(const std::string& path, bool truncate);
const std::string* FileStreamPath(const Stream& stream);

}  // namespace api
