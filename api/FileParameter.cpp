/*
 * Opens disk streams whose concrete type keeps the path, so that a file parameter can take its
 * name from a plain Stream.
 */
#include "api/FileParameter.h"

#include <fstream>

namespace api {
namespace {

class PathFileStream : public std::fstream {
 public:
  PathFileStream(const std::string& path, std::ios::openmode mode) : std::fstream(path, mode), path_(path) {}
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

FileParameter::FileParameter(Stream content) : Content(std::move(content)) {
  // Reads Content because content is already moved from; a stream without a path keeps the default
  // name.
  if (const std::string* path = FileStreamPath(Content)) Name = *path;
}
FileParameter::FileParameter(std::string filename, Stream content)
    : Name(std::move(filename)), Content(std::move(content)) {}
FileParameter::FileParameter(std::string filename, std::string contentType, Stream content)
    : Name(std::move(filename)), ContentType(std::move(contentType)), Content(std::move(content)) {}

Stream OpenFileStream(const std::string& path, bool truncate) {
  auto mode = std::ios::in | std::ios::out | std::ios::binary;
  // Without trunc a missing file fails to open and gives null; with it the file is created or
  // emptied.
  if (truncate) mode |= std::ios::trunc;
  auto s = std::make_shared<PathFileStream>(path, mode);
  if (!s->is_open()) return nullptr;
  return s;
}

// The pointer leads into the stream object and is valid only while that lives.
const std::string* FileStreamPath(const Stream& stream) {
  auto* file = dynamic_cast<PathFileStream*>(stream.get());
  return file ? &file->Path() : nullptr;
}

}  // namespace api
