#include "sheet/xlsx/template_package.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheet::xlsx {

namespace {

constexpr const char* kContentTypesPart = "[Content_Types].xml";
constexpr std::string_view kWorkbookType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
constexpr std::string_view kTemplateType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml";
constexpr std::size_t kChunk = 16384;

// minizip reaches the files through these, so that their names go through std::filesystem and
// hold any character on every platform.
voidpf OpenFile(voidpf, const void* name, int mode) {
  auto file = std::make_unique<std::filebuf>();
  const bool reading = (mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) == ZLIB_FILEFUNC_MODE_READ;
  const auto how = std::ios::binary | (reading ? std::ios::in : std::ios::out | std::ios::trunc);
  if (!file->open(*static_cast<const std::filesystem::path*>(name), how)) return nullptr;
  return file.release();
}
std::filebuf& File(voidpf stream) { return *static_cast<std::filebuf*>(stream); }
uLong ReadFile(voidpf, voidpf stream, void* buffer, uLong size) {
  return static_cast<uLong>(File(stream).sgetn(static_cast<char*>(buffer), size));
}
uLong WriteFile(voidpf, voidpf stream, const void* buffer, uLong size) {
  return static_cast<uLong>(File(stream).sputn(static_cast<const char*>(buffer), size));
}
ZPOS64_T TellFile(voidpf, voidpf stream) {
  const auto at = File(stream).pubseekoff(0, std::ios::cur);
  return at < 0 ? static_cast<ZPOS64_T>(-1) : static_cast<ZPOS64_T>(at);
}
long SeekFile(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  const auto from = origin == ZLIB_FILEFUNC_SEEK_SET   ? std::ios::beg
                    : origin == ZLIB_FILEFUNC_SEEK_CUR ? std::ios::cur
                                                       : std::ios::end;
  return File(stream).pubseekoff(static_cast<std::streamoff>(offset), from) < 0 ? -1 : 0;
}
int CloseFile(voidpf, voidpf stream) {
  const std::unique_ptr<std::filebuf> file(&File(stream));
  return file->close() ? 0 : -1;
}
int FileError(voidpf, voidpf) { return 0; }

zlib_filefunc64_def FileFunctions() {
  return {OpenFile, ReadFile, WriteFile, TellFile, SeekFile, CloseFile, FileError, nullptr};
}

struct CloseReader {
  void operator()(void* reader) const { unzClose(reader); }
};

// The name, the sizes and the dates of the reader's current part.
struct Part {
  std::string name;
  unz_file_info64 info{};
};

std::optional<Part> CurrentPart(unzFile reader) {
  Part part;
  if (unzGetCurrentFileInfo64(reader, &part.info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
    return std::nullopt;
  }
  part.name.resize(part.info.size_filename);
  if (unzGetCurrentFileInfo64(reader, &part.info, part.name.data(), part.info.size_filename,
                              nullptr, 0, nullptr, 0) != UNZ_OK) {
    return std::nullopt;
  }
  return part;
}

zip_fileinfo WrittenInfo(const Part& part) {
  zip_fileinfo info{};
  info.dosDate = part.info.dosDate;
  info.internal_fa = part.info.internal_fa;
  info.external_fa = part.info.external_fa;
  return info;
}

// The reader's current part, read whole and uncompressed.
std::optional<std::string> ReadPart(unzFile reader, const Part& part) {
  if (unzOpenCurrentFile(reader) != UNZ_OK) return std::nullopt;
  std::string content(static_cast<std::size_t>(part.info.uncompressed_size), '\0');
  const int read =
      unzReadCurrentFile(reader, content.data(), static_cast<unsigned>(content.size()));
  const bool whole = unzCloseCurrentFile(reader) == UNZ_OK;  // checks the CRC too
  if (!whole || read != static_cast<int>(content.size())) return std::nullopt;
  return content;
}

bool WriteContentTypes(zipFile writer, const Part& part, std::string content) {
  const auto at = content.find(kWorkbookType);
  if (at == std::string::npos) return false;
  content.replace(at, kWorkbookType.size(), kTemplateType);
  const zip_fileinfo info = WrittenInfo(part);
  if (zipOpenNewFileInZip64(writer, part.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                            Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0) != ZIP_OK) {
    return false;
  }
  const bool written =
      zipWriteInFileInZip(writer, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK;
  return zipCloseFileInZip(writer) == ZIP_OK && written;
}

// Copies the reader's current part as it is stored, without compressing it again.
bool CopyPart(unzFile reader, zipFile writer, const Part& part) {
  int method = 0;
  int level = 0;
  if (unzOpenCurrentFile2(reader, &method, &level, 1) != UNZ_OK) return false;
  const zip_fileinfo info = WrittenInfo(part);
  bool ok = zipOpenNewFileInZip2_64(writer, part.name.c_str(), &info, nullptr, 0, nullptr, 0,
                                    nullptr, method, level, 1, 0) == ZIP_OK;
  std::array<char, kChunk> buffer;
  int read = 0;
  while (ok && (read = unzReadCurrentFile(reader, buffer.data(), kChunk)) > 0) {
    ok = zipWriteInFileInZip(writer, buffer.data(), static_cast<unsigned>(read)) == ZIP_OK;
  }
  ok = ok && read == 0;
  ok = zipCloseFileInZipRaw64(writer, part.info.uncompressed_size, part.info.crc) == ZIP_OK && ok;
  return unzCloseCurrentFile(reader) == UNZ_OK && ok;
}

}  // namespace

bool CopyAsTemplate(const std::filesystem::path& workbook, const std::filesystem::path& file,
                    ReasonLog& log) {
  const auto refuse = [&](const std::string& why) {
    log.Note("Writing the template " + file.string() + ": " + why);
    return false;
  };
  zlib_filefunc64_def functions = FileFunctions();
  const std::unique_ptr<void, CloseReader> reader(unzOpen2_64(&workbook, &functions));
  if (!reader) return refuse("the workbook " + workbook.string() + " cannot be read");
  zipFile writer = zipOpen2_64(&file, APPEND_STATUS_CREATE, nullptr, &functions);
  if (!writer) return refuse("the file cannot be made");

  std::string failure;
  bool marked = false;
  for (int at = unzGoToFirstFile(reader.get()); failure.empty() && at == UNZ_OK;
       at = unzGoToNextFile(reader.get())) {
    const auto part = CurrentPart(reader.get());
    if (!part) {
      failure = "a part of the workbook cannot be read";
    } else if (part->name == kContentTypesPart) {
      const auto content = ReadPart(reader.get(), *part);
      marked = content && WriteContentTypes(writer, *part, *content);
      if (!marked) failure = "the content types could not be changed";
    } else if (!CopyPart(reader.get(), writer, *part)) {
      failure = "the part " + part->name + " could not be copied";
    }
  }
  if (failure.empty() && !marked) failure = "the workbook has no content types";
  if (zipClose(writer, nullptr) != ZIP_OK && failure.empty()) failure = "the file was not finished";
  return failure.empty() || refuse(failure);
}

}  // namespace sheet::xlsx
